#pragma once

class CDocumentKinds;
struct CDesktopPorts;

// The whole program: parses the arguments and runs the mode they ask for; returns the
// exit status. desktopPorts are the file chooser and desktop services of the desktop
// program; null gives the desktop's own (a test driver passes its scripted ones).
int RunTavix2(int argc, char** argv, const CDesktopPorts* desktopPorts);
// The same with another table of document kinds than the program's (a test's own).
int RunTavix2(int argc, char** argv, const CDesktopPorts* desktopPorts, const CDocumentKinds& kinds);
