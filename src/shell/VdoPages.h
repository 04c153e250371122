#pragma once
#include "shell/CellList.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class CTavix2App;

// A column of a VDO list page: heading and width in pixels.
struct CVdoColumn {
    const char* m_pszTitle;
    int m_nWidth;
};

// What the Labels and Other Data pages share: two editable columns over one of the
// application's lists, changed at once, with the page's refusal messages.
class CVdoListPage {
public:
    explicit CVdoListPage(CTavix2App& app) : m_app(app) {}
    virtual ~CVdoListPage() = default;
    CVdoListPage(const CVdoListPage&) = delete;
    CVdoListPage& operator=(const CVdoListPage&) = delete;

    virtual const char* Title() const = 0;
    virtual std::array<CVdoColumn, 2> Columns() const = 0;
    virtual std::size_t RowCount() const = 0;
    virtual std::array<std::string, 2> RowTexts(std::size_t row) const = 0;

    // The rows the list shows selected, ascending. One row turns editing on and is the
    // row Delete acts on; several turn editing off; none leave editing as it was.
    void OnSelectionChanged(const std::vector<int>& selected);
    bool IsEditable() const { return m_bEditEnabled; }
    int SelectedRow() const { return m_nSelRow; }

    // A cancelled edit, or one outside the rows or columns, does nothing. A committed
    // text that is empty after trimming, or holds a comma, is refused with a message.
    // True when the row's texts changed.
    bool OnEndEdit(const CCellEditEnd& edit);
    // Appends the page's new row; returns its index. The row is not selected.
    std::size_t OnAdd();
    // With exactly one row selected, removes it; row then names the row to select
    // (the one now at that index, -1 past the end). False when nothing was removed.
    bool OnDelete(int& row);

    // Any Add, Delete or edit that changed a list.
    bool IsChanged() const { return m_bChanged; }

protected:
    // "The label" and "The New label name": the subjects of a column's messages.
    virtual std::array<const char*, 2> Subjects() const = 0;
    // Stores the checked text; true when the list changed.
    virtual bool Store(std::size_t row, int col, const std::string& text) = 0;
    virtual void Append() = 0;
    virtual void Remove(std::size_t row) = 0;

    CTavix2App& m_app;

private:
    bool m_bEditEnabled = true;
    int m_nSelRow = -1;
    bool m_bChanged = false;
};

// "Labels": m_arrVdoLabels and m_arrVdoNewLabels.
class CPageVdoLabels final : public CVdoListPage {
public:
    using CVdoListPage::CVdoListPage;
    const char* Title() const override { return "Labels"; }
    std::array<CVdoColumn, 2> Columns() const override { return {{{"LABEL", 100}, {"NEW LABEL", 200}}}; }
    std::size_t RowCount() const override;
    std::array<std::string, 2> RowTexts(std::size_t row) const override;

private:
    std::array<const char*, 2> Subjects() const override { return {"The label", "The New label name"}; }
    bool Store(std::size_t row, int col, const std::string& text) override;
    void Append() override;
    void Remove(std::size_t row) override;
};

// "Other Data": m_arrVdoExtra, each line "variable,value".
class CPageVdoExtra final : public CVdoListPage {
public:
    using CVdoListPage::CVdoListPage;
    const char* Title() const override { return "Other Data"; }
    std::array<CVdoColumn, 2> Columns() const override { return {{{"Variable", 200}, {"Value", 150}}}; }
    std::size_t RowCount() const override;
    std::array<std::string, 2> RowTexts(std::size_t row) const override;

private:
    std::array<const char*, 2> Subjects() const override { return {"The variable", "The value"}; }
    bool Store(std::size_t row, int col, const std::string& text) override;
    void Append() override;
    void Remove(std::size_t row) override;
};

// "Channel Selection": one check-box row per force-plate output of the document's
// mask (six per plate); every tick rebuilds the mask over the whole plates.
class CPageVdoSelect {
public:
    explicit CPageVdoSelect(std::string plateSel) : m_strPlateSel(std::move(plateSel)) {}

    // "ForcePlate1FX" .. for each whole plate of the mask.
    std::vector<std::string> Rows() const;
    bool IsTicked(std::size_t row) const;
    void SetTicked(std::size_t row, bool ticked);
    const std::string& Mask() const { return m_strPlateSel; }

private:
    std::string m_strPlateSel;
};
