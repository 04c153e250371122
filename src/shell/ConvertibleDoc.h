#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CTavix2App;

// What conversion mode and the batch run need of an opened document, whatever its
// format. Every exporter returns the size of the file it wrote, or 0 when the user
// refused to overwrite, the output failed, or the export was refused; it reports its
// own failures.
class CConvertibleDoc {
public:
    virtual ~CConvertibleDoc() = default;

    virtual uint64_t ExportDst(const std::string& outputPath) = 0;
    virtual uint64_t ExportText(const std::string& outputPath) = 0;
    // Only the VAD document writes C3D files.
    virtual bool CanExportC3d() const { return false; }
    virtual uint64_t ExportC3d(const std::string& /*outputPath*/) { return 0; }

    // The files the open read, the data file first; no export writes over one of them.
    virtual std::vector<std::string> FilesRead() const = 0;

    // Export range, inclusive; the batch run narrows it.
    virtual uint32_t GetFirstFrame() const = 0;
    virtual uint32_t GetLastFrame() const = 0;
    virtual void SetExportRange(uint32_t first, uint32_t last) = 0;

    // Defaults: the open file's group names join its format's selection defaults before
    // the options sheet opens; the second hook runs after the sheet's OK.
    virtual void AddGroupsToDefaults() = 0;
    virtual void OnDefaultsAccepted() {}
};

// Opens a data file as a document of one kind; null when it did not open (the open
// step has reported why).
using DocOpener = std::unique_ptr<CConvertibleDoc> (*)(CTavix2App& app, const std::string& path);
