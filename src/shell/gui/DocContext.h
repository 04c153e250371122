#pragma once
#include "shell/gui/DesktopServices.h"

class CChildFrameFactory;
class CTavix2App;

// What the wx documents and views of every kind are handed as they are made: the
// application object, the desktop's ports (the files their dialogs ask for, printing)
// and the maker of their windows.
struct CDocContext {
    CTavix2App& m_app;
    CDesktopPorts m_ports;
    CChildFrameFactory& m_frames;
};
