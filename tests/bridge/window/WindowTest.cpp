// The TavixMsg window under a real X server: built from the window code of tavixmsg
// (the shipped program has no test switch), plus one look from outside at the shipped
// program's own window.
#include "bridge/gui/MainFrame.h"

#include "support/RunProgram.h"
#include "support/ScopedEnv.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// POSIX leaves programs to declare environ themselves; it is passed to posix_spawn so the child
// gets the current environment.
extern char** environ;

namespace {

// Lets the toolkit draw what is pending.
void Settle()
{
    // Twenty yields 10 ms apart, about 200 ms, so events that arrive from the X server in the
    // meantime are handled too.
    for (int i = 0; i < 20; ++i) {
        wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void Screenshot(wxWindow& window, const std::string& name)
{
    Settle();
    const wxRect r = window.GetScreenRect();
    wxBitmap bitmap(r.width, r.height);
    wxMemoryDC mem(bitmap);
    wxScreenDC screen;
    // Copying from the screen captures what the X server actually shows in the window's rectangle,
    // including anything lying on top of it.
    mem.Blit(0, 0, r.width, r.height, &screen, r.x, r.y);
    // The bitmap is deselected before saving so the memory DC no longer holds it.
    mem.SelectObject(wxNullBitmap);
    bitmap.SaveFile(std::string(TAVIXMSG_WINDOW_OUTPUT_DIR) + "/" + name, wxBITMAP_TYPE_PNG);
}

// Each item of a menu as "label" or "label (disabled)", separators as "-".
std::vector<std::string> Items(wxMenu& menu)
{
    std::vector<std::string> items;
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator())
            items.push_back("-");
        else
            items.push_back(item->GetItemLabel().utf8_string() + (item->IsEnabled() ? "" : " (disabled)"));
    }
    return items;
}

// What the About box holds, read as it opens; then it is closed with OK.
class CAboutWatch : public wxModalDialogHook {
public:
    std::string m_strTitle;
    std::vector<std::string> m_arrTexts;
    bool m_bIcon = false;
    bool m_bOk = false;

protected:
    // Called by wx just before a modal dialog runs; returning wxID_NONE lets the dialog show
    // normally.
    int Enter(wxDialog* dialog) override
    {
        m_strTitle = dialog->GetTitle().utf8_string();
        for (wxWindow* child : dialog->GetChildren()) {
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                m_arrTexts.push_back(text->GetLabel().utf8_string());
            if (auto* icon = dynamic_cast<wxStaticBitmap*>(child))
                m_bIcon = icon->GetBitmap().IsOk() && icon->GetBitmap().GetWidth() == 32;
            if (auto* button = dynamic_cast<wxButton*>(child))
                m_bOk = button->GetId() == wxID_OK && button->GetLabel() == "OK";
        }
        // Closed with OK from inside its own modal loop.
        dialog->CallAfter([dialog] { dialog->EndModal(wxID_OK); });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

}  // namespace

TEST(BridgeWindow, TheWindowOffersOnlyExitAndAbout)
{
    // Not deleted here: wx destroys a top-level window once it is closed, which Exit does below.
    auto* frame = new tavixmsg::CMainFrame;
    frame->Show();
    EXPECT_EQ(frame->GetTitle(), "TavixMsg");
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), 3u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Edit");
    EXPECT_EQ(bar->GetMenuLabel(2), "&Help");
    EXPECT_EQ(Items(*bar->GetMenu(0)),
              (std::vector<std::string>{"&New\tCtrl+N (disabled)", "&Open...\tCtrl+O (disabled)",
                                        "&Save\tCtrl+S (disabled)", "Save &As... (disabled)", "-",
                                        "Recent File (disabled)", "-", "E&xit"}));
    EXPECT_EQ(Items(*bar->GetMenu(1)),
              (std::vector<std::string>{"&Undo\tCtrl+Z (disabled)", "-", "Cu&t\tCtrl+X (disabled)",
                                        "&Copy\tCtrl+C (disabled)", "&Paste\tCtrl+V (disabled)"}));
    EXPECT_EQ(Items(*bar->GetMenu(2)), (std::vector<std::string>{"&About TavixMsg..."}));
    Screenshot(*frame, "window.png");
    CAboutWatch about;
    // Registered only around the About command, so no other modal dialog is touched.
    about.Register();
    wxCommandEvent aboutCommand(wxEVT_MENU, wxID_ABOUT);
    // Processed synchronously, so this returns only after the About box's modal loop has ended.
    frame->ProcessWindowEvent(aboutCommand);
    about.Unregister();
    EXPECT_EQ(about.m_strTitle, "About TavixMsg");
    EXPECT_EQ(about.m_arrTexts, (std::vector<std::string>{"TavixMsg Version 1.0"}));
    EXPECT_TRUE(about.m_bIcon);
    EXPECT_TRUE(about.m_bOk);

    wxCommandEvent exitCommand(wxEVT_MENU, wxID_EXIT);
    frame->ProcessWindowEvent(exitCommand);
    // Closed top-level windows are deleted on idle, so Settle runs before the list is checked.
    Settle();
    EXPECT_TRUE(wxTopLevelWindows.IsEmpty()) << "Exit closed the window";
}

TEST(BridgeWindow, TheShippedProgramRegistersAndShowsItsWindow)
{
    CTempDir data;
    pid_t pid = 0;
    {
        // XDG_DATA_HOME is set only around the spawn; the child keeps the environment it was
        // given.
        CScopedEnv dataHome("XDG_DATA_HOME", data.Path());
        char* argv[] = {const_cast<char*>(TAVIXMSG_PROGRAM), nullptr};
        ASSERT_EQ(posix_spawn(&pid, TAVIXMSG_PROGRAM, nullptr, nullptr, argv, environ), 0);
    }

    const char* displayEnv = std::getenv("DISPLAY");
    const std::string display = displayEnv ? displayEnv : "";
    bool shown = false;
    // Polls xwininfo for up to 500 x 20 ms, about ten seconds, for a window titled TavixMsg whose
    // name and class begin with tavixmsg.
    for (int i = 0; i < 500 && !shown; ++i) {
        const CProgramRun tree = RunProgram(XWININFO, {"-display", display, "-root", "-tree"});
        shown = tree.m_strStdout.find("\"TavixMsg\": (\"tavixmsg\"") != std::string::npos;
        if (!shown)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(shown) << "a window of tavixmsg titled TavixMsg appeared";
    // Started by hand with a display, the program also writes its service file under the temporary
    // XDG_DATA_HOME.
    EXPECT_NE(ReadFileBytes(data.File("dbus-1/services/com.ksv.TavixMsg.service")).find("Exec="), std::string::npos);
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

int main(int argc, char** argv)
{
    // InitGoogleTest removes its own flags from argv first.
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp);
    // Only the program name is passed to wx, so any arguments left over are not parsed as toolkit
    // options.
    int toolkitArgc = 1;
    // wxEntryStart fails when no X display can be opened.
    if (!wxEntryStart(toolkitArgc, argv)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    const int status = RUN_ALL_TESTS();
    wxEntryCleanup();
    return status;
}
