/*
 * Answers the program's questions to the operating system through Qt's locale and std::filesystem,
 * turning each UnicodeString path into a UTF-8 filesystem path. Every filesystem call takes an
 * error_code, so a failure comes back as false or an empty name, never as an exception.
 */
#include "SystemCalls.h"

#include "QtText.h"

#include <QLocale>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace
{
std::filesystem::path ToPath(const UnicodeString& Path)
{
    return std::filesystem::path(Path.ToUtf8());
}

const char* NonEmptyVariable(const char* Name)
{
    const char* Value = std::getenv(Name);
    // A variable set to an empty string counts as unset, so an empty XDG_CONFIG_HOME falls through
    // to HOME.
    return Value && *Value ? Value : nullptr;
}
} // namespace

void GetLocaleSeparators(char16_t& Decimal, char16_t& Thousand)
{
    const QLocale Locale;
    const QString Point = Locale.decimalPoint();
    const QString Group = Locale.groupSeparator();
    // Only the first UTF-16 unit is kept; a locale with an empty separator gives '.' and ','.
    Decimal = Point.isEmpty() ? u'.' : Point[0].unicode();
    Thousand = Group.isEmpty() ? u',' : Group[0].unicode();
}

bool GetAppDataFolder(UnicodeString& Folder)
{
    if (const char* Config = NonEmptyVariable("XDG_CONFIG_HOME"))
    {
        Folder = UnicodeString::FromUtf8(Config);
        return true;
    }
    if (const char* Home = NonEmptyVariable("HOME"))
    {
        Folder = UnicodeString::FromUtf8(std::string(Home) + "/.config");
        return true;
    }
    return false;
}

UnicodeString ProgramFileName()
{
    std::error_code Error;
    // On Linux, /proc/self/exe is a link naming the running program; when it cannot be read, the
    // name is empty.
    const std::filesystem::path Path = std::filesystem::read_symlink("/proc/self/exe", Error);
    return Error ? UnicodeString() : UnicodeString::FromUtf8(Path.string());
}

bool FileExists(const UnicodeString& Path)
{
    std::error_code Error;
    return std::filesystem::is_regular_file(ToPath(Path), Error);
}

bool DirectoryExists(const UnicodeString& Path)
{
    std::error_code Error;
    return std::filesystem::is_directory(ToPath(Path), Error);
}

bool CreateDir(const UnicodeString& Path)
{
    std::error_code Error;
    return std::filesystem::create_directory(ToPath(Path), Error);
}

bool ForceDirectories(const UnicodeString& Path)
{
    std::error_code Error;
    std::filesystem::create_directories(ToPath(Path), Error);
    // The creation error is ignored: a folder that was already there still counts as success.
    return DirectoryExists(Path);
}
