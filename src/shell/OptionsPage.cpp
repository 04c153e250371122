/*
 * Backs an options page whose rows are closures over settings fields. Text closures render each
 * row's current value, and a step closure flips a flag or cycles a choice. Value rows hand out an
 * Enter Value request and store the reading the dialog returns. Activate runs first and, for a
 * value row, fills the request; Apply then checks and stores the dialog's text.
 */
#include "shell/OptionsPage.h"

#include "shell/DialogRules.h"

bool CEnterValueRequest::Accepts(const std::string& text) const
{
    return EnterValueAccepts(m_bCheckRange, m_fMinValue, m_fMaxValue, text, m_bFiniteFloat);
}

COptionsPage::COptionsPage(std::string title, std::array<std::string, 2> columns)
    : m_strTitle(std::move(title)), m_columns(std::move(columns))
{
}

std::vector<COptionRow> COptionsPage::Rows() const
{
    std::vector<COptionRow> rows;
    rows.reserve(m_rows.size());
    // Texts are read from the bound fields on each call, so the list shows changes made by steps
    // and by Apply.
    for (const CBoundRow& row : m_rows)
        rows.push_back({row.m_strLabel, row.m_text()});
    return rows;
}

std::string COptionsPage::ValueText(int row) const
{
    const CBoundRow* bound = RowAt(row);
    return bound ? bound->m_text() : std::string();
}

const COptionsPage::CBoundRow* COptionsPage::RowAt(int row) const
{
    // A negative or too-large index gives null, which each caller treats as a row outside the
    // page.
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return nullptr;
    return &m_rows[static_cast<std::size_t>(row)];
}

RowAction COptionsPage::Activate(int row, CEnterValueRequest& request)
{
    const CBoundRow* bound = RowAt(row);
    if (!bound)
        return RowAction::None;
    // A row with a step never asks for a value.
    if (bound->m_step) {
        bound->m_step();
        return RowAction::Changed;
    }
    request = bound->m_request();
    return RowAction::EnterValue;
}

bool COptionsPage::Apply(int row, const std::string& text)
{
    const CBoundRow* bound = RowAt(row);
    // Flag and choice rows have no request, so they refuse any text.
    if (!bound || !bound->m_request || !bound->m_request().Accepts(text))
        return false;
    // The shown text is a rounded form of the value: OK on it must not round the value.
    if (text != bound->m_text())
        bound->m_store(numfmt::ParseDouble(text));
    return true;
}

void COptionsPage::AddDecimal(std::string label, float& field, CEnterValueRequest request)
{
    // The closures hold a reference to field, so the field must outlive the page.
    const auto text = [&field] { return numfmt::Fixed(field, 6); };
    AddRow({std::move(label), text, {},
            [request, text] {
                // The request is copied on each activation so that its initial text is the field's
                // value at that moment, not when the row was added.
                CEnterValueRequest r = request;
                r.m_strValue = text();
                return r;
            },
            [&field](double value) { field = static_cast<float>(value); }});
}

// Example: 5 within 1 and 10 gives the prompt "Enter value between 1 and 10, both inclusive" with
// "5" as the initial text; the bounds are checked as floats.
CEnterValueRequest COptionsPage::WholeNumberRequest(int value, int min, int max)
{
    CEnterValueRequest request;
    request.m_strPrompt = "Enter value between " + numfmt::Int(min) + " and " + numfmt::Int(max) + ", both inclusive";
    request.m_bCheckRange = true;
    request.m_fMinValue = static_cast<float>(min);
    request.m_fMaxValue = static_cast<float>(max);
    request.m_strValue = numfmt::Int(value);
    return request;
}

std::string COptionsPage::ChoiceText(const std::vector<std::string>& names, std::size_t index)
{
    return index < names.size() ? names[index] : std::string();
}
