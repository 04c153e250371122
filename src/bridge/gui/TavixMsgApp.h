#pragma once

namespace tavixmsg {

// Shows the TavixMsg window until it is closed. Without a display there is nothing to
// show and it returns at once. The exit status, 0.
int RunTavixMsgWindow(char* argv0);

}  // namespace tavixmsg
