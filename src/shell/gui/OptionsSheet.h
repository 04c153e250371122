#pragma once
#include <wx/propdlg.h>

class COptionsSession;
class CTavix2App;

// "Tavix2 Options": the nine pages of an options session, OK, Cancel and Help.
class COptions : public wxPropertySheetDialog {
public:
    COptions(wxWindow* parent, COptionsSession& session);

protected:
    wxBookCtrlBase* CreateBookCtrl() override;
};

// Runs the sheet on copies of the application's settings and takes them back on OK;
// true then.
bool EditOptions(wxWindow* parent, CTavix2App& app);
