/*
 * Checks that each FileErrorCause value has its message, empty where it has none, and that errno
 * codes map onto those causes, with several codes sharing one cause.
 */
#include "base/FileErrorText.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(FileErrorText, EveryCauseHasItsText)
{
    // Indexed by cause value from 0 to 14; the empty entries are values with no text.
    const char* texts[] = {
        "",
        "An unspecified error occurred",
        "The file could not be located",
        "All or part of the path is invalid",
        "The permitted number of open files was exceeded",
        "The file could not be accessed",
        "There was an attempt to use an invalid file handle",
        "",
        "",
        "",
        "There was a hardware error",
        "SHARE.EXE was not loaded, or a shared region was locked",
        "",
        "The disk is full",
        "",
    };
    for (int cause = 0; cause <= 14; ++cause)
        EXPECT_EQ(GetFileErrorText(static_cast<FileErrorCause>(cause)), texts[cause]) << cause;
    // A value outside the enumerators also gives empty text.
    EXPECT_EQ(GetFileErrorText(static_cast<FileErrorCause>(99)), "");
}

TEST(FileErrorText, ErrnoMapsToCause)
{
    struct Case {
        int error;
        FileErrorCause cause;
    };
    // ENOTDIR and ENAMETOOLONG share BadPath, EACCES, EROFS and EISDIR share AccessDenied, and
    // ENOSPC and EDQUOT share DiskFull; EAGAIN falls to Generic.
    const Case cases[] = {
        {0, FileErrorCause::None},
        {ENOENT, FileErrorCause::FileNotFound},
        {ENOTDIR, FileErrorCause::BadPath},
        {ENAMETOOLONG, FileErrorCause::BadPath},
        {EMFILE, FileErrorCause::TooManyOpenFiles},
        {EACCES, FileErrorCause::AccessDenied},
        {EROFS, FileErrorCause::AccessDenied},
        {EISDIR, FileErrorCause::AccessDenied},
        {EBADF, FileErrorCause::InvalidFile},
        {EIO, FileErrorCause::HardIO},
        {ETXTBSY, FileErrorCause::SharingViolation},
        {ENOSPC, FileErrorCause::DiskFull},
        {EDQUOT, FileErrorCause::DiskFull},
        {EAGAIN, FileErrorCause::Generic},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileErrorCauseFromErrno(c.error), c.cause) << c.error;
}
