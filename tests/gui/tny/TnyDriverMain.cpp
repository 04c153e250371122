#include "driver/Driven.h"

#include "export/gui/CoreWxTemplate.h"
#include "main/DocumentKinds.h"
#include "shell/DocumentKinds.h"
#include "support/tny/TnyFormat.h"

#include <vector>

// The driven program with one kind more than the program has: the made-up TNY kind,
// added by its row with the desktop's template.
int main(int argc, char** argv)
{
    std::vector<CDocumentKind> rows = DocumentKinds().All();
    CDocumentKind tny = TnyKind();
    tny.m_pWxTemplate = &kCoreWxTemplate<CTnyDoc>;
    rows.push_back(tny);
    const CDocumentKinds kinds(rows);
    return RunDriven(argc, argv, kinds);
}
