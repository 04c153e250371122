#include "main/Program.h"

int main(int argc, char** argv)
{
    return RunTavix2(argc, argv, nullptr);
}
