#pragma once
#include "shell/gui/TavixDialog.h"

// "About Tavix": the program icon, the program's name, its version and OK.
class CAboutDlg : public CTavixDialog {
public:
    enum { kIdTitle = 1015, kIdVersion = 1017, kIdInfo = 1018 };

    explicit CAboutDlg(wxWindow* parent);
};
