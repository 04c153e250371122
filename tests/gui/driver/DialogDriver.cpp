/*
 * Answers modal dialogs from the script queues while the program runs under the driver. The modal
 * hook's Enter sorts each dialog. Message boxes and the print dialog are answered without showing,
 * and the file dialog is left alone. Any other dialog shows, and Drive runs once its modal loop
 * has started. Drive reports the texts, takes the front dialog entry only if its name matches, and
 * then Play sets controls in order before Press ends the dialog. A dialog still modal afterwards
 * is driven again with the next entry.
 */
#include "DialogDriver.h"

#include "DialogControls.h"
#include "Report.h"
#include "ScriptActions.h"
#include "ScriptQueues.h"
#include "ScriptRunner.h"

#include "base/NumberFormat.h"
#include "shell/gui/MainFrame.h"
#include "shell/gui/Tavix2WxApp.h"
#include "shell/gui/WxText.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/printdlg.h>
#include <wx/toplevel.h>

namespace {

// " | under Batch: ..." for every other modal dialog that is open beneath.
std::string DialogsBeneath(const wxDialog& dialog)
{
    // Lists every other modal dialog in the top-level window list, each with its own texts, so the
    // report shows which dialogs are stacked.
    std::string line;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* other = dynamic_cast<wxDialog*>(w); other && other != &dialog && other->IsModal())
            line += " | under " + ToBytes(other->GetName()) + ":" + DialogTexts(*other);
    return line;
}

}  // namespace

// Writes "nothing" for no parent, "main window" when the parent is the driven app's main frame,
// and otherwise the parent's window name.
void CDialogDriver::ReportParent(const wxMessageDialogBase& box)
{
    const wxWindow* parent = box.GetParent();
    auto* app = DrivenAppIfAny();
    m_report.Line("box over: " + std::string(!parent                                      ? "nothing"
                                             : app && parent == app->MainFrame() ? "main window"
                                                                                        : ToBytes(parent->GetName())));
}

CDialogDriver::CDialogDriver(CReport& report, CScriptQueues& queues, CScriptRunner& runner)
    : m_report(report), m_queues(queues), m_runner(runner)
{
    Register();
}

// Returning wxID_NONE lets the dialog show normally. Any other id is taken as its result, and it
// never appears.
int CDialogDriver::Enter(wxDialog* dialog)
{
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog))
        return AnswerMessageBox(*box);
    if (dynamic_cast<wxPrintDialogBase*>(dialog))
        return AnswerPrintDialog(*dialog);
    if (dynamic_cast<wxFileDialogBase*>(dialog))
        return wxID_NONE;  // only a "file real" shows one: the test's keys answer it
    // CallAfter waits until the modal loop is running, so EndModal and the button clicks in Drive
    // act on a live modal dialog.
    dialog->CallAfter([this, dialog] { Drive(*dialog); });
    return wxID_NONE;
}

int CDialogDriver::AnswerMessageBox(const wxMessageDialogBase& box)
{
    std::string text = ToBytes(box.GetMessage());
    if (!box.GetExtendedMessage().empty())
        text += "\n" + ToBytes(box.GetExtendedMessage());
    const long style = box.GetMessageDialogStyle();
    if (style & wxYES_NO) {
        m_report.Line("yesno: " + text);
        ReportParent(box);
        // Any answer other than "yes" gives No.
        return m_queues.TakeAnswer() == "yes" ? wxID_YES : wxID_NO;
    }
    // A box without Yes/No is reported as a warning or message by its icon, and always answered
    // OK.
    m_report.Line(((style & wxICON_EXCLAMATION) ? "warning: " : "message: ") + text);
    ReportParent(box);
    return wxID_OK;
}

int CDialogDriver::AnswerPrintDialog(wxDialog& dialog)
{
    const wxPrintDialogData& data = static_cast<wxPrintDialogBase&>(dialog).GetPrintDialogData();
    m_report.Line("dialog Print: pages " + numfmt::Int(data.GetMinPage()) + " to " + numfmt::Int(data.GetMaxPage()));
    auto& dialogs = m_queues.m_dialogs;
    // Only an entry at the front named "Print" is used. Otherwise the print dialog is cancelled,
    // and the queue is left for later dialogs.
    if (dialogs.empty() || dialogs.front().m_strName != "Print") {
        m_report.Line("dialog Print unscripted");
        return wxID_CANCEL;
    }
    const std::string press = dialogs.front().m_strPress;
    dialogs.pop_front();
    return press == "ok" ? wxID_OK : wxID_CANCEL;
}

void CDialogDriver::Drive(wxDialog& dialog)
{
    const std::string name = ToBytes(dialog.GetName());
    m_report.Line("dialog " + name + ":" + DialogTexts(dialog) + DialogsBeneath(dialog));
    auto& dialogs = m_queues.m_dialogs;
    // A name mismatch cancels the dialog without removing the entry, so a later dialog with that
    // name can still use it.
    if (dialogs.empty() || dialogs.front().m_strName != name) {
        m_report.Line("dialog " + name + " unscripted");
        dialog.EndModal(wxID_CANCEL);
        return;
    }
    // The entry is copied before pop_front removes it from the queue.
    const CDialogEntry entry = dialogs.front();
    dialogs.pop_front();
    // "live" hands the open dialog to the runner, and nothing is pressed here.
    if (entry.m_strPress == "live") {
        m_runner.PlayInside(dialog);
        return;
    }
    Play(dialog, entry);
    // A dialog still modal after its entry, such as one that refused OK, is reported and driven
    // again with the next entry.
    if (dialog.IsModal()) {
        m_report.Line("dialog " + name + " stayed open");
        dialog.CallAfter([this, &dialog] { Drive(dialog); });
    }
}

void CDialogDriver::Play(wxDialog& dialog, const CDialogEntry& entry)
{
    // Entries run in script order. "click", "activate" and "page" are actions, and any other key
    // is taken as a control name to set.
    for (const auto& [key, value] : entry.m_entries) {
        bool done = false;
        if (key == "click")
            done = ClickButton(dialog, value);
        else if (key == "activate")
            done = ActivateRow(dialog, numfmt::ParseInt(value));
        else if (key == "page")
            done = ShowPage(dialog, numfmt::ParseInt(value));
        else
            done = SetControl(dialog, key, value);
        if (!done)
            m_report.Line("dialog " + entry.m_strName + ": no " + key + " " + value);
        // Once a click has ended the dialog, the remaining entries and the final press are
        // skipped.
        if (!dialog.IsModal())
            return;  // a click ended it
    }
    Press(dialog, entry.m_strPress);
}

void CDialogDriver::Press(wxDialog& dialog, const std::string& press)
{
    // "close" sends a close event and "esc" fakes the Escape key's char hook, so the dialog's own
    // handlers decide what happens.
    if (press == "close") {
        dialog.Close();
    } else if (press == "esc") {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = WXK_ESCAPE;
        key.SetEventObject(&dialog);
        dialog.GetEventHandler()->ProcessEvent(key);
    } else if (press == "help") {
        // In front of a modal dialog the help viewer runs a loop of its own until it
        // closes: the runner closes it once it shows.
        m_runner.CloseHelpWhenShown();
        ClickButton(dialog, "Help");
    } else if (press == "ok" || press == "cancel") {
        const int id = press == "ok" ? wxID_OK : wxID_CANCEL;
        // When the dialog has no button with that id, the modal loop is ended directly with it.
        if (!ClickButtonWithId(dialog, id))
            dialog.EndModal(id);
    } else {
        m_report.Line("dialog " + ToBytes(dialog.GetName()) + ": unknown press " + press);
    }
}
