#include "main/Program.h"

// The desktop program: the whole program with the GUI, started by tavix2 for the modes
// that show windows.
int main(int argc, char** argv)
{
    return RunTavix2(argc, argv, nullptr);
}
