#pragma once
#include <string>

class wxDialog;
class wxWindow;

// How the driver reads and works a dialog's controls, found by their window names.

// "[label] name=value ..." for the static texts and text fields below the window, and
// "[row=cell]" for the rows of a list control named "list".
std::string DialogTexts(wxWindow& window);

// Sets the control named name as the person would (text, check box 0/1, choice or
// combo box by label, radio button 0/1, spin control) and sends the control's event;
// false when there is no such control.
bool SetControl(wxDialog& dialog, const std::string& name, const std::string& value);
// Clicks the button whose window name or label is name; false when there is none.
bool ClickButton(wxDialog& dialog, const std::string& name);
// Clicks the button with the id (wxID_OK, wxID_CANCEL); false when there is none.
bool ClickButtonWithId(wxDialog& dialog, int id);
// Activates row of the list control named "list" (a double-click or Enter).
bool ActivateRow(wxDialog& dialog, long row);
// Shows page of the dialog's book control (the pages of a property sheet).
bool ShowPage(wxDialog& dialog, int page);
