#pragma once
#include "shell/ConvertibleDoc.h"

#include <memory>
#include <string>

class CTavix2App;
class CDocumentKinds;

// Opens the data file with the document kind its extension chooses (C3D when none
// matches). Null when it did not open; a kind without a registered opener is reported
// (box and log) here, every other failure by the document's open step.
std::unique_ptr<CConvertibleDoc> OpenConvertibleDoc(CTavix2App& app, const CDocumentKinds& kinds,
                                                    const std::string& path);

// Calls the exporter m_nExportTo chooses (0 DST, else text); a document that writes C3D
// files does so instead for an output whose extension is ".C3D" in any case. Returns the
// exporter's result (a failure is reported by the exporter).
CExportResult ExportConvertibleDoc(CTavix2App& app, CConvertibleDoc& doc, const std::string& outputPath);

// Conversion mode: both paths made absolute and lexically clean, open, export, and the
// exit status: 0 when the export was done (an empty output included), 1 when the data
// file did not open or the export was refused or failed.
int RunConversion(CTavix2App& app, const CDocumentKinds& kinds, const std::string& dataPath,
                  const std::string& outputPath);
