#pragma once

class CDocumentKinds;

// The program's table of document kinds: every format it reads, with its opener and,
// in the desktop build, its wx template.
const CDocumentKinds& DocumentKinds();
