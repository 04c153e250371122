#pragma once
#include <wx/propdlg.h>

#include <string>
#include <vector>

class CCellListCtrl;
class CTavix2App;
class CVdoInfoSession;

// "VDO Information": Labels, Other Data and, for a document, Channel Selection. Its pages
// change the application's lists at once; its buttons are Close and Help, and Esc and
// the close box act as Close.
class CVdoInfoSheet : public wxPropertySheetDialog {
public:
    CVdoInfoSheet(wxWindow* parent, CVdoInfoSession& session);

private:
    void EndCellEdits();
    void OnClose();

    std::vector<CCellListCtrl*> m_lists;
};

// The sheet without the channel page; the label file is rewritten after a change.
void EditVdoInformation(wxWindow* parent, CTavix2App& app);
// The sheet with the channel page on the document's force-plate mask, given back
// however the sheet ends.
void EditVdoInfoForDoc(wxWindow* parent, CTavix2App& app, std::string& plateSel);
