#pragma once

// Hands the run to the desktop program beside this one when its mode shows windows
// (RunsOnDesktop); returns only when the mode does not, or the program could not start,
// and the run goes on here. So a conversion without a display never loads the GUI
// libraries, whose loading took longer than converting a small file.
void HandOverToDesktop(const char* desktopProgram, int argc, char** argv);
