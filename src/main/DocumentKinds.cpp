/*
 * Builds the program's table of document kinds once, as a function-local static, and returns it on
 * every call. Each row gives a kind's filter name, extension, help page, command flags, opener and
 * wx template. The opener is OpenDocument instantiated for that kind's document class. The
 * template is the generic core template for every kind except C3D, which has its own. In a build
 * without the GUI, every template pointer is null, so this file needs no wx headers. The C3D row
 * is the only one marked as the fallback. The C3D and the two CODAS rows have an open-dialog
 * filter name that differs from their save filter name.
 */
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
// With the GUI, the row stores the address of the template variable.
#define WX_TEMPLATE(factory) (&(factory))
#else
// Without the GUI, every row stores a null template.
#define WX_TEMPLATE(factory) nullptr
#endif

// One row per document kind; its document names the opener and, but for C3D, the
// template (kCoreWxTemplate<Doc>). The order is that of "All Supported Files".
const CDocumentKinds& DocumentKinds()
{
    // The static is built on the first call and shared by every later call.
    static const CDocumentKinds kinds{
        {.m_pszFilterName = "ADC Files (*.adc)",
         .m_pszExtension = ".ADC",
         .m_pszHelpPage = "adc.html",
         .m_pOpener = &OpenDocument<CAdcDoc>,
         .m_pWxTemplate = WX_TEMPLATE(kCoreWxTemplate<CAdcDoc>)},
        {.m_pszFilterName = "MAC Files (*.ana)",
         .m_pszExtension = ".ANA",
         .m_pszHelpPage = "mac.html",
         .m_commands = {.m_bPellionInfo = true},
         .m_pOpener = &OpenDocument<CMacDoc>,
         .m_pWxTemplate = WX_TEMPLATE(kCoreWxTemplate<CMacDoc>)},
        {.m_pszFilterName = "C3d Files (*.c3d)",
         .m_pszExtension = ".C3D",
         .m_pszHelpPage = "c3d.html",
         .m_pszOpenFilterName = "AMASS Files (*.c3d)",
         .m_commands = {.m_bVdoInfo = true, .m_bPellionInfo = true},
         .m_bFallback = true,
         .m_pOpener = &OpenDocument<CC3dDoc>,
         .m_pWxTemplate = WX_TEMPLATE(kC3dWxTemplate)},
        {.m_pszFilterName = "VAD Files (*.vad)",
         .m_pszExtension = ".VAD",
         .m_pszHelpPage = "vad.html",
         .m_pOpener = &OpenDocument<CVadDoc>,
         .m_pWxTemplate = WX_TEMPLATE(kCoreWxTemplate<CVadDoc>)},
        {.m_pszFilterName = "CODAS Files (*.dat)",
         .m_pszExtension = ".dat",
         .m_pszHelpPage = "codas.html",
         .m_pszOpenFilterName = "CODAS Files (*.dat,*.wdq)",
         .m_commands = {.m_bPellionInfo = true},
         .m_pOpener = &OpenDocument<CCodDoc>,
         .m_pWxTemplate = WX_TEMPLATE(kCoreWxTemplate<CCodDoc>)},
        {.m_pszFilterName = "CODAS Files (*.wdq)",
         .m_pszExtension = ".wdq",
         .m_pszHelpPage = "codas.html",
         .m_pszOpenFilterName = "CODAS Files (*.dat,*.wdq)",
         .m_commands = {.m_bPellionInfo = true},
         .m_pOpener = &OpenDocument<CCodWdqDoc>,
         .m_pWxTemplate = WX_TEMPLATE(kCoreWxTemplate<CCodWdqDoc>)},
        {.m_pszFilterName = "BTS Files (*.emg)",
         .m_pszExtension = ".emg",
         .m_pszHelpPage = "bts.html",
         .m_pOpener = &OpenDocument<CBtsDoc>,
         .m_pWxTemplate = WX_TEMPLATE(kCoreWxTemplate<CBtsDoc>)},
    };
    return kinds;
}
