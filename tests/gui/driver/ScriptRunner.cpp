/*
 * Plays a test script inside the driven program as an event filter. At the first idle event after
 * the main frame shows, the filter starts a 20 ms timer. Each tick runs the line at m_nNext, and
 * moves on only when the line finished and did not move m_nNext itself. Queueing lines fill
 * CScriptQueues, which the scripted file chooser and desktop services consume later; action lines
 * record a report mark and then act. A "wait-until" line is tried again each tick until its
 * condition holds or 60 seconds pass. Input events that arrive while an export's gauge runs are
 * reported.
 */
#include "ScriptRunner.h"

#include "Dump.h"
#include "Report.h"
#include "ScriptActions.h"
#include "ScriptQueues.h"
#include "SheetActions.h"

#include "base/NumberFormat.h"
#include "shell/gui/DocWindows.h"
#include "shell/gui/MainFrame.h"
#include "shell/gui/Tavix2WxApp.h"
#include "shell/gui/WxText.h"

#include <wx/dialog.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include <fstream>
#include <new>
#include <sstream>
#include <sys/stat.h>

namespace {

// The longest a single "wait-until" line may hold the script before it is reported as timed out.
constexpr auto kWaitLimit = std::chrono::seconds(60);

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    // Splits on any whitespace, so runs of blanks produce no empty words.
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The text after the first n words and the blank that follows each.
std::string After(const std::string& line, std::size_t n)
{
    // Counts single spaces, not words. "quit" with n=1 has no space and gives ""; "open  a" with
    // n=1 gives " a", keeping the second blank.
    std::size_t at = 0;
    for (std::size_t i = 0; i < n && at != std::string::npos; ++i) {
        at = line.find(' ', at);
        if (at != std::string::npos)
            ++at;
    }
    return at == std::string::npos ? std::string() : line.substr(at);
}

CTavix2WxApp* RunningDesktop()
{
    auto* app = DrivenAppIfAny();
    // The desktop counts as running only while the main frame exists and is shown; before that,
    // ticks do nothing.
    return app && app->MainFrame() && app->MainFrame()->IsShown() ? app : nullptr;
}

// The events a person's input gives; none may be handled while an export runs.
const char* InputName(wxEventType type)
{
    static const std::pair<wxEventType, const char*> kInputs[] = {
        {wxEVT_KEY_DOWN, "key"},           {wxEVT_CHAR, "char"},
        {wxEVT_CHAR_HOOK, "key hook"},     {wxEVT_LEFT_DOWN, "left button"},
        {wxEVT_RIGHT_DOWN, "right button"}, {wxEVT_LEFT_DCLICK, "double click"},
        {wxEVT_MOTION, "pointer motion"},  {wxEVT_MOUSEWHEEL, "wheel"},
        {wxEVT_SET_FOCUS, "focus"},        {wxEVT_ACTIVATE, "activation"},
        {wxEVT_MENU, "menu command"},      {wxEVT_CLOSE_WINDOW, "close request"},
    };
    for (const auto& [input, name] : kInputs)
        if (type == input)
            return name;
    return nullptr;
}

bool ExportRunning()
{
    CTavix2WxApp* app = RunningDesktop();
    // A running status gauge is what counts as an export in progress.
    return app && app->MainFrame()->Gauge().IsRunning();
}

bool FileExists(const std::string& path)
{
    struct stat st;
    // Any successful stat counts, whether the path is a file or a directory.
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

CScriptRunner::CScriptRunner(CReport& report, CScriptQueues& queues, const std::string& scriptPath)
    : m_report(report), m_queues(queues)
{
    // An unreadable script yields no lines, so the runner starts but has nothing to play.
    std::ifstream in(scriptPath);
    for (std::string line; std::getline(in, line);)
        m_lines.push_back(line);
    // The filter stays registered for the runner's lifetime and is removed in the destructor.
    wxEvtHandler::AddFilter(this);
}

CScriptRunner::~CScriptRunner()
{
    wxEvtHandler::RemoveFilter(this);
}

int CScriptRunner::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    // Input during an export is only reported; the event is still passed on.
    if (const char* input = InputName(type); input && ExportRunning())
        m_report.Line(std::string("input during an export: ") + input);
    // Every idle event sets m_bIdleSeen, which "wait-until idle" reads; the timer starts at the
    // first idle after the main frame shows and is never restarted.
    if (type == wxEVT_IDLE) {
        m_bIdleSeen = true;
        if (!m_bStarted && RunningDesktop()) {
            m_bStarted = true;
            m_timer = std::make_unique<wxTimer>();
            m_timer->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTick(); });
            m_timer->Start(20);
        }
    } else if (type == wxEVT_DESTROY && m_timer) {
        auto* app = DrivenAppIfAny();
        if (app && event.GetEventObject() == app->MainFrame())
            m_timer.reset();
    }
    // The filter never consumes an event; each one goes on to its normal handlers.
    return Event_Skip;
}

void CScriptRunner::CloseHelpWhenShown()
{
    // The tick that opened the dialog is still running, and a timer does not fire
    // inside its own handler: this one does.
    m_helpCloser = std::make_unique<wxTimer>();
    // Tries on each firing; CloseShownHelp stops this timer only after it found a page and closed
    // it.
    m_helpCloser->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { CloseShownHelp(); });
    m_helpCloser->Start(20);
}

void CScriptRunner::PlayInside(wxDialog& dialog)
{
    // The tick that opened the dialog holds until it ends: lines go on from a timer
    // of their own.
    m_insideTimer = std::make_unique<wxTimer>();
    // The weak reference becomes null if the dialog is destroyed; the timer then stops, just as it
    // does once the dialog is no longer modal.
    m_insideTimer->Bind(wxEVT_TIMER, [this, shown = wxWeakRef<wxDialog>(&dialog)](wxTimerEvent&) {
        if (!shown || !shown->IsModal()) {
            m_insideTimer->Stop();
            return;
        }
        const std::size_t at = m_nNext;
        // Uses the same advance rule as OnTick, so a line that waits is retried on the next
        // firing.
        if (at < m_lines.size() && RunLine(m_lines[at]) && m_nNext == at)
            ++m_nNext;
    });
    ++m_nNext;  // past the line that opened the dialog
    m_insideTimer->Start(20);
}

void CScriptRunner::OnTick()
{
    // A line that opens a modal dialog holds this tick until the dialog closes: the
    // timer does not fire inside its own handler, so the next line waits for it, or
    // runs inside the dialog (PlayInside), which moves past the line that opened it.
    const std::size_t at = m_nNext;
    // When a line that opened a dialog finally returns, inside lines may have moved m_nNext, and
    // the m_nNext == at check keeps the index from advancing again.
    if (at < m_lines.size() && RunningDesktop() && RunLine(m_lines[at]) && m_nNext == at)
        ++m_nNext;
}

bool CScriptRunner::RunLine(const std::string& line)
{
    const std::vector<std::string> words = Words(line);
    // Blank lines and lines whose first word starts with '#' finish at once.
    if (words.empty() || words[0][0] == '#')
        return true;
    if (words[0] == "wait-until") {
        // The start time is taken only on the first attempt. m_bIdleSeen is cleared then, so
        // "idle" means an idle event after the wait began.
        if (!m_bWaiting) {
            m_bWaiting = true;
            m_bIdleSeen = false;
            m_waitStart = std::chrono::steady_clock::now();
        }
        if (Holds(std::vector<std::string>(words.begin() + 1, words.end()), After(line, 1))) {
            m_bWaiting = false;
            return true;
        }
        // Returning false leaves m_nNext unchanged, so the same line is tried on the next tick.
        if (std::chrono::steady_clock::now() - m_waitStart < kWaitLimit)
            return false;
        // On timeout the run is ended by closing the main frame, and the line counts as done.
        m_report.Line("timed out: " + line);
        Quit();
        m_bWaiting = false;
        return true;
    }
    // Queueing lines leave the mark alone. Action lines set it to the report count before acting,
    // so "wait-until reported X" looks only at lines from the latest action onward.
    if (!Queue(words, After(line, 1))) {
        m_nActionMark = m_report.Count();
        Act(words, After(line, 1));
    }
    return true;
}

bool CScriptRunner::Queue(const std::vector<std::string>& w, const std::string& rest)
{
    const std::string& verb = w[0];
    if (verb == "answer") {
        m_queues.m_answers.push_back(w.size() > 1 ? w[1] : "");
    } else if (verb == "file") {
        CFileAnswer answer;
        // "file" alone or "file -" cancels, and "file real" must be exactly two words. "file
        // /tmp/a.c3d 2" queues that path with filter 2.
        answer.m_bCancel = w.size() < 2 || w[1] == "-";
        answer.m_bReal = w.size() == 2 && w[1] == "real";
        answer.m_strPath = w.size() > 1 ? w[1] : "";
        answer.m_nFilterIndex = w.size() > 2 ? numfmt::ParseInt(w[2]) : 0;
        m_queues.m_files.push_back(answer);
    } else if (verb == "dialog") {
        m_queues.m_dialogs.push_back(ParseDialogEntry(w));
    } else if (verb == "print" && rest == "real") {
        ++m_queues.m_nRealPrints;
    } else if (verb == "web" && rest == "real") {
        ++m_queues.m_nRealWebPages;
    } else {
        return false;
    }
    return true;
}

void CScriptRunner::Act(const std::vector<std::string>& w, const std::string& rest)
{
    const std::string& verb = w[0];
    CTavix2WxApp& app = DrivenApp();
    if (verb == "open")
        app.Windows().OpenFile(rest);
    else if (verb == "drop")
        DropFile(rest);
    else if (verb == "menu")
        RunMenuCommand(m_report, w.size() > 1 ? w[1] : "");
    else if (verb == "key")
        PressKey(m_report, w);
    else if (verb == "dblclick" || verb == "mouse-dblclick" || verb == "expand" || verb == "select")
        TreeAction(m_report, verb, rest);
    else if (verb == "dropdown")
        app.MainFrame()->ShowRecentFileMenu();
    else if (verb == "dump")
        DumpState(m_report);
    else if (verb == "sheet")
        SheetAction(m_report, w);
    else if (verb == "screenshot")
        Screenshot(m_report, rest);
    else if (verb == "touch")
        std::ofstream(rest).put('\n');
    else if (verb == "quit")
        Quit();
    else if (verb == "close-help")
        CloseShownHelp();
    else if (verb == "fail-assert")
        wxFAIL_MSG(FromBytes(rest));
    else if (verb == "fail-alloc")
        FailInHandler();
    else
        m_report.Line("unknown line: " + verb + " " + rest);
}

bool CScriptRunner::Holds(const std::vector<std::string>& c, const std::string& rest)
{
    const std::string what = c.empty() ? "" : c[0];
    // The rest of the line starts at the condition word, so After(rest, 1) skips it: "wait-until
    // file /tmp/x" checks "/tmp/x".
    if (what == "file")
        return FileExists(After(rest, 1));
    if (what == "reported")
        return m_report.HasSince(m_nActionMark, After(rest, 1));
    if (what == "help")
        return ShownHelpPage() == After(rest, 1);
    if (what == "documents")
        return c.size() > 1 &&
               DrivenApp().MainFrame()->GetDocumentManager()->GetDocumentsVector().size() == static_cast<std::size_t>(numfmt::ParseInt(c[1]));
    if (what == "idle")
        return m_bIdleSeen;
    if (what == "editor" || what == "no-editor" || what == "sheet" || what == "no-sheet" || what == "checked")
        return SheetHolds(c);
    // "picture N PATH" holds when the node at PATH exists and shows image N.
    if (what == "picture" && c.size() > 1) {
        wxTreeCtrl* tree = ActiveTree();
        const wxTreeItemId item = tree ? FindNode(*tree, After(rest, 2)) : wxTreeItemId();
        return item.IsOk() && tree->GetItemImage(item) == numfmt::ParseInt(c[1]);
    }
    // An unknown condition is reported and treated as holding, so the script does not stall for 60
    // seconds.
    m_report.Line("unknown condition: " + rest);
    return true;
}

void CScriptRunner::FailInHandler()
{
    // The throw leaves the tick before it counts the line, so it is counted here.
    ++m_nNext;
    throw std::bad_alloc();
}

void CScriptRunner::CloseShownHelp()
{
    const std::string page = ShownHelpPage();
    // With no page shown nothing happens, and a pending help closer keeps firing.
    if (page.empty())
        return;
    if (m_helpCloser)
        m_helpCloser->Stop();
    m_report.Line("help: " + page);
    CloseHelpViewers();
}

void CScriptRunner::Quit()
{
    // Close is a request that the frame's close handling may act on; when the frame is destroyed,
    // FilterEvent stops the tick timer.
    DrivenApp().MainFrame()->Close();
}
