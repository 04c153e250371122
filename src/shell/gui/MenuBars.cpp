/*
 * Builds wx menu bars from the menu tables and keeps the File menu's recent-file entries up to
 * date. CreateMenuBarFor turns each popup definition into a wxMenu and gives every item its
 * command's status-bar prompt. It then calls UpdateRecentItems with no files, so a new bar starts
 * with the disabled placeholder. UpdateRecentItems removes every recent-slot item and inserts the
 * new ones where the first of them stood.
 */
#include "shell/gui/MenuBars.h"

#include "shell/MenuTables.h"
#include "shell/RecentMenu.h"
#include "shell/gui/WxText.h"

#include <wx/menu.h>

namespace {

bool IsCheckItem(int id)
{
    // These four commands get check items, and every other id gets a plain item.
    return id == cmd::kExportDst || id == cmd::kExportText || id == cmd::kViewToolbar || id == cmd::kViewStatusBar;
}

wxMenu* CreatePopup(const CPopupDef& popup)
{
    auto* menu = new wxMenu;
    for (const CMenuItemDef& item : popup.m_items) {
        // An id of 0 in the tables marks a separator.
        if (item.m_nId == 0) {
            menu->AppendSeparator();
            continue;
        }
        const wxString text = wxString::FromUTF8(item.m_strText);
        const wxString prompt = wxString::FromUTF8(GetCommandPrompt(item.m_nId).m_strPrompt);
        if (IsCheckItem(item.m_nId))
            menu->AppendCheckItem(WxId(item.m_nId), text, prompt);
        else
            menu->Append(WxId(item.m_nId), text, prompt);
    }
    return menu;
}

}  // namespace

wxMenuBar* CreateMenuBarFor(const CDocumentKind* kind)
{
    auto* bar = new wxMenuBar;
    for (const CPopupDef& popup : BuildMenu(kind))
        bar->Append(CreatePopup(popup), wxString::FromUTF8(popup.m_strTitle));
    // With an empty list the bar gets only the disabled placeholder in the first recent slot,
    // which later updates find and replace.
    UpdateRecentItems(*bar, {});
    return bar;
}

void UpdateRecentItems(wxMenuBar& bar, const std::vector<std::string>& files)
{
    wxMenu* file = bar.GetMenu(0);
    // The index of the first recent slot found in the File menu; it stays -1 when the menu holds
    // none.
    int position = -1;
    for (int id = WxId(cmd::kRecentFile); id < WxId(cmd::kRecentFile) + kRecentFileSlots; ++id) {
        size_t at = 0;
        if (wxMenuItem* item = file->FindChildItem(id, &at)) {
            if (position < 0)
                position = static_cast<int>(at);
            file->Destroy(item);
        }
    }
    // A File menu without any recent slot, neither entries nor the placeholder, has no place for
    // them and is left unchanged.
    if (position < 0)
        return;
    // At most kRecentFileSlots files are shown; with 3 files, ids WxId(kRecentFile)+0, +1 and +2
    // go at position, position+1 and position+2.
    const std::size_t count = std::min<std::size_t>(files.size(), kRecentFileSlots);
    for (std::size_t i = 0; i < count; ++i)
        file->Insert(static_cast<size_t>(position) + i, WxId(cmd::kRecentFile) + static_cast<int>(i),
                     FromBytes(RecentFileMenuText(i, files[i])), "Open this document");
    // The placeholder takes the first slot id, so the next update finds and removes it like any
    // entry.
    if (count == 0)
        file->Insert(static_cast<size_t>(position), WxId(cmd::kRecentFile), "Recent File")->Enable(false);
}
