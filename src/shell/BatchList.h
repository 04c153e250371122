#pragma once
#include <cstddef>
#include <string>

#include <vector>

// The rows of a batch file, one entry per row in each array, kept as read: the texts
// are trimmed and the frames parsed only when a row runs.
struct CBatchList {
    std::vector<std::string> m_arrInput;
    std::vector<std::string> m_arrOutput;      // field 2, or the input's name with ".txt"
    std::vector<std::string> m_arrStartFrame;  // field 3, or "-1"
    std::vector<std::string> m_arrEndFrame;    // field 4, or "-1"

    std::size_t GetCount() const { return m_arrInput.size(); }
    void ClearLists();
    // Adds the row of one line whose line end is already removed; an empty line adds
    // nothing. True when a row was added.
    bool AddLine(const std::string& line);
    // Why row i cannot run ("holds a NUL byte": no file name can hold one; "has no data
    // file": its input is empty or blank), or null when it can.
    const char* RowFault(std::size_t i) const;
};

// The output of a row without one: the input's file title with ".txt", after the
// input's directory when the input is an absolute path (a relative output lands in the
// input's directory anyway).
std::string DefaultBatchOutput(const std::string& input);

// Empties the list and reads every row of a batch file; lines may end in LF or CR LF.
// False when the file does not open (or is not a regular file).
bool ReadBatchFile(const std::string& path, CBatchList& list);
