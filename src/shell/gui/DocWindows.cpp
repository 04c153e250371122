/*
 * Opens and closes the main window's documents. A path is made absolute, its kind is chosen from
 * the table, and the manager opens it with that kind's template. On success the path joins the
 * shared recent-file list, which is reread, updated, saved and refreshed in the menus.
 */
#include "shell/gui/DocWindows.h"

#include "shell/DocumentKinds.h"
#include "shell/MenuTables.h"
#include "shell/RecentMenu.h"
#include "shell/Tavix2App.h"
#include "shell/gui/DocManager.h"
#include "shell/gui/MainFrame.h"
#include "shell/gui/WxConvertibleDoc.h"
#include "shell/gui/WxText.h"

#include <wx/filename.h>

CDocWindows::CDocWindows(const CDocumentKinds& kinds, CTavix2App& app, CTavix2DocManager& manager, CMainFrame& frame)
    : m_kinds(kinds), m_app(app), m_manager(manager), m_frame(frame)
{
}

CWxConvertibleDoc* CDocWindows::OpenFile(const std::string& path)
{
    wxFileName name(PathFromBytes(path));
    // Made absolute so that the recent list and the choice of kind see the full path whatever the
    // current directory is.
    name.MakeAbsolute();
    const std::string fullPath = PathToBytes(name.GetFullPath());
    wxDocument* doc = m_manager.OpenAs(m_kinds.Choose(fullPath), PathFromBytes(fullPath));
    if (!doc)
        return nullptr;
    NoteRecentFile(fullPath);
    return dynamic_cast<CWxConvertibleDoc*>(doc);
}

void CDocWindows::NoteRecentFile(const std::string& path)
{
    // Reread first: another running instance may have added files since we started.
    m_app.LoadRecentFiles();
    AddRecentFile(m_app.m_recentFiles, path, kRecentFileSlots);
    m_app.SaveRecentFiles();
    m_frame.RefreshRecentMenus();
}

CConvertibleDoc* CDocWindows::OpenDocument(const std::string& path)
{
    CWxConvertibleDoc* doc = OpenFile(path);
    return doc ? &doc->Convertible() : nullptr;
}

void CDocWindows::CloseDocument(CConvertibleDoc& doc)
{
    // Matches by the address of the wrapped document and closes only the first match; true closes
    // it even when the document's own close step refuses.
    for (wxDocument* d : m_manager.GetDocumentsVector()) {
        auto* wrapped = dynamic_cast<CWxConvertibleDoc*>(d);
        if (wrapped && &wrapped->Convertible() == &doc) {
            m_manager.CloseDocument(d, true);
            return;
        }
    }
}
