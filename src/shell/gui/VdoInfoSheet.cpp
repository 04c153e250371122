/*
 * Builds the VDO Information property sheet over a CVdoInfoSession. It has two list pages edited
 * through CCellListCtrl and, when the session provides one, a channel page of check boxes. Each
 * list panel forwards selection, cell edits, Add and Delete to its page object, then rereads only
 * the affected rows, so the page holds the data and the list only shows it. Open cell edits are
 * ended before a page switch and before closing. RunVdoInfoSheet destroys the sheet before calling
 * the session's Finish.
 */
#include "shell/gui/VdoInfoSheet.h"

#include "shell/VdoInfoSession.h"
#include "shell/gui/CellListCtrl.h"
#include "shell/gui/Help.h"
#include "shell/gui/WxText.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// Labels or Other Data: the editable list with Add and Delete.
class CVdoListPanel : public wxPanel {
public:
    CVdoListPanel(wxWindow* parent, CVdoListPage& page) : wxPanel(parent), m_page(page)
    {
        m_pList = new CCellListCtrl(this, wxID_ANY, wxSize(440, 220), wxLC_REPORT | wxBORDER_SUNKEN, "list");
        for (const CVdoColumn& column : page.Columns()) {
            m_pList->AppendColumn(column.m_pszTitle, wxLIST_FORMAT_LEFT, column.m_nWidth);
            // m_arrEditorKind gets one entry per appended column, so its indexes stay in step with
            // the columns.
            m_pList->m_arrEditorKind.push_back(0);
        }
        m_pList->SetEditable(page.IsEditable());
        m_pList->SetFirstColumnEditable(true);
        for (std::size_t row = 0; row < page.RowCount(); ++row)
            InsertRow(row);
        auto* add = new wxButton(this, wxID_ANY, "Add", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "Add");
        auto* del = new wxButton(this, wxID_ANY, "Delete", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                 "Delete");
        auto* buttons = new wxBoxSizer(wxVERTICAL);
        buttons->Add(add, 0, wxBOTTOM, 6);
        buttons->Add(del);
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(m_pList, 1, wxEXPAND | wxALL, 6);
        sizer->Add(buttons, 0, wxALL, 6);
        SetSizer(sizer);
        add->Bind(wxEVT_BUTTON, &CVdoListPanel::OnAdd, this);
        del->Bind(wxEVT_BUTTON, &CVdoListPanel::OnDelete, this);
        m_pList->Bind(wxEVT_LIST_ITEM_SELECTED, &CVdoListPanel::OnItemChanged, this);
        m_pList->Bind(wxEVT_LIST_ITEM_DESELECTED, &CVdoListPanel::OnItemChanged, this);
        m_pList->SetEndEditHandler([this](const CCellEditEnd& end) { OnEndEdit(end); });
    }

    CCellListCtrl* List() const { return m_pList; }

private:
    // Only the first two texts of a row are shown, as columns 0 and 1.
    void InsertRow(std::size_t row)
    {
        const auto texts = m_page.RowTexts(row);
        m_pList->InsertItem(static_cast<long>(row), FromBytes(texts[0]));
        m_pList->SetItem(static_cast<long>(row), 1, FromBytes(texts[1]));
    }

    void SelectionChanged()
    {
        std::vector<int> rows;
        m_pList->GetSelectedRows(rows);
        m_page.OnSelectionChanged(rows);
        // Whether cells can be edited follows the new selection, as the page decides.
        m_pList->SetEditable(m_page.IsEditable());
    }

    void OnItemChanged(wxListEvent& event)
    {
        // Skip lets the list's own handling of the selection event continue.
        event.Skip();
        SelectionChanged();
    }

    void OnEndEdit(const CCellEditEnd& end)
    {
        // A refused edit leaves the list as it is. An accepted one is reread from the page rather
        // than taken from the typed text, and an edit of column 0 also refreshes column 1.
        if (!m_page.OnEndEdit(end))
            return;
        const auto texts = m_page.RowTexts(static_cast<std::size_t>(end.m_nRow));
        m_pList->SetItem(end.m_nRow, end.m_nCol, FromBytes(texts[static_cast<std::size_t>(end.m_nCol)]));
        if (end.m_nCol == 0)
            m_pList->SetItem(end.m_nRow, 1, FromBytes(texts[1]));
    }

    void OnAdd(wxCommandEvent&)
    {
        // The open edit is ended first, so it is accepted or refused before the set of rows
        // changes.
        m_pList->EndCellEdit();
        const std::size_t row = m_page.OnAdd();
        InsertRow(row);
        m_pList->EnsureVisible(static_cast<long>(row));
    }

    void OnDelete(wxCommandEvent&)
    {
        m_pList->EndCellEdit();
        // The selected row is read before OnDelete runs. next receives the row to select
        // afterwards, or stays -1 for none.
        const int selected = m_page.SelectedRow();
        int next = -1;
        if (!m_page.OnDelete(next))
            return;
        m_pList->DeleteItem(selected);
        if (next >= 0)
            m_pList->SetItemState(next, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                  wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        // The list's new selection is passed back to the page, which also resets editability.
        SelectionChanged();
    }

    CVdoListPage& m_page;
    CCellListCtrl* m_pList = nullptr;
};

// Channel Selection: one check box per force-plate output.
class CVdoSelectPanel : public wxPanel {
public:
    // Rows get their tick state before the check handlers are bound, so these initial CheckItem
    // calls never reach the page.
    CVdoSelectPanel(wxWindow* parent, CPageVdoSelect& page) : wxPanel(parent), m_page(page)
    {
        auto* list = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(300, 320),
                                    wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN, wxDefaultValidator, "list");
        list->EnableCheckBoxes();
        list->AppendColumn("Channel", wxLIST_FORMAT_LEFT, 150);
        long row = 0;
        for (const std::string& name : page.Rows()) {
            list->InsertItem(row, FromBytes(name));
            list->CheckItem(row, page.IsTicked(static_cast<std::size_t>(row)));
            ++row;
        }
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxStaticText(this, wxID_ANY, "Force Plate Channels"), 0, wxLEFT | wxTOP, 6);
        sizer->Add(list, 1, wxEXPAND | wxALL, 6);
        SetSizer(sizer);
        list->Bind(wxEVT_LIST_ITEM_CHECKED, [this](wxListEvent& e) { m_page.SetTicked(Row(e), true); });
        list->Bind(wxEVT_LIST_ITEM_UNCHECKED, [this](wxListEvent& e) { m_page.SetTicked(Row(e), false); });
    }

private:
    static std::size_t Row(const wxListEvent& e) { return static_cast<std::size_t>(e.GetIndex()); }

    CPageVdoSelect& m_page;
};

}  // namespace

// The sheet has Close and Help buttons and uses the vdoinfo.html help page; Esc is mapped to
// Close.
CVdoInfoSheet::CVdoInfoSheet(wxWindow* parent, CVdoInfoSession& session)
    : wxPropertySheetDialog(parent, wxID_ANY, "VDO Information", wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_DIALOG_STYLE, "VdoInfo")
{
    CreateButtons(wxCLOSE | wxHELP);
    BindSheetHelp(*this, "vdoinfo.html");
    SetEscapeId(wxID_CLOSE);
    wxBookCtrlBase* book = GetBookCtrl();
    // Labels comes first, then Other Data. Each panel's list is kept so the sheet can end open
    // edits.
    for (CVdoListPage* page : {static_cast<CVdoListPage*>(&session.Labels()), static_cast<CVdoListPage*>(&session.Extra())}) {
        auto* panel = new CVdoListPanel(book, *page);
        m_lists.push_back(panel->List());
        book->AddPage(panel, page->Title());
    }
    // The channel page is added only when the session has a selection page.
    if (CPageVdoSelect* select = session.Select())
        book->AddPage(new CVdoSelectPanel(book, *select), "Channel Selection");
    LayoutDialog();
    // Open edits are ended before the page switch, and Skip lets the switch go ahead.
    book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, [this](wxBookCtrlEvent& e) {
        EndCellEdits();
        e.Skip();
    });
    // Both the Close button and the close box go through OnClose, so the sheet never ends with a
    // cell edit still open.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClose(); }, wxID_CLOSE);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnClose(); });
}

void CVdoInfoSheet::EndCellEdits()
{
    for (CCellListCtrl* list : m_lists)
        list->EndCellEdit();
}

void CVdoInfoSheet::OnClose()
{
    // An open edit is taken, or refused with its message, while the pages still stand.
    EndCellEdits();
    EndModal(wxID_CLOSE);
}

namespace {

void RunVdoInfoSheet(wxWindow* parent, CTavix2App& app, std::string* plateSel)
{
    CVdoInfoSession session(app, plateSel);
    {
        CVdoInfoSheet sheet(parent, session);
        sheet.ShowModal();
    }
    session.Finish();
}

}  // namespace

void EditVdoInformation(wxWindow* parent, CTavix2App& app)
{
    RunVdoInfoSheet(parent, app, nullptr);
}

void EditVdoInfoForDoc(wxWindow* parent, CTavix2App& app, std::string& plateSel)
{
    RunVdoInfoSheet(parent, app, &plateSel);
}
