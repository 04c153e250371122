#include "main/DesktopHandOver.h"
#include "main/Program.h"
#include "shell/EscapedError.h"

#include <iostream>

int main(int argc, char** argv)
{
#ifdef TAVIX2_DESKTOP_PROGRAM
    HandOverToDesktop(TAVIX2_DESKTOP_PROGRAM, argc, argv);
#endif
    // The modes report their own failures; this catches what escapes before or after them.
    try {
        return RunTavix2(argc, argv, nullptr);
    } catch (...) {
        std::cerr << "tavix2: ERROR in " << kEscapedErrorPlace << " : " << EscapedErrorText() << '\n';
        return 1;
    }
}
