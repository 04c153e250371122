#pragma once
#include "c3d/C3dDoc.h"
#include "export/gui/CoreWxDoc.h"
#include "shell/gui/KindDocTemplate.h"

// The wx document of one C3D file: the document of every kind, and VDO Information.
class CC3dWxDoc : public CCoreWxDoc {
public:
    explicit CC3dWxDoc(const CDocContext& context);

    CC3dDoc& Doc() { return static_cast<CC3dDoc&>(Core()); }

private:
    void OnVdoInformation(wxCommandEvent&);
};

// The C3D document and its tree view with printing, for the C3D template.
extern const CWxTemplateFactory kC3dWxTemplate;
