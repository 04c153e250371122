#include "GuiSession.h"
#include "XDisplay.h"

#include "support/C3dFixture.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

// An export as a person sees it on the real screen: the progress bar fills in the
// status bar, the busy cursor shows, and what the person types or asks meanwhile
// waits for the export's end.
namespace {

namespace fs = std::filesystem;

// A trial whose DST export runs for a while: 150 points and 8 channels over 20000 frames.
void WriteLargeTrial(const std::string& path)
{
    CC3dFixture f(ProcessorFormat::Intel, true);
    f.SetShape(150, 8, 4, 20000);
    f.SetGenerator([](uint32_t frame, uint32_t v) { return (frame % 1000) * 0.25 + v; });
    f.AddStandardParameters();
    ASSERT_TRUE(f.Write(path));
}

// The gauge's fill: the theme's strong blue, which nothing else in the status bar shows.
int FillPixels(const CScreenImage& image)
{
    return image.Count([](int r, int g, int b) { return b > 150 && b > r + 80 && b > g + 30; });
}

// The right half of the window's bottom 30 pixels: pane 1 of the status bar.
CScreenRect StatusPane(const CScreenRect& window)
{
    return {window.m_nX + window.m_nWidth / 2, window.m_nY + window.m_nHeight - 30, window.m_nWidth / 2, 30};
}

// Stops the program the moment its status bar shows fill; the picture then, or an
// empty one when no fill showed before the time ran out.
CScreenImage StopAtFill(CXDisplay& display, const CScreenRect& pane, pid_t pid)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
        if (FillPixels(display.Grab(pane)) > 0) {
            ::kill(pid, SIGSTOP);
            return display.Grab(pane);
        }
    }
    return {};
}

// Lets the stopped program run on in short spells until its fill grows; the picture
// then, or the last one seen when the bar went away first.
CScreenImage StopAtMoreFill(CXDisplay& display, const CScreenRect& pane, pid_t pid, int fill)
{
    CScreenImage shot;
    for (int spell = 0; spell < 2000; ++spell) {
        ::kill(pid, SIGCONT);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ::kill(pid, SIGSTOP);
        shot = display.Grab(pane);
        const int now = FillPixels(shot);
        if (now > fill || now == 0)
            break;
    }
    return shot;
}

TEST(GuiExportTest, TheGaugeFillsTheBusyCursorShowsAndInputWaitsForTheEnd)
{
    CGuiSession s;
    const CTempDir shots(CTempDir::Keep::WhenFailed);
    const std::string trial = s.File("large.c3d");
    WriteLargeTrial(trial);
    const std::string go = s.File("go");
    // The export starts once the test has looked at the idle window; a close request
    // sent during the export ends the run after it.
    const pid_t pid = s.Start({"wait-until file " + go, "menu kFileSave", "wait-until file " + s.File("never")},
                              {trial}, "export");
    ASSERT_GT(pid, 0);
    CXDisplay display;
    ASSERT_TRUE(display.IsOpen());
    unsigned long window = 0;
    ASSERT_FALSE(display.WaitForWindow("Kestrova Tavix2", std::chrono::seconds(60), &window).empty());
    const CScreenRect frame = display.WindowRect(window);
    ASSERT_GT(frame.m_nHeight, 100);
    ASSERT_TRUE(display.MovePointer(frame.m_nX + frame.m_nWidth / 2, frame.m_nY + frame.m_nHeight / 2));
    ASSERT_TRUE(display.Focus(window));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::vector<uint32_t> idleCursor = display.CursorImage();
    const CScreenRect pane = StatusPane(frame);
    EXPECT_EQ(FillPixels(display.Grab(pane)), 0) << "the status bar shows a fill before any export";
    std::ofstream(go).put('\n');

    const CScreenImage first = StopAtFill(display, pane, pid);
    first.Save(shots.File("gauge-first.ppm"));
    const std::vector<uint32_t> busyCursor = display.CursorImage();
    // Held by the program until the export ends: Ctrl+O (File Open) and a close request.
    EXPECT_TRUE(display.PressKey(XK_o, true));
    EXPECT_TRUE(display.RequestClose(window));
    const int firstFill = FillPixels(first);
    const CScreenImage second = firstFill > 0 ? StopAtMoreFill(display, pane, pid, firstFill) : CScreenImage();
    second.Save(shots.File("gauge-second.ppm"));
    ::kill(pid, SIGCONT);
    const CGuiRun run = s.Wait(pid, "export");

    EXPECT_GT(firstFill, 0) << "no gauge fill in the status bar while the export ran; pictures in " << shots.Path();
    EXPECT_GT(FillPixels(second), firstFill)
        << "the gauge's fill did not grow as the export went on; pictures in " << shots.Path();
    EXPECT_FALSE(idleCursor.empty());
    EXPECT_TRUE(busyCursor != idleCursor) << "the cursor during the export is the idle one";
    // The keys and the close request were handled after the export, which ran whole.
    EXPECT_EQ(run.m_nStatus, 0);
    EXPECT_TRUE(run.With("input during an export: ").empty()) << run.With("input during an export: ").front();
    EXPECT_EQ(run.With("file dialog: Open ").size(), 1u) << "Ctrl+O typed during the export was lost";
    EXPECT_TRUE(run.With("timed out: ").empty()) << "the close request sent during the export was lost";
    ASSERT_TRUE(fs::exists(s.File("large.dst")));
    EXPECT_GT(fs::file_size(s.File("large.dst")), fs::file_size(trial));
}

}  // namespace
