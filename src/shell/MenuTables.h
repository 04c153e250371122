#pragma once
#include "shell/DocumentKinds.h"

#include <string>
#include <vector>

// Command ids, menus, toolbar, accelerators and the prompt/tool-tip strings of the
// desktop program, as data. The wx layer only turns these tables into widgets.
namespace cmd {
inline constexpr int kExportDst = 32771;
inline constexpr int kExportText = 32772;
inline constexpr int kDocDefaults = 32773;
inline constexpr int kExportFrames = 32775;
inline constexpr int kWebPage = 32777;
inline constexpr int kAppDefaults = 32778;
inline constexpr int kBatchFile = 32780;
inline constexpr int kLogging = 32781;
inline constexpr int kAppVdoInfo = 32782;
inline constexpr int kDocVdoInfo = 32784;
inline constexpr int kPellionInfo = 32785;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrint = 57607;
inline constexpr int kRecentFile = 57616;  // first recent-file entry; the list runs on from here
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kWindowArrange = 57649;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTile = 57651;
inline constexpr int kHelpTopics = 57667;
inline constexpr int kContextHelp = 57669;
inline constexpr int kHelp = 57670;
inline constexpr int kDefaultHelp = 57671;
inline constexpr int kNextPane = 57680;
inline constexpr int kPrevPane = 57681;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;
}  // namespace cmd

inline constexpr int kRecentFileSlots = 9;

struct CMenuItemDef {
    int m_nId = 0;            // 0: a separator
    std::string m_strText;    // "&Open...\tCtrl+O"
};

struct CPopupDef {
    std::string m_strTitle;   // "&File"
    std::vector<CMenuItemDef> m_items;
};

// The menu of a document of the kind, its Export menu with the kind's commands; with
// no kind, the main window's menu shown while no document is open.
std::vector<CPopupDef> BuildMenu(const CDocumentKind* kind);

// The command's string: a status-bar prompt and a tool tip. Unknown ids give two
// empty texts.
struct CCommandPrompt {
    std::string m_strPrompt;
    std::string m_strTip;
};
CCommandPrompt GetCommandPrompt(int id);

// Toolbar buttons in order; 0 is a separator. Each caption is the command's tool tip.
const std::vector<int>& ToolbarButtons();

struct CAcceleratorDef {
    bool m_bCtrl = false;
    bool m_bShift = false;
    std::string m_strKey;  // "O", "F1", "F6"
    int m_nId = 0;
};
const std::vector<CAcceleratorDef>& Accelerators();

// "*.c3d;*.C3D" for the extensions {"c3d"} (or {"C3D"}): every extension in lower
// case, then every one in upper case.
std::string PatternsInBothCases(const std::vector<std::string>& extensions);

// File Open's filter: one entry per File Open name of the kinds, in the order of their
// names, with its kinds' patterns in lower and upper case (the file chooser matches
// case-sensitively); then "All Supported Files" with every kind's, in table order, and
// "All Files", whose pattern is "*". Entries are "name|patterns" pairs joined by '|'.
std::string OpenDialogFilter(const CDocumentKinds& kinds);
// The index of "All Supported Files", counted from 1: the entry the first File Open of
// a run starts with.
int InitialOpenFilterIndex(const CDocumentKinds& kinds);

// The maker's web page of the Help menu.
inline constexpr const char* kWebPageAddress = "https://www.kestrova.example/";
