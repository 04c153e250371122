/*
 * Reads and works a wxWidgets dialog's controls by window name, for the script driver. The helpers
 * find a control by name or label under the dialog, change it, and then send the same command or
 * list event a person's action would, handled right away by the control's own handler. Reading
 * walks the whole window tree depth-first. Every "set" function answers false instead of acting
 * when it finds no matching control.
 */
#include "DialogControls.h"

#include "base/NumberFormat.h"
#include "shell/gui/WxText.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Goes depth-first through all descendants, in child order. Text fields add " name=value", and
// non-empty static labels add " [label]". Other controls are not listed, but their children are
// still visited.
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

// Builds a command event carrying the control's id and value, and runs it through the control's
// handler at once, so the dialog's bindings see it as a user action.
void Send(wxWindow& control, wxEventType type, int value)
{
    wxCommandEvent event(type, control.GetId());
    event.SetEventObject(&control);
    event.SetInt(value);
    control.GetEventHandler()->ProcessEvent(event);
}

// Depth-first, so the first book control found, including a nested one, is the one used.
wxWindow* FindBook(wxWindow& parent)
{
    for (wxWindow* child : parent.GetChildren()) {
        if (dynamic_cast<wxBookCtrlBase*>(child))
            return child;
        if (wxWindow* below = FindBook(*child))
            return below;
    }
    return nullptr;
}

}  // namespace

std::string DialogTexts(wxWindow& window)
{
    std::string line;
    AppendTexts(window, line);
    // The rows of a list named "list" come after all other texts. Only the first two columns are
    // read, as "[col0=col1]".
    if (auto* list = dynamic_cast<wxListCtrl*>(wxWindow::FindWindowByName("list", &window)))
        for (long row = 0; row < list->GetItemCount(); ++row)
            line += " [" + ToBytes(list->GetItemText(row, 0)) + "=" + ToBytes(list->GetItemText(row, 1)) + "]";
    return line;
}

bool SetControl(wxDialog& dialog, const std::string& name, const std::string& value)
{
    // The name is matched against the wxWidgets window name, not the label.
    wxWindow* w = wxWindow::FindWindowByName(FromBytes(name), &dialog);
    if (auto* text = dynamic_cast<wxTextCtrl*>(w)) {
        text->SetValue(FromBytes(value));  // sends the text event, as typing does
    } else if (auto* check = dynamic_cast<wxCheckBox*>(w)) {
        // Any value other than "1" unchecks.
        check->SetValue(value == "1");
        Send(*check, wxEVT_CHECKBOX, check->GetValue());
    } else if (auto* combo = dynamic_cast<wxComboBox*>(w)) {
        combo->SetValue(FromBytes(value));
        // The event carries the matching item's index, or wxNOT_FOUND when the text is not in the
        // list.
        Send(*combo, wxEVT_COMBOBOX, combo->GetSelection());
    } else if (auto* choice = dynamic_cast<wxChoice*>(w)) {
        // The label must match an item of the choice exactly. Otherwise nothing is sent and the
        // call fails.
        if (!choice->SetStringSelection(FromBytes(value)))
            return false;
        Send(*choice, wxEVT_CHOICE, choice->GetSelection());
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(w)) {
        radio->SetValue(value == "1");
        Send(*radio, wxEVT_RADIOBUTTON, radio->GetValue());
    } else if (auto* spin = dynamic_cast<wxSpinCtrl*>(w)) {
        spin->SetValue(numfmt::ParseInt(value));
        Send(*spin, wxEVT_SPINCTRL, spin->GetValue());
    } else {
        return false;
    }
    return true;
}

bool ClickButton(wxDialog& dialog, const std::string& name)
{
    wxWindow* found = wxWindow::FindWindowByName(FromBytes(name), &dialog);
    // Falls back to the button's label, so both a window name and a visible caption such as "OK"
    // work.
    if (!dynamic_cast<wxButton*>(found))
        found = wxWindow::FindWindowByLabel(FromBytes(name), &dialog);
    auto* button = dynamic_cast<wxButton*>(found);
    if (!button)
        return false;
    Send(*button, wxEVT_BUTTON, 0);
    return true;
}

bool ClickButtonWithId(wxDialog& dialog, int id)
{
    auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(id));
    if (!button)
        return false;
    Send(*button, wxEVT_BUTTON, 0);
    return true;
}

bool ActivateRow(wxDialog& dialog, long row)
{
    // In a property sheet, the list of the page shown.
    auto* book = dynamic_cast<wxBookCtrlBase*>(FindBook(dialog));
    // When a book control is found, only its current page is searched. A list on another page is
    // not found, even though the book itself may be nested.
    wxWindow* within = book && book->GetCurrentPage() ? book->GetCurrentPage() : &dialog;
    auto* list = dynamic_cast<wxListCtrl*>(wxWindow::FindWindowByName("list", within));
    if (!list || row < 0 || row >= list->GetItemCount())
        return false;
    // Selects the row first, so a handler that reads the selection sees the activated row.
    list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
    event.SetEventObject(list);
    event.m_itemIndex = row;
    list->GetEventHandler()->ProcessEvent(event);
    return true;
}

bool ShowPage(wxDialog& dialog, int page)
{
    auto* book = dynamic_cast<wxBookCtrlBase*>(FindBook(dialog));
    // Page indexes are zero-based and must be below the page count.
    if (!book || page < 0 || static_cast<std::size_t>(page) >= book->GetPageCount())
        return false;
    book->SetSelection(static_cast<std::size_t>(page));
    return true;
}
