#include "shell/gui/FileChooser.h"

#include "shell/gui/WxText.h"

#include <wx/filedlg.h>

bool CWxFileChooser::ChooseFile(wxWindow* parent, const CFileRequest& request, CFileChoice& choice)
{
    const long style = request.m_bSave ? wxFD_SAVE : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    wxFileDialog dialog(parent, wxString::FromUTF8(request.m_strTitle), PathFromBytes(request.m_strDir),
                        PathFromBytes(request.m_strName), wxString::FromUTF8(request.m_strFilter), style);
    dialog.SetFilterIndex(request.m_nFilterIndex - 1);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    choice.m_strPath = PathToBytes(dialog.GetPath());
    choice.m_nFilterIndex = dialog.GetFilterIndex() + 1;
    return true;
}
