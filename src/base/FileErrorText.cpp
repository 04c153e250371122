/*
 * Gives the fixed English message for a file failure cause and maps errno values to causes. The
 * two functions are independent: six causes, including None and EndOfFile, have no message and
 * give an empty string.
 */
#include "base/FileErrorText.h"

#include <cerrno>

std::string GetFileErrorText(FileErrorCause cause)
{
    switch (cause) {
    case FileErrorCause::Generic: return "An unspecified error occurred";
    case FileErrorCause::FileNotFound: return "The file could not be located";
    case FileErrorCause::BadPath: return "All or part of the path is invalid";
    case FileErrorCause::TooManyOpenFiles: return "The permitted number of open files was exceeded";
    case FileErrorCause::AccessDenied: return "The file could not be accessed";
    case FileErrorCause::InvalidFile: return "There was an attempt to use an invalid file handle";
    case FileErrorCause::HardIO: return "There was a hardware error";
    case FileErrorCause::SharingViolation: return "SHARE.EXE was not loaded, or a shared region was locked";
    case FileErrorCause::DiskFull: return "The disk is full";
    default: return {};
    }
}

FileErrorCause FileErrorCauseFromErrno(int error)
{
    switch (error) {
    // Zero maps to None so a caller can pass errno after success without a separate check.
    case 0: return FileErrorCause::None;
    case ENOENT: return FileErrorCause::FileNotFound;
    // Errors about the shape of a path all count as a bad path.
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL: return FileErrorCause::BadPath;
    case EMFILE:
    case ENFILE: return FileErrorCause::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    // Finding a directory where a file was expected is reported as denied access.
    case EISDIR: return FileErrorCause::AccessDenied;
    case EBADF: return FileErrorCause::InvalidFile;
    // ENOTEMPTY maps to RemoveCurrentDir.
    case ENOTEMPTY: return FileErrorCause::RemoveCurrentDir;
    case EMLINK: return FileErrorCause::DirectoryFull;
    case ESPIPE:
    case EOVERFLOW: return FileErrorCause::BadSeek;
    case EIO:
    case ENXIO:
    case ENODEV: return FileErrorCause::HardIO;
    case EBUSY:
    case ETXTBSY: return FileErrorCause::SharingViolation;
    case EDEADLK:
    case ENOLCK: return FileErrorCause::LockViolation;
    case ENOSPC:
    case EDQUOT:
    // A file grown past its allowed size is reported like a full disk.
    case EFBIG: return FileErrorCause::DiskFull;
    // Unknown values become Generic; EndOfFile never comes from this mapping.
    default: return FileErrorCause::Generic;
    }
}
