#include "shell/gui/OptionsSheet.h"

#include "shell/OptionsSession.h"
#include "shell/Tavix2App.h"
#include "shell/gui/EnterValueDlg.h"
#include "shell/gui/Help.h"
#include "shell/gui/WxText.h"

#include <wx/bookctrl.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>

namespace {

// Any options page: its rows in a two-column list; activating a row changes it.
class COptionsListPage : public wxPanel {
public:
    COptionsListPage(wxWindow* parent, COptionsPage& page) : wxPanel(parent), m_page(page)
    {
        m_pList = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(420, 280),
                                 wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN, wxDefaultValidator, "list");
        for (const std::string& title : page.Columns())
            m_pList->AppendColumn(FromBytes(title), wxLIST_FORMAT_LEFT, 150);
        long row = 0;
        for (const COptionRow& r : page.Rows()) {
            m_pList->InsertItem(row, FromBytes(r.m_strLabel));
            m_pList->SetItem(row, 1, FromBytes(r.m_strValue));
            ++row;
        }
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_pList, 1, wxEXPAND | wxALL, 6);
        SetSizer(sizer);
        m_pList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &COptionsListPage::OnActivated, this);
    }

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

}  // namespace

COptions::COptions(wxWindow* parent, COptionsSession& session)
    : wxPropertySheetDialog(parent, wxID_ANY, "Tavix2 Options", wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_DIALOG_STYLE, "Options")
{
    CreateButtons(wxOK | wxCANCEL | wxHELP);
    BindSheetHelp(*this, "options.html");
    for (std::size_t i = 0; i < session.PageCount(); ++i)
        GetBookCtrl()->AddPage(new COptionsListPage(GetBookCtrl(), session.Page(i)),
                               FromBytes(session.Page(i).Title()));
    GetBookCtrl()->SetSelection(session.FirstPage());
    LayoutDialog();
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
