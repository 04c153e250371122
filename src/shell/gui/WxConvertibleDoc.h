#pragma once
#include "shell/ConvertibleDoc.h"

#include <wx/docview.h>

// A wx document that wraps one core document; the batch run and the document windows
// reach the core document through it.
class CWxConvertibleDoc : public wxDocument {
public:
    virtual CConvertibleDoc& Convertible() = 0;
};
