#include "main/DocumentKinds.h"

#include "analog/adc/AdcFormat.h"
#include "analog/bts/BtsFormat.h"
#include "analog/mac/MacFormat.h"
#include "analog/codas/CodFormat.h"
#include "analog/vad/VadFormat.h"
#include "c3d/C3dDoc.h"
#include "shell/DocumentKinds.h"

#ifdef TAVIX2_HAVE_GUI
#include "c3d/gui/C3dWxDoc.h"
#include "export/gui/CoreWxTemplate.h"
#define WX_TEMPLATE(factory) (&(factory))
#else
#define WX_TEMPLATE(factory) nullptr
#endif

// One row per document kind: its document names the opener and, but for C3D, the
// template (kCoreWxTemplate<Doc>).
const CDocumentKinds& DocumentKinds()
{
    static const CDocumentKinds kinds{
        {DocKind::C3d, &OpenDocument<CC3dDoc>, WX_TEMPLATE(kC3dWxTemplate)},
        {DocKind::Adc, &OpenDocument<CAdcDoc>, WX_TEMPLATE(kCoreWxTemplate<CAdcDoc>)},
        {DocKind::Mac, &OpenDocument<CMacDoc>, WX_TEMPLATE(kCoreWxTemplate<CMacDoc>)},
        {DocKind::CodasDat, &OpenDocument<CCodDoc>, WX_TEMPLATE(kCoreWxTemplate<CCodDoc>)},
        {DocKind::CodasWdq, &OpenDocument<CCodWdqDoc>, WX_TEMPLATE(kCoreWxTemplate<CCodWdqDoc>)},
        {DocKind::Bts, &OpenDocument<CBtsDoc>, WX_TEMPLATE(kCoreWxTemplate<CBtsDoc>)},
        {DocKind::Vad, &OpenDocument<CVadDoc>, WX_TEMPLATE(kCoreWxTemplate<CVadDoc>)},
    };
    return kinds;
}
