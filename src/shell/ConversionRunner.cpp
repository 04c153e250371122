/*
 * Carries out conversion mode: open a data file through the kind table, export it, and turn the
 * outcome into an exit status. The exporter is chosen by the application's setting or the output's
 * extension. The batch run uses the same export step.
 */
#include "shell/ConversionRunner.h"

#include "base/CommaList.h"
#include "base/PathFunctions.h"
#include "shell/DocumentKinds.h"
#include "shell/Tavix2App.h"

std::unique_ptr<CConvertibleDoc> OpenConvertibleDoc(CTavix2App& app, const CDocumentKinds& kinds,
                                                    const std::string& path)
{
    return kinds.Open(app, path);
}

CExportResult ExportConvertibleDoc(CTavix2App& app, CConvertibleDoc& doc, const std::string& outputPath)
{
    // A ".c3d" output from a document that cannot write C3D falls through to the DST or text
    // exporter.
    if (doc.CanExportC3d() && EqualsNoCase(GetExtFromPath(outputPath), ".C3D"))
        return doc.ExportC3d(outputPath);
    return app.m_nExportTo == 0 ? doc.ExportDst(outputPath) : doc.ExportText(outputPath);
}

int RunConversion(CTavix2App& app, const CDocumentKinds& kinds, const std::string& dataPath,
                  const std::string& outputPath)
{
    // Both names as the desktop takes them, so the output names its source the same way.
    const std::unique_ptr<CConvertibleDoc> doc = OpenConvertibleDoc(app, kinds, MakeAbsoluteClean(dataPath));
    if (!doc)
        return 1;
    return ExportConvertibleDoc(app, *doc, MakeAbsoluteClean(outputPath)).Done() ? 0 : 1;
}
