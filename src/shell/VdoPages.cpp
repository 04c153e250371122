/*
 * Labels and Other Data edit the application's VDO lists in place: shared handlers check an edit,
 * call the page's Store, Append or Remove, and note real changes in m_bChanged. Channel Selection
 * edits its own copy of a '0'/'1' mask, six characters per plate.
 */
#include "shell/VdoPages.h"

#include "base/CommaList.h"
#include "base/Ui.h"
#include "shell/Tavix2App.h"

#include <algorithm>

void CVdoListPage::OnSelectionChanged(const std::vector<int>& selected)
{
    if (selected.size() == 1) {
        m_nSelRow = selected[0];
        m_bEditEnabled = true;
        return;
    }
    // None and several both clear the Delete row, so OnDelete refuses until exactly one row is
    // selected again.
    m_nSelRow = -1;
    if (!selected.empty())
        m_bEditEnabled = false;
}

bool CVdoListPage::OnEndEdit(const CCellEditEnd& edit)
{
    if (edit.m_bCancelled || edit.m_nRow < 0 || static_cast<std::size_t>(edit.m_nRow) >= RowCount())
        return false;
    if (edit.m_nCol < 0 || edit.m_nCol > 1)
        return false;
    // This index is in range only because the column was checked against 0 and 1 just above.
    const std::string subject = Subjects()[static_cast<std::size_t>(edit.m_nCol)];
    if (TrimWhiteSpace(edit.m_strText).empty()) {
        m_app.GetUi().ShowMessage(subject + " cannot be empty");
        return false;
    }
    // The label file splits its values at commas: a comma would lose the entry.
    if (edit.m_strText.find(',') != std::string::npos) {
        m_app.GetUi().ShowMessage(subject + " cannot contain a comma");
        return false;
    }
    // The text is stored as typed, untrimmed; Store returns false when it equals the cell, so an
    // unchanged edit leaves m_bChanged alone.
    if (!Store(static_cast<std::size_t>(edit.m_nRow), edit.m_nCol, edit.m_strText))
        return false;
    m_bChanged = true;
    return true;
}

std::size_t CVdoListPage::OnAdd()
{
    Append();
    m_bChanged = true;
    // Append puts the new row last, so its index is one less than the count.
    return RowCount() - 1;
}

bool CVdoListPage::OnDelete(int& row)
{
    if (m_nSelRow < 0 || static_cast<std::size_t>(m_nSelRow) >= RowCount())
        return false;
    Remove(static_cast<std::size_t>(m_nSelRow));
    m_bChanged = true;
    // With three rows, deleting row 1 selects the former row 2, now at index 1; deleting row 2
    // gives -1.
    row = static_cast<std::size_t>(m_nSelRow) < RowCount() ? m_nSelRow : -1;
    return true;
}

std::size_t CPageVdoLabels::RowCount() const
{
    return std::min(m_app.m_arrVdoLabels.size(), m_app.m_arrVdoNewLabels.size());
}

std::array<std::string, 2> CPageVdoLabels::RowTexts(std::size_t row) const
{
    return {m_app.m_arrVdoLabels[row], m_app.m_arrVdoNewLabels[row]};
}

bool CPageVdoLabels::Store(std::size_t row, int col, const std::string& text)
{
    std::string& cell = col == 0 ? m_app.m_arrVdoLabels[row] : m_app.m_arrVdoNewLabels[row];
    if (cell == text)
        return false;
    cell = text;
    return true;
}

void CPageVdoLabels::Append()
{
    // Cutting both lists to their common length first keeps the pair aligned: with 3 labels and 2
    // new labels, both become 2 and the new pair lands at index 2.
    m_app.m_arrVdoLabels.resize(RowCount());
    m_app.m_arrVdoNewLabels.resize(RowCount());
    m_app.m_arrVdoLabels.push_back("XXXX");
    m_app.m_arrVdoNewLabels.push_back("NewXXXX");
}

void CPageVdoLabels::Remove(std::size_t row)
{
    m_app.m_arrVdoLabels.erase(m_app.m_arrVdoLabels.begin() + static_cast<std::ptrdiff_t>(row));
    m_app.m_arrVdoNewLabels.erase(m_app.m_arrVdoNewLabels.begin() + static_cast<std::ptrdiff_t>(row));
}

std::size_t CPageVdoExtra::RowCount() const
{
    return m_app.m_arrVdoExtra.size();
}

std::array<std::string, 2> CPageVdoExtra::RowTexts(std::size_t row) const
{
    std::vector<std::string> parts;
    SplitCommaList(m_app.m_arrVdoExtra[row], parts);
    // A split yields at least one part, so parts[0] exists; a line without a comma shows an empty
    // value.
    return {parts[0], parts.size() > 1 ? parts[1] : std::string()};
}

bool CPageVdoExtra::Store(std::size_t row, int col, const std::string& text)
{
    std::string& line = m_app.m_arrVdoExtra[row];
    std::vector<std::string> parts;
    SplitCommaList(line, parts);
    // Parts after the second are not shown and do not survive an edit.
    const std::string next = col == 0 ? text + (parts.size() > 1 ? "," + parts[1] : std::string())
                                      : parts[0] + "," + text;
    if (next == line)
        return false;
    line = next;
    return true;
}

void CPageVdoExtra::Append()
{
    m_app.m_arrVdoExtra.push_back("$Var,Value");
}

void CPageVdoExtra::Remove(std::size_t row)
{
    m_app.m_arrVdoExtra.erase(m_app.m_arrVdoExtra.begin() + static_cast<std::ptrdiff_t>(row));
}

namespace {

constexpr std::size_t kOutputsPerPlate = 6;
constexpr const char* kPlateOutputs[kOutputsPerPlate] = {"FX", "FY", "FZ", "DX", "DY", "TZ"};

}  // namespace

std::vector<std::string> CPageVdoSelect::Rows() const
{
    std::vector<std::string> rows;
    // Characters past the last whole plate get no rows: a 14-character mask gives 2 plates and 12
    // rows.
    const std::size_t plates = m_strPlateSel.size() / kOutputsPerPlate;
    for (std::size_t p = 1; p <= plates; ++p)
        for (const char* output : kPlateOutputs)
            rows.push_back("ForcePlate" + std::to_string(p) + output);
    return rows;
}

bool CPageVdoSelect::IsTicked(std::size_t row) const
{
    return row < m_strPlateSel.size() && m_strPlateSel[row] == '1';
}

void CPageVdoSelect::SetTicked(std::size_t row, bool ticked)
{
    const std::size_t rows = m_strPlateSel.size() / kOutputsPerPlate * kOutputsPerPlate;
    if (row >= rows)
        return;
    // The rebuilt mask holds only '0' and '1' and only the whole plates, so one tick turns a
    // 14-character mask into 12 characters.
    std::string mask(rows, '0');
    for (std::size_t k = 0; k < rows; ++k)
        mask[k] = k == row ? (ticked ? '1' : '0') : (IsTicked(k) ? '1' : '0');
    m_strPlateSel = std::move(mask);
}
