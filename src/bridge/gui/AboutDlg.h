#pragma once
#include <wx/dialog.h>

namespace tavixmsg {

// "About TavixMsg": the program icon, the version line and OK.
class CTavixMsgAboutDlg : public wxDialog {
public:
    explicit CTavixMsgAboutDlg(wxWindow* parent);
};

}  // namespace tavixmsg
