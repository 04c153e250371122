/*
 * Makes the program's icon and bitmap from the same included XPM image.
 */
#include "bridge/gui/Icons.h"

#include "../../../res/icons/tavixmsg.xpm"

namespace tavixmsg {

wxIcon ProgramIcon()
{
    return wxIcon(tavixmsg_xpm);
}

wxBitmap ProgramBitmap()
{
    return wxBitmap(tavixmsg_xpm);
}

}  // namespace tavixmsg
