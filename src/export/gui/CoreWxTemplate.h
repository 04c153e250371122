#pragma once
#include "export/gui/CoreWxDoc.h"
#include "export/gui/DocTreeView.h"
#include "shell/gui/KindDocTemplate.h"

// The wx template of a kind whose document is Doc and whose view is the check-box tree
// view every kind but C3D shows: what the kind's row in the table of document kinds names.
template <class Doc>
inline const CWxTemplateFactory kCoreWxTemplate{
    [](const CDocContext& context) -> wxDocument* {
        return new CCoreWxDoc(context, std::make_unique<Doc>(context.m_app));
    },
    [](const CDocContext& context) -> wxView* { return new CDocTreeView(context.m_frames); },
};
