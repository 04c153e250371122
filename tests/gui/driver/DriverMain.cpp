#include "Driven.h"

#include "main/DocumentKinds.h"

// The driven program: the shipped program's code with the script driver around it.
int main(int argc, char** argv)
{
    return RunDriven(argc, argv, DocumentKinds());
}
