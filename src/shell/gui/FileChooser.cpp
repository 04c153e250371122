#include "shell/gui/FileChooser.h"

#include "shell/FilterExtensions.h"
#include "shell/gui/GtkCalls.h"
#include "shell/gui/WxText.h"

#include <wx/filedlg.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Keeps the name typed in a save dialog in step with the filter the person picks; the
// toolkit's dialog leaves the name alone when the filter changes.
class CNameFollower {
public:
    CNameFollower(wxFileDialog& dialog, std::vector<std::string> extensions)
        : m_dialog(dialog), m_extensions(std::move(extensions))
    {
        m_nHandler = g_signal_connect_data(dialog.GetHandle(), "notify::filter",
                                           reinterpret_cast<GtkCallsGCallback>(&CNameFollower::OnFilter), this,
                                           nullptr, 0);
    }
    // Before the dialog goes, so no change of filter during its end reaches a dialog
    // half destroyed.
    ~CNameFollower() { g_signal_handler_disconnect(m_dialog.GetHandle(), m_nHandler); }
    CNameFollower(const CNameFollower&) = delete;
    CNameFollower& operator=(const CNameFollower&) = delete;

private:
    static void OnFilter(GtkFileChooser* chooser, void* /*property*/, void* data)
    {
        const auto& self = *static_cast<CNameFollower*>(data);
        char* typed = gtk_file_chooser_get_current_name(chooser);
        if (!typed)
            return;
        const std::string name = typed;
        g_free(typed);
        const int index = self.m_dialog.GetFilterIndex();
        if (index < 0)
            return;
        const std::string renamed = NameForPickedFilter(name, self.m_extensions, static_cast<std::size_t>(index));
        if (renamed != name)
            gtk_file_chooser_set_current_name(chooser, renamed.c_str());
    }

    wxFileDialog& m_dialog;
    std::vector<std::string> m_extensions;
    unsigned long m_nHandler = 0;
};

}  // namespace

bool CWxFileChooser::ChooseFile(wxWindow* parent, const CFileRequest& request, CFileChoice& choice)
{
    const std::size_t shown = request.m_nFilterIndex > 0 ? static_cast<std::size_t>(request.m_nFilterIndex) - 1 : 0;
    const std::vector<std::string> extensions = FilterExtensions(request.m_strFilter);
    // A name to save is offered with the extension of the filter shown; the dialog
    // would otherwise add the first filter's.
    const std::string name = request.m_bSave ? OfferedSaveName(request.m_strName, extensions, shown) : request.m_strName;
    const long style = request.m_bSave ? wxFD_SAVE : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    wxFileDialog dialog(parent, wxString::FromUTF8(request.m_strTitle), PathFromBytes(request.m_strDir),
                        PathFromBytes(name), wxString::FromUTF8(request.m_strFilter), style);
    dialog.SetFilterIndex(static_cast<int>(shown));
    std::optional<CNameFollower> follower;
    if (request.m_bSave)
        follower.emplace(dialog, extensions);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    choice.m_strPath = PathToBytes(dialog.GetPath());
    choice.m_nFilterIndex = dialog.GetFilterIndex() + 1;
    return true;
}
