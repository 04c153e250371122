#include "main/DesktopHandOver.h"
#include "main/Program.h"

int main(int argc, char** argv)
{
#ifdef TAVIX2_DESKTOP_PROGRAM
    HandOverToDesktop(TAVIX2_DESKTOP_PROGRAM, argc, argv);
#endif
    return RunTavix2(argc, argv, nullptr);
}
