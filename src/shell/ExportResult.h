#pragma once
#include <cstdint>

// What one export did. Done: the output is complete, with its size, which is 0 for an
// export of nothing. Not done: the user refused to overwrite, the output failed, or the
// export was refused; the exporter has reported why.
class CExportResult {
public:
    static CExportResult Written(uint64_t bytes) { return CExportResult(true, bytes); }
    static CExportResult NotDone() { return CExportResult(false, 0); }

    bool Done() const { return m_bDone; }
    // The size of the file written, or 0 when the export was not done.
    uint64_t Bytes() const { return m_nBytes; }

private:
    CExportResult(bool done, uint64_t bytes) : m_bDone(done), m_nBytes(bytes) {}

    bool m_bDone;
    uint64_t m_nBytes;
};
