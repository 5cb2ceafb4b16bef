// Files the user keeps, read and replaced whole.
#pragma once

#include "UnicodeString.h"

#include <cstddef>
#include <optional>
#include <string>

// The bytes of the file at Path; nothing when it cannot be opened or read to its end.
std::optional<std::string> ReadWholeFile(const std::string& Path);

// Replaces the file at Path only whole: the bytes go into a new file in the same folder, which takes
// Path's name once all of them have reached the disk. Until then, and after any failure, the old file
// stands as it was, and a new file left unfinished is removed. The file keeps the permission bits of
// the file it replaces (a new one gets those the process's mask allows); a symbolic link at Path stays
// a link, and the file it leads to is replaced. A device or a pipe at Path holds no file to keep: it
// is written into directly.
//
// The first failure is kept and every later step does nothing, so a long run of writes needs no test
// after each: Commit tells whether the whole file took the name.
class TFileReplacement
{
public:
    explicit TFileReplacement(const std::string& Path);
    ~TFileReplacement();
    TFileReplacement(const TFileReplacement&) = delete;
    TFileReplacement& operator=(const TFileReplacement&) = delete;

    // False when the new file could not be made beside the target: Reason() tells why.
    bool IsOpen() const { return FHandle >= 0; }
    void Write(const char* Data, std::size_t Size);
    void Write(const std::string& Bytes) { Write(Bytes.data(), Bytes.size()); }
    // Flushes the new file to the disk and gives it the target's name.
    bool Commit();
    // The system's reason for the first failure ("No space left on device").
    UnicodeString Reason() const;

private:
    void Fail(int Error);
    void Discard();

    std::string FTarget;
    // Empty when the target is written into directly.
    std::string FNewFile;
    int FHandle = -1;
    int FError = 0;
};
