#include "WholeFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// As many links as the system itself follows before it gives up with ELOOP.
constexpr int MostLinksFollowed = 40;
// Room left in a file name for the new file's prefix and suffix.
constexpr std::size_t LongestNameKept = 200;

std::string FolderOf(const std::string& Path)
{
    const std::size_t Slash = Path.rfind('/');
    if (Slash == std::string::npos)
        return ".";
    return Slash == 0 ? "/" : Path.substr(0, Slash);
}

std::string NameOf(const std::string& Path)
{
    const std::size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

// The path a chain of symbolic links at Path ends in; the file there need not exist.
std::string FollowLinks(std::string Path, int& Error)
{
    for (int Followed = 0; Followed < MostLinksFollowed; ++Followed)
    {
        struct stat Status;
        if (::lstat(Path.c_str(), &Status) != 0 || !S_ISLNK(Status.st_mode))
            return Path;
        std::string Target(static_cast<std::size_t>(Status.st_size > 0 ? Status.st_size : 4096) + 1, '\0');
        const ssize_t Length = ::readlink(Path.c_str(), Target.data(), Target.size());
        if (Length < 0)
        {
            Error = errno;
            return Path;
        }
        Target.resize(static_cast<std::size_t>(Length));
        Path = Target.front() == '/' ? Target : FolderOf(Path) + "/" + Target;
    }
    Error = ELOOP;
    return Path;
}

// Writes all of Size bytes; the system's error when it cannot.
int WriteAll(int Handle, const char* Data, std::size_t Size)
{
    while (Size > 0)
    {
        const ssize_t Done = ::write(Handle, Data, Size);
        if (Done < 0)
        {
            if (errno == EINTR)
                continue;
            return errno;
        }
        Data += Done;
        Size -= static_cast<std::size_t>(Done);
    }
    return 0;
}
} // namespace

std::optional<std::string> ReadWholeFile(const std::string& Path)
{
    const int Handle = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Handle < 0)
        return std::nullopt;
    std::string Bytes;
    char Block[65536];
    for (;;)
    {
        const ssize_t Done = ::read(Handle, Block, sizeof Block);
        if (Done == 0)
            break;
        if (Done < 0)
        {
            if (errno == EINTR)
                continue;
            ::close(Handle);
            return std::nullopt;
        }
        Bytes.append(Block, static_cast<std::size_t>(Done));
    }
    ::close(Handle);
    return Bytes;
}

TFileReplacement::TFileReplacement(const std::string& Path)
{
    FTarget = FollowLinks(Path, FError);
    if (FError)
        return;

    struct stat Old;
    const bool Exists = ::stat(FTarget.c_str(), &Old) == 0;
    if (Exists && S_ISDIR(Old.st_mode))
    {
        Fail(EISDIR);
        return;
    }
    if (Exists && !S_ISREG(Old.st_mode))
    {
        FHandle = ::open(FTarget.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (FHandle < 0)
            Fail(errno);
        return;
    }
    // A file the user may not write stays as it is, although its folder would let it be replaced.
    if (Exists && ::access(FTarget.c_str(), W_OK) != 0)
    {
        Fail(errno);
        return;
    }

    const std::string Prefix = FolderOf(FTarget) + "/." + NameOf(FTarget).substr(0, LongestNameKept) + ".new-" +
                               std::to_string(::getpid()) + "-";
    static unsigned Made = 0;
    do
    {
        FNewFile = Prefix + std::to_string(++Made);
        // The mask of the process applies to a new file, as to any file the program creates.
        FHandle = ::open(FNewFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (FHandle < 0 && errno == EEXIST);
    if (FHandle < 0)
    {
        Fail(errno);
        FNewFile.clear();
        return;
    }
    if (Exists && ::fchmod(FHandle, Old.st_mode & 07777) != 0)
        Fail(errno);
}

TFileReplacement::~TFileReplacement()
{
    Discard();
}

void TFileReplacement::Write(const char* Data, std::size_t Size)
{
    if (FError == 0 && FHandle >= 0)
        if (const int Error = WriteAll(FHandle, Data, Size))
            Fail(Error);
}

bool TFileReplacement::Commit()
{
    if (FError != 0 || FHandle < 0)
    {
        Discard();
        return false;
    }
    // The bytes reach the disk before the name moves, so a crash leaves the old file or the new one.
    if (!FNewFile.empty() && ::fsync(FHandle) != 0)
        Fail(errno);
    const int Handle = FHandle;
    FHandle = -1;
    if (::close(Handle) != 0 && FError == 0)
        Fail(errno);
    if (FError == 0 && !FNewFile.empty() && ::rename(FNewFile.c_str(), FTarget.c_str()) != 0)
        Fail(errno);
    if (FError != 0)
    {
        Discard();
        return false;
    }
    FNewFile.clear();
    return true;
}

UnicodeString TFileReplacement::Reason() const
{
    return UnicodeString::FromUtf8(std::strerror(FError));
}

void TFileReplacement::Fail(int Error)
{
    if (FError == 0)
        FError = Error;
}

void TFileReplacement::Discard()
{
    if (FHandle >= 0)
        ::close(FHandle);
    FHandle = -1;
    if (!FNewFile.empty())
        ::unlink(FNewFile.c_str());
    FNewFile.clear();
}
