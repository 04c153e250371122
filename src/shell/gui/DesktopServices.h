#pragma once
#include <string>
#include <vector>

class CFileChooser;
class wxView;
class wxWindow;

// The port to what the desktop around the program does for it: the web browser, the
// printer and pop-up menus.
class CDesktopServices {
public:
    virtual ~CDesktopServices() = default;

    // No error is shown when the page cannot be opened.
    virtual void OpenWebPage(const std::string& address) = 0;
    // Prints the view's document after the print dialog.
    virtual void Print(wxView& view) = 0;
    // Pops the labels up as a menu at the pointer; the chosen one counted from 1, or 0.
    virtual int ChooseFromMenu(wxWindow& window, const std::vector<std::string>& labels) = 0;
};

// The desktop's own services, through the toolkit.
class CWxDesktopServices : public CDesktopServices {
public:
    void OpenWebPage(const std::string& address) override;
    void Print(wxView& view) override;
    int ChooseFromMenu(wxWindow& window, const std::vector<std::string>& labels) override;
};

// The two ports the desktop program is given: its own, or a test driver's.
struct CDesktopPorts {
    CFileChooser& m_files;
    CDesktopServices& m_services;
};
