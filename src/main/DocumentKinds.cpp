#include "main/DocumentKinds.h"

#include "c3d/C3dDoc.h"
#include "shell/DocumentKinds.h"

// Each format registers its opener here, one line per document kind.
void RegisterDocumentKinds(CDocumentKinds& kinds)
{
    kinds.Register(DocKind::C3d, &OpenC3dDoc);
}
