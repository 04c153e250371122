#pragma once
#include <wx/bitmap.h>
#include <wx/icon.h>

// The program's pictures, drawn for it in res/icons.
wxIcon ProgramIcon();
wxBitmap ProgramIcon32();
// The 16 x 15 picture of a toolbar command; an empty bitmap for other ids.
wxBitmap ToolbarBitmap(int commandId);
// The strip of four 16 x 16 check-box pictures: empty, checked, partly checked, file.
wxBitmap CheckBoxStrip();
