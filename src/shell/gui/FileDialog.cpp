/*
 * Converts between the program's filter numbers, counted from 1, and the dialog's, counted from 0,
 * around one modal run.
 */
#include "shell/gui/FileDialog.h"

#include "shell/gui/WxText.h"

#include <wx/filedlg.h>

bool RunFileDialog(wxFileDialog& dialog, std::string& path, int& filterIndex)
{
    dialog.SetFilterIndex(filterIndex - 1);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = PathToBytes(dialog.GetPath());
    filterIndex = dialog.GetFilterIndex() + 1;
    return true;
}
