#pragma once
#include "shell/ConvertibleDoc.h"

#include <wx/docview.h>

class CTavix2App;

// A wx document that wraps one core document; the batch run and the document windows
// reach the core document through it. It answers Defaults for every kind.
class CWxConvertibleDoc : public wxDocument {
public:
    explicit CWxConvertibleDoc(CTavix2App& app);

    virtual CConvertibleDoc& Convertible() = 0;

protected:
    // The document's frame, parent of its dialogs.
    wxWindow* Frame() const;

private:
    void OnDefaults(wxCommandEvent&);

    CTavix2App& m_app;
};
