#include <cstdio>

int main()
{
    std::puts("usage: tavix2 [FILE] | DATA,OUTPUT | --convert DATA OUTPUT");
    return 2;
}
