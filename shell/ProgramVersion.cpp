// The version block of the program file, which the About box reads back from the file.
#include "FileVersion.h"

[[gnu::used, gnu::section(".note.file-version")]] alignas(4) constexpr TFileVersionNote ProgramVersion =
    MakeFileVersionNote(TELLVARION_VERSION_MAJOR, TELLVARION_VERSION_MINOR, TELLVARION_VERSION_RELEASE,
                        TELLVARION_VERSION_BUILD);
