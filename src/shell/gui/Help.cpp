/*
 * Keeps one help viewer for the whole program, built on first use from the book in the program's
 * data directory. It routes F1 and Help buttons to pages of that viewer until ShutDownHelp frees
 * it.
 */
#include "shell/gui/Help.h"

#include "platform/UserDirs.h"
#include "shell/gui/HelpController.h"
#include "shell/gui/WxText.h"

#include <wx/filename.h>
#include <wx/window.h>

#include <memory>

namespace {

std::unique_ptr<wxHtmlHelpController>& Controller()
{
    // A function-local static, so the controller is created lazily and can be reset explicitly by
    // ShutDownHelp.
    static std::unique_ptr<wxHtmlHelpController> controller;
    return controller;
}

// Beside the installed program, or in the build tree's copy.
wxString HelpBookPath()
{
    return PathFromBytes(GetProgramDataDir() + "help/tavix2.hhp");
}

wxHtmlHelpController& GetController()
{
    auto& controller = Controller();
    if (!controller) {
        controller = std::make_unique<CHelpController>(wxHF_DEFAULT_STYLE);
        controller->SetTitleFormat("Tavix2 Help: %s");
        controller->AddBook(wxFileName(HelpBookPath()), false);
    }
    return *controller;
}

}  // namespace

void ShowHelpPage(const std::string& page)
{
    wxHtmlHelpController& help = GetController();
    if (page.empty())
        help.DisplayContents();
    else
        help.Display(wxString::FromUTF8(page));
}

void BindHelpKey(wxWindow& window, const std::string& page)
{
    window.Bind(wxEVT_CHAR_HOOK, [page](wxKeyEvent& event) {
        // Only plain F1 is taken; every other key is skipped on, so the window's own key handling
        // still sees it.
        if (event.GetKeyCode() == WXK_F1 && event.GetModifiers() == wxMOD_NONE)
            ShowHelpPage(page);
        else
            event.Skip();
    });
}

void BindSheetHelp(wxWindow& sheet, const std::string& page)
{
    BindHelpKey(sheet, page);
    if (wxWindow* button = sheet.FindWindow(wxID_HELP))
        button->SetName("Help");
    // The page is captured by value, so the handler stays valid after the caller's string is gone.
    sheet.Bind(wxEVT_BUTTON, [page](wxCommandEvent&) { ShowHelpPage(page); }, wxID_HELP);
}

void ShutDownHelp()
{
    auto& controller = Controller();
    if (!controller)
        return;
    if (wxFrame* frame = controller->GetFrame())
        frame->Close(true);
    controller.reset();
}
