// What the program asks of the operating system: locale separators, folders, files, its own path.
#pragma once

#include "UnicodeString.h"

// The first character of the user's decimal and thousand separators. The user's locale is the
// system's (LC_ALL, LC_NUMERIC, LANG) unless a default locale has been set for the process.
void GetLocaleSeparators(char16_t& Decimal, char16_t& Thousand);

// The per-user folder for application data: $XDG_CONFIG_HOME, else $HOME/.config. False when
// neither variable is set.
bool GetAppDataFolder(UnicodeString& Folder);

// The full path of the running program file.
UnicodeString ProgramFileName();

// Both follow links.
bool FileExists(const UnicodeString& Path);
bool DirectoryExists(const UnicodeString& Path);
// Creates one folder (not its parents); false when it could not be made.
bool CreateDir(const UnicodeString& Path);
// Creates the folder with every missing folder above it; true when it exists afterwards.
bool ForceDirectories(const UnicodeString& Path);
