#pragma once
#include <string>

class CConvertibleDoc;

// Documents in their windows, for the batch run of the desktop program.

// The document already open for path, else the file opened in a new window as File Open
// does; null when it did not open (reported by its open step).
CConvertibleDoc* OpenDocumentWindow(const std::string& path);
// Closes the window of the wx document wrapping doc; nothing when there is none.
void CloseDocumentWindow(CConvertibleDoc& doc);
