/*
 * Holds the desktop program's commands as plain tables: the menu bar per document kind, the
 * toolbar order, accelerator keys, each command's prompt and tool-tip text, and the File Open
 * filter built from the document kinds. The tables returned by reference are function-local
 * statics, built on the first call and kept for the run. BuildMenu stacks File and View, an Export
 * menu, a Window menu only for a document, and Help. The filter functions share OpenFilterEntries,
 * so the initial filter index matches the filter's entry order.
 */
#include "shell/MenuTables.h"

#include <map>

namespace {

const std::map<int, std::string>& CommandStrings()
{
    // Each string is the status-bar prompt, a newline, then the tool tip; GetCommandPrompt splits
    // them there.
    static const std::map<int, std::string> strings = {
        {cmd::kExportDst, "Export the data to a DST File by default\nDST File Export"},
        {cmd::kExportText, "Export the data to a Text File by default\nText File Export"},
        {cmd::kDocDefaults, "Set the Options in the Application\nOptions"},
        {cmd::kExportFrames, "Select the range of frames to be exported\nExport Frames"},
        {cmd::kWebPage, "Go to the Web Page of Kestrova\nWeb Page"},
        {cmd::kAppDefaults, "Set the Options of the Application\nOptions"},
        {cmd::kBatchFile, "Perform the Export operation from a Batch File\nBatch File"},
        {cmd::kLogging, "View the Logging settings of the application\nLogging"},
        {cmd::kAppVdoInfo, "Edit the information to be written in VDO format\nVDO Info"},
        {cmd::kDocVdoInfo, "Enter default VDO Information\n VDO Information"},
        {cmd::kPellionInfo, "Enter default Pellion Information\nPellion Information"},
        {cmd::kFileOpen, "Open an existing data file\nOpen"},
        {cmd::kFileClose, "Close the active file\nClose"},
        {cmd::kFileSave, "Export the active file beside it in the default format\nSave"},
        {cmd::kFileSaveAs, "Export the active file under a new name\nSave As"},
        {cmd::kFilePrint, "Print the active file\nPrint"},
        {cmd::kAppAbout, "Display program information and version\nAbout"},
        {cmd::kAppExit, "Quit the application\nExit"},
        {cmd::kWindowArrange, "Arrange icons at the bottom of the window\nArrange Icons"},
        {cmd::kWindowCascade, "Arrange windows so they overlap\nCascade Windows"},
        {cmd::kWindowTile, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {cmd::kHelpTopics, "List Help topics\nHelp Topics"},
        {cmd::kContextHelp, "Display help for the active window\nHelp"},
        {cmd::kHelp, "Display help for the current task\nHelp"},
        {cmd::kViewToolbar, "Show or hide the toolbar\nToggle ToolBar"},
        {cmd::kViewStatusBar, "Show or hide the status bar\nToggle StatusBar"},
    };
    return strings;
}

std::vector<CPopupDef> FileAndViewPopups(bool documentMenu)
{
    CPopupDef file{"&File", {{cmd::kFileOpen, "&Open...\tCtrl+O"}}};
    // Open is always offered; Close, Save and Save As appear only in a document's menu.
    if (documentMenu) {
        file.m_items.push_back({cmd::kFileClose, "&Close"});
        file.m_items.push_back({cmd::kFileSave, "&Save\tCtrl+S"});
        file.m_items.push_back({cmd::kFileSaveAs, "Save &As..."});
    }
    // Id 0 makes a separator; the recent-file entry sits between two of them.
    file.m_items.push_back({0, ""});
    file.m_items.push_back({cmd::kRecentFile, "Recent File"});
    file.m_items.push_back({0, ""});
    file.m_items.push_back({cmd::kAppExit, "E&xit"});
    CPopupDef view{"&View", {{cmd::kViewToolbar, "&Toolbar"}, {cmd::kViewStatusBar, "&Status Bar"},
                             {0, ""}, {cmd::kLogging, "Logging..."}}};
    return {file, view};
}

CPopupDef DocumentExportPopup(const CKindCommands& commands)
{
    CPopupDef exp{"&Export", {{cmd::kExportDst, "&DST File"}, {cmd::kExportText, "&Text File"}, {0, ""},
                              {cmd::kExportFrames, "&Frames..."}, {0, ""}}};
    // Each info command is added only when the kind's commands enable it, after the fixed items
    // and before Defaults, which always ends the menu.
    if (commands.m_bVdoInfo)
        exp.m_items.push_back({cmd::kDocVdoInfo, "VDO Information..."});
    if (commands.m_bPellionInfo)
        exp.m_items.push_back({cmd::kPellionInfo, "Pellion Information..."});
    exp.m_items.push_back({cmd::kDocDefaults, "De&faults..."});
    return exp;
}

CPopupDef HelpPopup()
{
    return {"&Help", {{cmd::kHelpTopics, "&Help Topics"}, {cmd::kWebPage, "&KSV on the Web"}, {0, ""},
                      {cmd::kAppAbout, "&About Tavix2..."}}};
}

// File Open's entries of the kinds: name and extensions, in the order of the names.
std::map<std::string, std::vector<std::string>> OpenFilterEntries(const CDocumentKinds& kinds)
{
    std::map<std::string, std::vector<std::string>> entries;
    // Kinds that share a File Open name join one entry, with their extensions in table order; a
    // kind without an open-filter name uses its filter name. The map keeps the entries sorted by
    // name.
    for (const CDocumentKind& kind : kinds.All())
        entries[kind.m_pszOpenFilterName ? kind.m_pszOpenFilterName : kind.m_pszFilterName].push_back(
            ExtensionWithoutDot(kind));
    return entries;
}

}  // namespace

// With a kind: File, View, the kind's Export, Window and Help. Without one: File, View, the main
// window's Export with batch and application settings, and Help.
std::vector<CPopupDef> BuildMenu(const CDocumentKind* kind)
{
    std::vector<CPopupDef> menu = FileAndViewPopups(kind != nullptr);
    if (kind) {
        menu.push_back(DocumentExportPopup(kind->m_commands));
        menu.push_back({"&Window", {{cmd::kWindowCascade, "&Cascade"}, {cmd::kWindowTile, "&Tile"},
                                    {cmd::kWindowArrange, "&Arrange Icons"}}});
    } else {
        menu.push_back({"&Export", {{cmd::kExportDst, "&DST File"}, {cmd::kExportText, "&Text File"}, {0, ""},
                                    {cmd::kAppVdoInfo, "VDO Information..."},
                                    {cmd::kPellionInfo, "Pellion Information..."},
                                    {cmd::kBatchFile, "Batch File..."}, {cmd::kAppDefaults, "De&faults..."}}});
    }
    menu.push_back(HelpPopup());
    return menu;
}

CCommandPrompt GetCommandPrompt(int id)
{
    const auto& strings = CommandStrings();
    const auto it = strings.find(id);
    // Unknown ids give an empty prompt and tip; a string without a newline would be all prompt.
    if (it == strings.end())
        return {};
    const std::string& text = it->second;
    const auto lf = text.find('\n');
    if (lf == std::string::npos)
        return {text, ""};
    // Example: kFileOpen gives the prompt "Open an existing data file" and the tip "Open".
    return {text.substr(0, lf), text.substr(lf + 1)};
}

const std::vector<int>& ToolbarButtons()
{
    // 0 puts a separator between the file buttons and About and context help.
    static const std::vector<int> buttons = {cmd::kFileOpen, cmd::kFileSave, cmd::kFileSaveAs, cmd::kFileClose,
                                             0, cmd::kAppAbout, cmd::kContextHelp};
    return buttons;
}

const std::vector<CAcceleratorDef>& Accelerators()
{
    // Fields are Ctrl, Shift, key and command: Shift+F1 is context help and Shift+F6 the previous
    // pane, while plain F1 and F6 are help and the next pane.
    static const std::vector<CAcceleratorDef> table = {
        {true, false, "O", cmd::kFileOpen},  {true, false, "P", cmd::kFilePrint},
        {true, false, "S", cmd::kFileSave},  {false, false, "F1", cmd::kHelp},
        {false, true, "F1", cmd::kContextHelp}, {false, false, "F6", cmd::kNextPane},
        {false, true, "F6", cmd::kPrevPane},
    };
    return table;
}

std::string PatternsInBothCases(const std::vector<std::string>& extensions)
{
    std::string lower;
    std::string upper;
    for (const std::string& ext : extensions) {
        std::string low = ext;
        std::string up = ext;
        // Only ASCII letters change case; digits and other characters stay as they are.
        for (std::size_t i = 0; i < ext.size(); ++i) {
            const char c = ext[i];
            low[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            up[i] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
        // The lower-case list starts without a separator, and each upper-case pattern starts with
        // ";*.", so the two lists join directly. Example: {"c3d", "trc"} gives
        // "*.c3d;*.trc;*.C3D;*.TRC"; no extensions give "".
        lower += (lower.empty() ? "*." : ";*.") + low;
        upper += ";*." + up;
    }
    return lower + upper;
}

std::string OpenDialogFilter(const CDocumentKinds& kinds)
{
    std::string filter;
    // Each entry ends in '|' so the next can follow it directly.
    for (const auto& [name, extensions] : OpenFilterEntries(kinds))
        filter += name + "|" + PatternsInBothCases(extensions) + "|";
    std::vector<std::string> all;
    for (const CDocumentKind& kind : kinds.All())
        all.push_back(ExtensionWithoutDot(kind));
    // "All Files" ends the string with no trailing '|'.
    return filter + "All Supported Files|" + PatternsInBothCases(all) + "|All Files (*.*)|*";
}

int InitialOpenFilterIndex(const CDocumentKinds& kinds)
{
    // Example: kinds under three File Open names fill entries 1 to 3, so "All Supported Files" is
    // entry 4.
    return static_cast<int>(OpenFilterEntries(kinds).size()) + 1;
}
