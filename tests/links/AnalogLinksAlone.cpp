// Linked with every object of the analog library and nothing of the C3D one: it builds
// only while the analog formats need no more than the export layer below them.
int main()
{
    return 0;
}
