// The window tests run on Qt's offscreen platform, with a configuration folder of their own.
#include "Forms.h"
#include "ShellTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // No display is needed, and test discovery at build time runs this program too.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The user's own settings are never touched: every test takes a folder below this one.
    std::string Root = (std::filesystem::temp_directory_path() / "tellvarion-shell-XXXXXX").string();
    if (!mkdtemp(Root.data()))
        return 2;
    setenv("TELLVARION_TEST_ROOT", Root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", Root.c_str(), 1);

    int Result = 0;
    {
        TApplication Program;
        Application->Title = u"Tellvarion";
        WatchModalBoxes();
        Result = RUN_ALL_TESTS();
    }
    std::filesystem::remove_all(Root);
    return Result;
}
