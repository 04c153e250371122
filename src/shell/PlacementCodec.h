#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The main window's stored placement ("Settings" "WindowPos"): ten numbers separated
// by commas, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d": flags, show command, minimised x and y,
// maximised x and y, and the normal rectangle's left, top, right and bottom.
struct CRectI {
    int32_t m_nLeft = 0;
    int32_t m_nTop = 0;
    int32_t m_nRight = 0;
    int32_t m_nBottom = 0;
};

struct CWindowPlacement {
    uint32_t m_nFlags = 0;
    uint32_t m_nShowCmd = 0;
    int32_t m_nMinX = 0;
    int32_t m_nMinY = 0;
    int32_t m_nMaxX = 0;
    int32_t m_nMaxY = 0;
    CRectI m_rcNormal;
};

inline constexpr uint32_t kSwHide = 0;
inline constexpr uint32_t kSwShowNormal = 1;
inline constexpr uint32_t kSwShowMinimized = 2;
inline constexpr uint32_t kSwShowMaximized = 3;
inline constexpr uint32_t kWpfRestoreToMaximized = 2;

// False when the text is empty or does not start with all ten numbers (text after the
// tenth is ignored, as a scanf of the format would).
bool ReadWindowPlacement(const std::string& text, CWindowPlacement& placement);
std::string WriteWindowPlacement(const CWindowPlacement& placement);
// False for a normal rectangle without area (right <= left or bottom <= top): such a
// placement is ignored like a malformed one.
bool HasUsableRect(const CWindowPlacement& placement);

// The placement to show at start-up: a start show command other than normal replaces
// the stored one; a show command that would hide or minimise the window shows it
// normally; a rectangle that lies off every display is moved onto the first one.
CWindowPlacement PlacementForStart(CWindowPlacement stored, uint32_t startShowCmd,
                                   const std::vector<CRectI>& displays);

// A show command that would hide or minimise a window becomes the normal one.
uint32_t ShowCmdForStart(uint32_t showCmd);

// The rectangle itself when it overlaps a display, else moved (and shrunk if needed)
// into the first display; unchanged when no display is known.
CRectI FitOntoDisplays(const CRectI& rect, const std::vector<CRectI>& displays);

// What the window leaves behind when it closes.
CWindowPlacement PlacementAtClose(const CRectI& normalRect, bool maximised, bool minimised);
