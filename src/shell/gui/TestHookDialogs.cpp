/*
 * Plays scripted dialog entries against a modal dialog once it shows. ParseDialog turns the words
 * of a script line into a CDialogEntry. DriveDialog first records every text field, label and list
 * row to the report. It takes the front entry of the shared dialog queue only when the entry's
 * name matches the dialog's name, then fills controls by window name, clicks buttons or activates
 * list rows, and finally presses ok, cancel, esc, close or help. A dialog that is still modal
 * after the press is recorded and driven again on a later event cycle with the next entry.
 */
#include "shell/gui/TestHook.h"

#include "base/NumberFormat.h"
#include "shell/gui/TestHookState.h"
#include "shell/gui/WxText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/html/helpfrm.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace testhook {
namespace {

// Each name=value pair is first tried as a text control, then as a check box, looked up by window
// name under the dialog. The names click and activate act only when neither lookup finds one of
// those. A check box is ticked only by the exact value 1.
void FillControls(wxDialog& dialog, const CDialogEntry& entry)
{
    for (const auto& [name, value] : entry.m_values) {
        wxWindow* w = wxWindow::FindWindowByName(name, &dialog);
        if (auto* text = dynamic_cast<wxTextCtrl*>(w)) {
            // ChangeValue sets the text without sending a text-changed event.
            text->ChangeValue(FromBytes(value));
        } else if (auto* check = dynamic_cast<wxCheckBox*>(w)) {
            check->SetValue(value == "1");
        } else if (name == "click") {
            wxWindow* button = wxWindow::FindWindowByName(FromBytes(value), &dialog);
            if (!button) {
                Record("no button: " + value);
                // A missing button is reported, and the remaining pairs still run.
                continue;
            }
            // The click goes through the button's own event handler, the same path a real press
            // takes.
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
        } else if (name == "activate") {
            auto* list = dynamic_cast<wxListCtrl*>(wxWindow::FindWindowByName("list", &dialog));
            // For example, activate=2 selects row 2 of the control named list and sends an
            // activation for it, as a double-click would.
            const long row = numfmt::ParseInt(value);
            list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
            event.SetEventObject(list);
            list->GetEventHandler()->ProcessEvent(event);
        }
    }
}

// Walks the whole window tree depth first. It adds name=value for each text control and [label]
// for each non-empty static label, so the report shows what the dialog displayed before the script
// changed anything.
void AppendTexts(wxWindow& parent, std::string& line)
{
    for (wxWindow* child : parent.GetChildren()) {
        if (auto* text = dynamic_cast<wxTextCtrl*>(child))
            line += " " + ToBytes(text->GetName()) + "=" + ToBytes(text->GetValue());
        else if (auto* label = dynamic_cast<wxStaticText*>(child); label && !label->GetLabel().empty())
            line += " [" + ToBytes(label->GetLabel()) + "]";
        AppendTexts(*child, line);
    }
}

void RecordDialogTexts(wxDialog& dialog, const std::string& name)
{
    std::string line = "dialog " + name + ":";
    AppendTexts(dialog, line);
    // Each row of a control named list adds [first=second], taken from its first two columns.
    if (auto* list = dynamic_cast<wxListCtrl*>(wxWindow::FindWindowByName("list", &dialog)))
        for (long row = 0; row < list->GetItemCount(); ++row)
            line += " [" + ToBytes(list->GetItemText(row, 0)) + "=" + ToBytes(list->GetItemText(row, 1)) + "]";
    Record(line);
}

// close and esc go through the dialog's own close and Escape handling. help clicks each direct
// child labelled Help. cancel targets wxID_CANCEL, and any other word targets wxID_OK.
void Press(wxDialog& dialog, const std::string& press)
{
    if (press == "close") {
        dialog.Close();
        return;
    }
    if (press == "esc") {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = WXK_ESCAPE;
        key.SetEventObject(&dialog);
        dialog.GetEventHandler()->ProcessEvent(key);
        return;
    }
    if (press == "help") {
        // In front of a modal dialog the help viewer takes the input grab and runs its
        // own loop until it closes: close it from a timer, which still fires there.
        CHookState& s = State();
        s.m_helpCloser = std::make_unique<wxTimer>();
        s.m_helpCloser->Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* viewer = wxDynamicCast(w, wxHtmlHelpFrame))
                    viewer->Close(true);
        });
        // 300 ms after the Help click, the timer closes every open help viewer, so the modal loop
        // can return.
        s.m_helpCloser->StartOnce(300);
        for (wxWindow* child : dialog.GetChildren())
            if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == "Help") {
                wxCommandEvent click(wxEVT_BUTTON, button->GetId());
                click.SetEventObject(button);
                button->GetEventHandler()->ProcessEvent(click);
            }
        return;
    }
    // Without a button of that id, the dialog is ended directly with the id.
    const int id = press == "cancel" ? wxID_CANCEL : wxID_OK;
    if (wxWindow* button = dialog.FindWindow(id)) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    } else {
        dialog.EndModal(id);
    }
}

}  // namespace

CDialogEntry ParseDialog(const std::vector<std::string>& words)
{
    // words[1] is the dialog name. Later words containing = become control values, in order, and a
    // word without = sets the press, the last such word winning; the press defaults to ok.
    // Example: dialog Find text=abc cancel gives name Find, one value text=abc, and press cancel.
    CDialogEntry entry{words.size() > 1 ? words[1] : "", {}, "ok"};
    for (std::size_t i = 2; i < words.size(); ++i) {
        const auto eq = words[i].find('=');
        if (eq == std::string::npos)
            entry.m_strPress = words[i];
        else
            entry.m_values.emplace_back(words[i].substr(0, eq), words[i].substr(eq + 1));
    }
    return entry;
}

void DriveDialog(wxDialog& dialog, const std::string& name)
{
    auto& dialogs = State().m_dialogs;
    RecordDialogTexts(dialog, name);
    // A dialog with no entry, or one reached out of order, is cancelled so the script does not
    // stall on it; the queue is left untouched.
    if (dialogs.empty() || dialogs.front().m_strName != name) {
        Record("dialog " + name + " unscripted");
        dialog.EndModal(wxID_CANCEL);
        return;
    }
    // The entry is copied and popped before any control is touched, so a dialog opened from inside
    // its handlers takes the next entry.
    const CDialogEntry entry = dialogs.front();
    dialogs.pop_front();
    FillControls(dialog, entry);
    Press(dialog, entry.m_strPress);
    if (dialog.IsModal()) {
        Record("dialog " + name + " stayed open");
        // name is captured by value because the caller's string may be gone when the call runs.
        dialog.CallAfter([&dialog, name] { DriveDialog(dialog, name); });
    }
}

}  // namespace testhook
