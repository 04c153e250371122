#pragma once
#include <wx/bitmap.h>
#include <wx/icon.h>

namespace tavixmsg {

// TavixMsg's program icon, for its window and its About box.
wxIcon ProgramIcon();
wxBitmap ProgramBitmap();

}  // namespace tavixmsg
