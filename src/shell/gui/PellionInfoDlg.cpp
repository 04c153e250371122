/*
 * Shows the Pellion values from a string map in a two-column list and edits one value each time a
 * row is activated. FillList lists PellionRows in order and looks up each row's key in the map.
 * OnDblclkList maps the selected row back to the same PellionRows entry and runs CEnterValueDlg on
 * the current value. On OK it writes the result straight into the map and the row.
 */
#include "shell/gui/PellionInfoDlg.h"

#include "shell/DialogRules.h"
#include "shell/gui/EnterValueDlg.h"
#include "shell/gui/WxText.h"

#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CPellionInfoDlg::CPellionInfoDlg(wxWindow* parent, std::map<std::string, std::string>& pellion)
    : CTavixDialog(parent, "Pellion Information", "Pellion", "pellion.html"), m_mapPellion(pellion)
{
    m_pList = new wxListCtrl(this, kIdList, wxDefaultPosition, wxSize(310, 130), wxLC_REPORT | wxLC_SINGLE_SEL,
                             wxDefaultValidator, "list");
    m_pList->AppendColumn("Item", wxLIST_FORMAT_LEFT, 150);
    m_pList->AppendColumn("Text String", wxLIST_FORMAT_LEFT, 150);
    FillList();
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, "Data"), 0, wxLEFT | wxTOP, 8);
    top->Add(m_pList, 1, wxALL | wxEXPAND, 8);
    // OK and Help only, with no Cancel button.
    top->Add(CreateButtonRow(false, kIdHelp), 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(top);
    m_pList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CPellionInfoDlg::OnDblclkList, this);
}

void CPellionInfoDlg::FillList()
{
    m_pList->DeleteAllItems();
    long row = 0;
    for (const CPellionRow& r : PellionRows()) {
        m_pList->InsertItem(row, r.m_pszLabel);
        // std::map::operator[] inserts an empty string for a key not yet present, so after
        // filling, the map holds every row's key.
        m_pList->SetItem(row, 1, FromBytes(m_mapPellion[r.m_pszKey]));
        ++row;
    }
}

void CPellionInfoDlg::OnDblclkList(wxListEvent&)
{
    // Takes the selected row rather than the event's index; the result is -1 when nothing is
    // selected, and the range check rejects that.
    const long row = m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0 || row >= static_cast<long>(PellionRows().size()))
        return;
    const CPellionRow& r = PellionRows()[static_cast<std::size_t>(row)];
    CEnterValueDlg dlg(this);
    // No range check: the bounds passed are ignored.
    dlg.SetPrompt(PellionPrompt(r), false, 0.0f, 0.0f);
    dlg.m_strValue = m_mapPellion[r.m_pszKey];
    // Cancel leaves both the map and the list unchanged.
    if (dlg.ShowModal() != wxID_OK)
        return;
    m_mapPellion[r.m_pszKey] = dlg.m_strValue;
    m_pList->SetItem(row, 1, FromBytes(dlg.m_strValue));
}
