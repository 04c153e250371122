#pragma once
#include "base/NumberFormat.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// One row of an options page as the list shows it.
struct COptionRow {
    std::string m_strLabel;
    std::string m_strValue;
};

// What an activated row asks of the Enter Value dialog.
struct CEnterValueRequest {
    std::string m_strPrompt;
    bool m_bCheckRange = false;
    float m_fMinValue = 0.0f;
    float m_fMaxValue = 0.0f;
    bool m_bFiniteFloat = false;  // OK also needs a reading that is a finite float
    std::string m_strValue;       // the dialog's initial text

    // What the dialog's OK accepts.
    bool Accepts(const std::string& text) const;
};

enum class RowAction { None, Changed, EnterValue };

// One options page: a two-column list of rows bound to fields of a settings copy.
// Activating a row toggles it, steps it to its next choice, or asks for a value.
class COptionsPage {
public:
    COptionsPage(std::string title, std::array<std::string, 2> columns);
    virtual ~COptionsPage() = default;
    COptionsPage(const COptionsPage&) = delete;
    COptionsPage& operator=(const COptionsPage&) = delete;

    const std::string& Title() const { return m_strTitle; }
    const std::array<std::string, 2>& Columns() const { return m_columns; }
    std::vector<COptionRow> Rows() const;
    std::string ValueText(int row) const;

    // A row outside the page changes nothing.
    RowAction Activate(int row, CEnterValueRequest& request);
    // The dialog's text for a row that asked for a value. Text the request does not
    // accept is refused (false); text equal to the value's own text keeps the value.
    bool Apply(int row, const std::string& text);

protected:
    // A flag or choice: text and step. An entered value: text, request and store of
    // the checked reading.
    struct CBoundRow {
        std::string m_strLabel;
        std::function<std::string()> m_text;
        std::function<void()> m_step;
        std::function<CEnterValueRequest()> m_request;
        std::function<void(double)> m_store;
    };

    void AddRow(CBoundRow row) { m_rows.push_back(std::move(row)); }
    // "Yes"/"No" (or the given texts); anything but 0 counts as set and toggles to 0.
    template <class Flag>
    void AddFlag(std::string label, Flag& flag, const char* yes = "Yes", const char* no = "No")
    {
        AddRow({std::move(label), [&flag, yes, no] { return std::string(flag != 0 ? yes : no); },
                [&flag] { flag = flag != 0 ? 0 : 1; }, {}, {}});
    }
    // A whole number entered within [min, max]; the truncation of the reading is kept.
    template <class Field>
    void AddWholeNumber(std::string label, Field& field, int min, int max)
    {
        AddRow({std::move(label), [&field] { return numfmt::Int(field); }, {},
                [&field, min, max] { return WholeNumberRequest(static_cast<int>(field), min, max); },
                [&field](double value) { field = static_cast<Field>(static_cast<int>(value)); }});
    }
    // The choice at index among names, stepping to the next and back to the first.
    template <class Index>
    void AddChoice(std::string label, Index& index, const std::vector<std::string>& names)
    {
        AddRow({std::move(label), [&index, &names] { return ChoiceText(names, index); },
                [&index, &names] { index = static_cast<Index>((index + 1u) % names.size()); }, {}, {}});
    }
    // A float entered as "%.6f" text.
    void AddDecimal(std::string label, float& field, CEnterValueRequest request);

private:
    static CEnterValueRequest WholeNumberRequest(int value, int min, int max);
    static std::string ChoiceText(const std::vector<std::string>& names, std::size_t index);
    const CBoundRow* RowAt(int row) const;

    std::string m_strTitle;
    std::array<std::string, 2> m_columns;
    std::vector<CBoundRow> m_rows;
};
