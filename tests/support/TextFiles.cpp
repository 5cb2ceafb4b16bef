/*
 * Provides byte-level file helpers for settings tests. They write and read whole files, create a
 * throwaway folder that is removed with its contents, list a folder's names in sorted order, and
 * cap file size. While a TFileSizeLimit lives, writes past the cap fail instead of ending the
 * process.
 */
#include "TextFiles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

void WriteTextFile(const std::string& Path, const std::string& Text)
{
    std::filesystem::create_directories(std::filesystem::path(Path).parent_path());
    // Opening in binary avoids line-end translation. The temporary stream flushes and closes at
    // the end of this statement.
    std::ofstream(Path, std::ios::binary) << Text;
}

std::string ReadTextFile(const std::string& Path)
{
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

TTemporaryFolder::TTemporaryFolder()
    : FolderPath((std::filesystem::temp_directory_path() / "tellvarion-test-XXXXXX").string())
{
    // mkdtemp replaces the trailing XXXXXX in place, so FolderPath ends up holding the folder that
    // was actually created.
    if (!mkdtemp(FolderPath.data()))
        throw std::runtime_error("cannot create a temporary folder");
}

TTemporaryFolder::~TTemporaryFolder()
{
    std::error_code Ignored;
    // The error_code overload keeps the destructor from throwing.
    std::filesystem::remove_all(FolderPath, Ignored);
}

std::vector<std::string> FileNamesIn(const std::string& Folder)
{
    std::vector<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder))
        Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    return Names;
}

// SIGXFSZ is ignored before the cap is set, so an oversized write returns EFBIG instead of killing
// the process.
TFileSizeLimit::TFileSizeLimit(rlim_t Bytes) : FSavedHandler(std::signal(SIGXFSZ, SIG_IGN))
{
    getrlimit(RLIMIT_FSIZE, &FSaved);
    // Only the soft limit changes. The saved hard limit is kept.
    const rlimit Limit{Bytes, FSaved.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &Limit) != 0)
        throw std::runtime_error("cannot limit the file size");
}

TFileSizeLimit::~TFileSizeLimit()
{
    // The saved limit and the saved signal handler are both put back.
    setrlimit(RLIMIT_FSIZE, &FSaved);
    std::signal(SIGXFSZ, FSavedHandler);
}
