/*
 * Builds the program's icon and toolbar pictures from XPM data compiled into the program, so no
 * image file is read at run time.
 */
#include "shell/gui/Icons.h"

#include "shell/MenuTables.h"

#include "../../../res/icons/checkboxes.xpm"
#include "../../../res/icons/tavix2.xpm"
#include "../../../res/icons/tb_about.xpm"
#include "../../../res/icons/tb_close.xpm"
#include "../../../res/icons/tb_help.xpm"
#include "../../../res/icons/tb_open.xpm"
#include "../../../res/icons/tb_save.xpm"
#include "../../../res/icons/tb_saveas.xpm"

wxIcon ProgramIcon()
{
    return wxIcon(tavix2_xpm);
}

wxBitmap ProgramIcon32()
{
    // The same picture as the icon, returned as a bitmap.
    return wxBitmap(tavix2_xpm);
}

wxBitmap ToolbarBitmap(int commandId)
{
    switch (commandId) {
    case cmd::kFileOpen: return wxBitmap(tb_open_xpm);
    case cmd::kFileSave: return wxBitmap(tb_save_xpm);
    case cmd::kFileSaveAs: return wxBitmap(tb_saveas_xpm);
    case cmd::kFileClose: return wxBitmap(tb_close_xpm);
    case cmd::kAppAbout: return wxBitmap(tb_about_xpm);
    case cmd::kContextHelp: return wxBitmap(tb_help_xpm);
    // Any other command id gets an empty, invalid bitmap.
    default: return wxBitmap();
    }
}

wxBitmap CheckBoxStrip()
{
    return wxBitmap(checkboxes_xpm);
}
