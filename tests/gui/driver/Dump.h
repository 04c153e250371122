#pragma once
#include <string>

class CReport;

// "dump": the state of the program as report lines (title, status text, documents and
// windows, recent files, frame rectangle, export check marks, enabled commands, the File
// menu, the toolbar's buttons, bars, the latest gauge run, the help viewer's page, the
// active C3D document's force-plate mask and the active tree).
void DumpState(CReport& report);

// The file name of the page the help viewer shows; "" when no viewer is open.
std::string ShownHelpPage();
// Closes every help viewer that is open; true when there was one.
bool CloseHelpViewers();
