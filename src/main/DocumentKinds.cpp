#include "main/DocumentKinds.h"

#include "shell/DocumentKinds.h"

// Each format registers its opener here, one line per document kind.
void RegisterDocumentKinds(CDocumentKinds& /*kinds*/)
{
}
