#pragma once
#include "base/Ui.h"
#include "shell/DocumentKinds.h"
#include "shell/gui/DesktopServices.h"

#include <memory>
#include <string>
#include <vector>

// The desktop program: the main window with filesToOpen opened (the program ends when
// none of them opens). Returns the exit status.
int RunDesktop(int argc, char** argv, const std::vector<std::string>& filesToOpen, const CDocumentKinds& kinds,
               const CDesktopPorts& ports);

// Message boxes without a main window, for conversion mode; null when no display can
// be opened. The toolkit is shut down again when the Ui is destroyed.
std::unique_ptr<Ui> OpenDesktopUi(int& argc, char** argv);
