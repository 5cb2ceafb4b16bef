// Files read and replaced whole: a failed replacement leaves the old file as it was and nothing
// beside it; a good one keeps the permission bits and a symbolic link; a file that cannot be read
// reads as nothing.
#include "PrintTo.h"
#include "TextFiles.h"
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace
{
class WholeFileTest : public ::testing::Test
{
protected:
    // Replaces the file at Path with Bytes; the failure's reason, or "" when the file took the name.
    static std::string Replace(const std::string& Path, const std::string& Bytes)
    {
        TFileReplacement File(Path);
        File.Write(Bytes);
        return File.Commit() ? std::string() : File.Reason().ToUtf8();
    }

    static mode_t PermissionBits(const std::string& Path)
    {
        struct stat Status;
        stat(Path.c_str(), &Status);
        return Status.st_mode & 07777;
    }

    TTemporaryFolder Folder;
    const std::string Path = Folder.Path() + "/kept.txt";
    const std::string OldBytes = std::string(5000, 'o');
};

TEST_F(WholeFileTest, FailedWriteKeepsTheOldFileAndLeavesNothingBeside)
{
    WriteTextFile(Path, OldBytes);
    {
        const TFileSizeLimit DiskFillsUp(4096);
        EXPECT_EQ(Replace(Path, std::string(10000, 'n')), "File too large");
    }
    EXPECT_EQ(ReadTextFile(Path), OldBytes);
    EXPECT_EQ(FileNamesIn(Folder.Path()), std::vector<std::string>{"kept.txt"});
}

TEST_F(WholeFileTest, FailedFirstWriteLeavesNoFile)
{
    {
        const TFileSizeLimit DiskFillsUp(4096);
        EXPECT_EQ(Replace(Path, std::string(10000, 'n')), "File too large");
    }
    EXPECT_TRUE(FileNamesIn(Folder.Path()).empty());
}

TEST_F(WholeFileTest, ReplacementIsNotSeenUntilCommitted)
{
    WriteTextFile(Path, OldBytes);
    {
        TFileReplacement File(Path);
        File.Write(std::string("new"));
        EXPECT_EQ(ReadTextFile(Path), OldBytes);
        // Dropped without a commit, as when the writing stops half way.
    }
    EXPECT_EQ(ReadTextFile(Path), OldBytes);
    EXPECT_EQ(FileNamesIn(Folder.Path()), std::vector<std::string>{"kept.txt"});
}

TEST_F(WholeFileTest, GoodReplacementKeepsThePermissionBits)
{
    WriteTextFile(Path, OldBytes);
    chmod(Path.c_str(), 0604);
    EXPECT_EQ(Replace(Path, "new"), "");
    EXPECT_EQ(ReadTextFile(Path), "new");
    EXPECT_EQ(PermissionBits(Path), 0604u);
}

TEST_F(WholeFileTest, NewFileGetsWhatTheMaskAllows)
{
    const mode_t Mask = umask(027);
    EXPECT_EQ(Replace(Path, "new"), "");
    umask(Mask);
    EXPECT_EQ(PermissionBits(Path), 0640u);
}

TEST_F(WholeFileTest, SymbolicLinkStaysALinkToTheReplacedFile)
{
    // A relative link, through a second link, to a file in another folder.
    const std::string Real = Folder.Path() + "/real/kept.txt";
    WriteTextFile(Real, OldBytes);
    std::filesystem::create_symlink("real/kept.txt", Folder.Path() + "/middle");
    std::filesystem::create_symlink(Folder.Path() + "/middle", Path);
    EXPECT_EQ(Replace(Path, "new"), "");
    EXPECT_TRUE(std::filesystem::is_symlink(Path));
    EXPECT_TRUE(std::filesystem::is_symlink(Folder.Path() + "/middle"));
    EXPECT_EQ(ReadTextFile(Real), "new");
    EXPECT_EQ(FileNamesIn(Folder.Path() + "/real"), std::vector<std::string>{"kept.txt"});
}

TEST_F(WholeFileTest, LinkToAMissingFileMakesThatFile)
{
    std::filesystem::create_directories(Folder.Path() + "/real");
    std::filesystem::create_symlink("real/new.txt", Path);
    EXPECT_EQ(Replace(Path, "new"), "");
    EXPECT_TRUE(std::filesystem::is_symlink(Path));
    EXPECT_EQ(ReadTextFile(Folder.Path() + "/real/new.txt"), "new");
}

TEST_F(WholeFileTest, FolderAtThePathIsRefused)
{
    std::filesystem::create_directories(Path);
    EXPECT_EQ(Replace(Path, "new"), "Is a directory");
    EXPECT_TRUE(std::filesystem::is_directory(Path));
    EXPECT_EQ(FileNamesIn(Folder.Path()), std::vector<std::string>{"kept.txt"});
}

TEST_F(WholeFileTest, MissingFolderIsRefused)
{
    EXPECT_EQ(Replace(Folder.Path() + "/none/kept.txt", "new"), "No such file or directory");
}

TEST_F(WholeFileTest, DeviceIsWrittenIntoDirectly)
{
    // No file lies there to keep; the device's own error is the reason.
    EXPECT_EQ(Replace("/dev/full", "new"), "No space left on device");
    EXPECT_EQ(Replace("/dev/null", "new"), "");
}

TEST_F(WholeFileTest, ReadsTheWholeFile)
{
    const std::string Bytes = std::string(200000, 'x') + "\r\nend";
    WriteTextFile(Path, Bytes);
    EXPECT_EQ(ReadWholeFile(Path), Bytes);
}

struct TUnreadableCase
{
    const char* Name;
    const char* Path; // below the test's folder, or absolute
};

void PrintTo(const TUnreadableCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class UnreadableFileTest : public WholeFileTest, public ::testing::WithParamInterface<TUnreadableCase>
{
};

TEST_P(UnreadableFileTest, ReadsAsNothing)
{
    std::filesystem::create_directories(Folder.Path() + "/folder");
    const std::string Named = GetParam().Path;
    EXPECT_EQ(ReadWholeFile(Named.front() == '/' ? Named : Folder.Path() + "/" + Named), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Rows, UnreadableFileTest,
                         ::testing::Values(TUnreadableCase{"Missing", "missing.txt"},
                                           TUnreadableCase{"Folder", "folder"},
                                           // Reading the process's memory at address 0 fails with EIO.
                                           TUnreadableCase{"ReadError", "/proc/self/mem"}),
                         ::testing::PrintToStringParamName());
} // namespace
