#pragma once

class CDocumentKinds;

// Registers the opener of every document format this program reads.
void RegisterDocumentKinds(CDocumentKinds& kinds);
