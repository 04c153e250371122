#pragma once
#include "shell/gui/TavixDialog.h"

#include <map>
#include <string>

class wxListCtrl;
class wxListEvent;

// "Pellion Information": the four Pellion values, edited in place in the application's
// map (a changed value stands at once; there is no Cancel).
class CPellionInfoDlg : public CTavixDialog {
public:
    enum { kIdList = 1042, kIdHelp = 1043 };

    CPellionInfoDlg(wxWindow* parent, std::map<std::string, std::string>& pellion);

private:
    void FillList();
    void OnDblclkList(wxListEvent&);

    std::map<std::string, std::string>& m_mapPellion;
    wxListCtrl* m_pList = nullptr;
};
