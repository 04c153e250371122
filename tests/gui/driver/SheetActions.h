#pragma once
#include <string>
#include <vector>

class CReport;

// The property sheets as a person works them while they run: "sheet NAME ACTION=ARG..."
// on the modal sheet in front (see tests/gui/README.md). Rows, cells and check boxes
// take real clicks, typing and keys go through the display server.
void SheetAction(CReport& report, const std::vector<std::string>& words);

// The conditions of "wait-until editor [TEXT]" (the cell editor is open, showing TEXT),
// "no-editor" (it has ended and reported), "sheet NAME", "no-sheet" and "checked ROW 0|1".
bool SheetHolds(const std::vector<std::string>& condition);
