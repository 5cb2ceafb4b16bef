// The version block of a program file: the file version major.minor.release.build, carried in the
// program as an ELF note and read back from the file at run time.
#pragma once

#include "UnicodeString.h"

#include <cstdint>

// The note's owner name (its NUL included, 12 bytes, a multiple of the note alignment) and type.
inline constexpr char FileVersionNoteOwner[] = "FileVersion";
inline constexpr std::uint32_t FileVersionNoteType = 1;

// One ELF note as the program carries it: the note header, the owner name, then the version as two
// words. The linker keeps the section it is put into (".note.file-version") as a note section.
struct TFileVersionNote
{
    std::uint32_t NameSize = sizeof(FileVersionNoteOwner);
    std::uint32_t DescriptionSize = 2 * sizeof(std::uint32_t);
    std::uint32_t Type = FileVersionNoteType;
    char Name[sizeof(FileVersionNoteOwner)] = "FileVersion";
    std::uint32_t FileVersionMS = 0; // major in the high 16 bits, minor in the low 16 bits
    std::uint32_t FileVersionLS = 0; // release in the high 16 bits, build in the low 16 bits
};
static_assert(sizeof(FileVersionNoteOwner) % 4 == 0, "the owner name fills whole note words");

constexpr TFileVersionNote MakeFileVersionNote(std::uint16_t Major, std::uint16_t Minor, std::uint16_t Release,
                                               std::uint16_t Build)
{
    TFileVersionNote Note;
    Note.FileVersionMS = static_cast<std::uint32_t>(Major) << 16 | Minor;
    Note.FileVersionLS = static_cast<std::uint32_t>(Release) << 16 | Build;
    return Note;
}

// The two words of the version.
struct TFixedFileVersion
{
    std::uint32_t FileVersionMS = 0;
    std::uint32_t FileVersionLS = 0;
};

// Reads the version block of the program file at FileName (an ELF file of either class and byte
// order). False, with Version untouched, when the file cannot be read, is no ELF file or carries no
// block.
bool ReadFileVersionBlock(const UnicodeString& FileName, TFixedFileVersion& Version);
