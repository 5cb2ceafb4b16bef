// Files of bytes for tests that read and write settings files, without Qt.
#pragma once

#include <string>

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
