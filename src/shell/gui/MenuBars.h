#pragma once
#include <string>
#include <vector>

struct CDocumentKind;
class wxMenuBar;

// A menu bar from the menu tables (a document's of its kind; with none, the main
// window's), each item with its status-bar prompt.
wxMenuBar* CreateMenuBarFor(const CDocumentKind* kind);

// Puts the recent files between the File menu's separators ("&1 path", ...), or the
// disabled "Recent File" entry when there are none.
void UpdateRecentItems(wxMenuBar& bar, const std::vector<std::string>& files);

// The wx id of a command: wx keeps menu ids below 32767, so the commands' own numbers
// are moved down by a fixed offset.
constexpr int WxId(int commandId)
{
    return commandId - 30000;
}
