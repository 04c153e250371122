#pragma once
#include <string>

// Why a file operation failed, numbered as the readers' error messages expect.
enum class FileErrorCause {
    None = 0,
    Generic = 1,
    FileNotFound = 2,
    BadPath = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidFile = 6,
    RemoveCurrentDir = 7,
    DirectoryFull = 8,
    BadSeek = 9,
    HardIO = 10,
    SharingViolation = 11,
    LockViolation = 12,
    DiskFull = 13,
    EndOfFile = 14,
};

// The fixed English sentence for a cause; empty for causes that have none.
std::string GetFileErrorText(FileErrorCause cause);
// The cause an errno value stands for (0 gives None, unknown values Generic).
FileErrorCause FileErrorCauseFromErrno(int error);
