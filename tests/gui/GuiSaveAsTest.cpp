#include "GuiSession.h"
#include "XDisplay.h"

#include "support/ScopedEnv.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"
#include "support/VadFixture.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <filesystem>
#include <functional>
#include <thread>

// Save As through the toolkit's own dialog, answered with real keys: the name offered
// carries the extension of the filter shown, follows the filter the person picks, and
// the picked filter decides what is written.
namespace {

namespace fs = std::filesystem;

enum class Kind { Dst, Text, C3d };

// What a person does in the dialog, key by key.
using Keys = std::function<void(CXDisplay&)>;

// From the name field, Shift+Tab three times reaches the filter (past Save and Cancel);
// steps Down (or Up) move through the filters; Tab twice reaches Save, Return presses it.
Keys PickFilter(int steps, const std::string& typed = "")
{
    return [steps, typed](CXDisplay& x) {
        if (!typed.empty()) {
            x.PressKey(XK_a, true);
            x.TypeText(typed);
        }
        for (int i = 0; i < 3; ++i)
            x.PressKey(XK_Tab, false, true);
        for (int i = 0; i < std::abs(steps); ++i)
            x.PressKey(steps > 0 ? XK_Down : XK_Up);
        x.PressKey(XK_Tab);
        x.PressKey(XK_Tab);
        x.PressKey(XK_Return);
    };
}

Keys Accept(const std::string& typed = "")
{
    return [typed](CXDisplay& x) {
        if (!typed.empty()) {
            x.PressKey(XK_a, true);
            x.TypeText(typed);
        }
        x.PressKey(XK_Return);
    };
}

struct SaveAsCase {
    const char* name;
    bool vad;             // a VAD document (three filters) instead of a C3D one
    bool textDefault;     // the default export format is text: the dialog starts on Text
    Keys keys;
    const char* written;  // the file's name in the document's folder
    Kind kind;
};

Kind KindOf(const std::string& bytes)
{
    if (bytes.rfind("#!DST-2.0", 0) == 0)
        return Kind::Dst;
    if (bytes.rfind(std::string("\x02\x50", 2), 0) == 0)
        return Kind::C3d;
    return Kind::Text;
}

const char* KindName(Kind kind)
{
    return kind == Kind::Dst ? "DST" : kind == Kind::Text ? "text" : "C3D";
}

std::string WriteDocument(CGuiSession& s, bool vad)
{
    if (!vad)
        return s.CopySample("c3d/Eb015pi.c3d", "walk.c3d");
    CVadFixture f;
    f.frames = 100;
    const std::vector<uint8_t> bytes = f.Build();
    const std::string path = s.File("walk01.vad");
    WriteFileBytes(path, std::string(bytes.begin(), bytes.end()));
    return path;
}

// Runs the document's Save As in the toolkit's dialog, answered by the case's keys.
void SaveThroughTheDialog(const SaveAsCase& c)
{
    CGuiSession s;
    const std::string document = WriteDocument(s, c.vad);
    std::vector<std::string> script = {"file real", "menu kFileSaveAs", "dump", "quit"};
    if (c.textDefault)
        script.insert(script.begin(), "menu kExportText");
    const pid_t pid = s.Start(script, {document}, "saveas");
    ASSERT_GT(pid, 0);
    CXDisplay display;
    ASSERT_TRUE(display.IsOpen());
    unsigned long window = 0;
    const bool shown = !display.WaitForWindow("Save As", std::chrono::seconds(60), &window).empty();
    if (shown) {
        // The dialog takes keys once it has settled on its first name and focus.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        display.Focus(window);
        c.keys(display);
        EXPECT_TRUE(display.WaitUntilGone("Save As", std::chrono::seconds(30))) << "the dialog stayed open";
    }
    const CGuiRun run = s.Wait(pid, "saveas");
    ASSERT_TRUE(shown) << "no Save As dialog showed";
    EXPECT_EQ(run.m_nStatus, 0);
    const std::string written = s.File(c.written);
    ASSERT_TRUE(fs::exists(written)) << c.written << " was not written";
    EXPECT_EQ(KindOf(ReadFileBytes(written)), c.kind) << c.written << " holds no " << KindName(c.kind);
    EXPECT_EQ(run.With("file dialog chose: ").size(), 1u);
    EXPECT_TRUE(run.Has("status: Saved file " + written + " (" + std::to_string(fs::file_size(written)) +
                        " bytes)"));
}

TEST(GuiSaveAsTest, TheOfferedNameFollowsTheFilterAndTheFilterPicksTheWriter)
{
    const SaveAsCase cases[] = {
        {"DST offered as walk.dst", false, false, Accept(), "walk.dst", Kind::Dst},
        {"text offered as walk.txt", false, true, Accept(), "walk.txt", Kind::Text},
        {"DST switched to text", false, false, PickFilter(1), "walk.txt", Kind::Text},
        {"text switched to DST", false, true, PickFilter(-1), "walk.dst", Kind::Dst},
        {"typed .dst kept with the text filter", false, true, Accept("out.dst"), "out.dst", Kind::Text},
        {"typed .DST follows a switch to text", false, false, PickFilter(1, "out.DST"), "out.txt", Kind::Text},
        {"another extension stays", false, false, PickFilter(1, "out.dat"), "out.dat", Kind::Text},
        {"no extension gets the filter's", false, true, Accept("plain"), "plain.txt", Kind::Text},
        {"VAD to C3D", true, false, PickFilter(2), "walk01.c3d", Kind::C3d},
        {"VAD offered as DST", true, false, Accept(), "walk01.dst", Kind::Dst},
    };
    // The dialog keeps its own settings; in memory, as there is no settings service here.
    const CScopedEnv settings("GSETTINGS_BACKEND", "memory");
    for (const SaveAsCase& c : cases) {
        SCOPED_TRACE(c.name);
        SaveThroughTheDialog(c);
    }
}

}  // namespace
