// Files of bytes for tests that read and write settings files, without Qt.
#pragma once

#include <csignal>
#include <string>
#include <vector>

#include <sys/resource.h>

// Writes Text as it stands (no line-end translation), creating the folders on the way.
void WriteTextFile(const std::string& Path, const std::string& Text);
// The whole file as bytes; empty when it cannot be read.
std::string ReadTextFile(const std::string& Path);

// A fresh, empty folder below the system's temporary folder, removed with everything in it when
// the object ends.
class TTemporaryFolder
{
public:
    TTemporaryFolder();
    ~TTemporaryFolder();
    TTemporaryFolder(const TTemporaryFolder&) = delete;
    TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;

    const std::string& Path() const { return FolderPath; }

private:
    std::string FolderPath;
};

// The names in a folder, sorted, "." and ".." left out.
std::vector<std::string> FileNamesIn(const std::string& Folder);

// While the object lives, a write past Bytes into any file fails with EFBIG, as a write fails on a
// disk that fills up; no signal ends the process for it.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t Bytes);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit FSaved;
    void (*FSavedHandler)(int);
};
