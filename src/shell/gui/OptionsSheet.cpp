#include "shell/gui/OptionsSheet.h"

#include "shell/OptionsSession.h"
#include "shell/Tavix2App.h"
#include "shell/gui/EnterValueDlg.h"
#include "shell/gui/Help.h"
#include "shell/gui/WxText.h"

#include <wx/bookctrl.h>
#include <wx/display.h>
#include <wx/listctrl.h>
#include <wx/listbook.h>
#include <wx/panel.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>
#include <vector>

namespace {

// The widest value a row shows at the default font: a Gen_Scale at its range's end.
const char* const kWidestValue = "-100000.000000";

// Any options page: its rows in a two-column list; activating a row changes it.
class COptionsListPage : public wxPanel {
public:
    COptionsListPage(wxWindow* parent, COptionsPage& page) : wxPanel(parent), m_page(page)
    {
        m_pList = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN, wxDefaultValidator, "list");
        for (const std::string& title : page.Columns())
            m_pList->AppendColumn(FromBytes(title), wxLIST_FORMAT_LEFT);
        long row = 0;
        for (const COptionRow& r : page.Rows()) {
            m_pList->InsertItem(row, FromBytes(r.m_strLabel));
            m_pList->SetItem(row, 1, FromBytes(r.m_strValue));
            ++row;
        }
        // Every label whole, and room for any value the rows can take.
        m_pList->SetColumnWidth(0, wxLIST_AUTOSIZE_USEHEADER);
        m_pList->SetColumnWidth(1, wxLIST_AUTOSIZE_USEHEADER);
        m_pList->SetColumnWidth(1, std::max(m_pList->GetColumnWidth(1), m_pList->GetTextExtent(kWidestValue).x + 16));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_pList, 1, wxEXPAND | wxALL, 6);
        SetSizer(sizer);
        m_pList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &COptionsListPage::OnActivated, this);
    }

    // The list's size to show both columns and rows rows without scrolling: its header,
    // the rows below it and half a row to spare.
    wxSize ListSizeFor(int rows) const
    {
        wxRect first;
        m_pList->GetItemRect(0, first);
        const int width = m_pList->GetColumnWidth(0) + m_pList->GetColumnWidth(1);
        const int scrollbar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_pList);
        const int header = wxRendererNative::Get().GetHeaderButtonHeight(m_pList);
        const int height = header + first.y + rows * first.height + first.height / 2;
        return m_pList->ClientToWindowSize(wxSize(width + scrollbar, height));
    }
    void SetListSize(const wxSize& size) { m_pList->SetMinSize(size); }
    int RowCount() const { return m_pList->GetItemCount(); }

private:
    void OnActivated(wxListEvent& event)
    {
        const int row = static_cast<int>(event.GetIndex());
        CEnterValueRequest request;
        if (m_page.Activate(row, request) == RowAction::EnterValue)
            EnterValue(row, request);
        m_pList->SetItem(row, 1, FromBytes(m_page.ValueText(row)));
    }

    void EnterValue(int row, const CEnterValueRequest& request)
    {
        CEnterValueDlg dlg(this);
        dlg.SetPrompt(request.m_strPrompt, request.m_bCheckRange, request.m_fMinValue, request.m_fMaxValue);
        dlg.m_bFiniteFloat = request.m_bFiniteFloat;
        dlg.m_strValue = request.m_strValue;
        if (dlg.ShowModal() == wxID_OK)
            m_page.Apply(row, dlg.m_strValue);
    }

    COptionsPage& m_page;
    wxListCtrl* m_pList = nullptr;
};

// Every page's list as large as the largest needs for the longest page's rows.
wxSize ListSizeForAll(const std::vector<COptionsListPage*>& pages)
{
    int rows = 0;
    for (const COptionsListPage* page : pages)
        rows = std::max(rows, page->RowCount());
    wxSize size;
    for (const COptionsListPage* page : pages)
        size.IncTo(page->ListSizeFor(rows));
    return size;
}

void SizeLists(const std::vector<COptionsListPage*>& pages, const wxSize& size)
{
    for (COptionsListPage* page : pages)
        page->SetListSize(size);
}

}  // namespace

COptions::COptions(wxWindow* parent, COptionsSession& session)
{
    // Created here, not by the base's constructor, so the tabs are this sheet's.
    Create(parent, wxID_ANY, "Tavix2 Options", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "Options");
    CreateButtons(wxOK | wxCANCEL | wxHELP);
    BindSheetHelp(*this, "options.html");
    std::vector<COptionsListPage*> pages;
    for (std::size_t i = 0; i < session.PageCount(); ++i) {
        pages.push_back(new COptionsListPage(GetBookCtrl(), session.Page(i)));
        GetBookCtrl()->AddPage(pages.back(), FromBytes(session.Page(i).Title()));
    }
    GetBookCtrl()->SetSelection(session.FirstPage());
    SizeLists(pages, ListSizeForAll(pages));
    LayoutDialog();
    // Where the screen is too low for the longest page, that page scrolls.
    const wxRect screen = wxDisplay(wxDisplay::GetFromWindow(parent ? parent : this)).GetClientArea();
    const int excess = GetSize().y - screen.height;
    if (excess > 0) {
        wxSize size = ListSizeForAll(pages);
        size.y = std::max(size.y - excess, size.y / 4);
        SizeLists(pages, size);
        LayoutDialog();
    }
}

// Nine tabs do not fit side by side on a small screen: the pages are listed by title in
// a column at the left.
wxBookCtrlBase* COptions::CreateBookCtrl()
{
    return new wxListbook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBK_LEFT);
}

bool EditOptions(wxWindow* parent, CTavix2App& app)
{
    COptionsSession session(app);
    COptions sheet(parent, session);
    if (sheet.ShowModal() != wxID_OK)
        return false;
    session.CommitTo(app);
    return true;
}
