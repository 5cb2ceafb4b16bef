/*
 * Finds the program's file version by reading an ELF file directly. TElfReader checks the
 * identification bytes, picks the 32- or 64-bit field layout and the byte order, walks the section
 * header table, and scans each note section for the note whose owner name and type match those
 * declared beside TFileVersionNote. Every multi-byte field goes through Word, which depends on the
 * byte order that Find sets, so Find must run before any field is decoded. ReadFileVersionBlock
 * builds one reader per call and copies the two version words out only when the note is found.
 */
#include "FileVersion.h"

#include <cstddef>
#include <cstring>
#include <fstream>
#include <limits>
#include <vector>

namespace
{
using TBytes = std::vector<unsigned char>;

constexpr std::uint32_t NoteSectionType = 7; // SHT_NOTE
// Far above any version note section; a larger size is taken as a damaged file.
constexpr std::uint64_t LargestNoteSection = 1u << 20;

// The fields of the ELF header and of a section header that the reader needs, by class.
struct TElfLayout
{
    std::size_t HeaderSize;
    std::size_t SectionTableOffsetAt;
    std::size_t AddressSize;
    std::size_t SectionEntrySizeAt;
    std::size_t SectionCountAt;
    std::size_t SectionEntrySize;
    std::size_t SectionTypeAt;
    std::size_t SectionOffsetAt;
    std::size_t SectionSizeAt;
    std::size_t SectionAlignAt;
};
// Byte offsets into the ELF header or into one section header entry, for 32-bit and 64-bit files;
// AddressSize is the width of the table offset and of each section's offset, size and alignment
// fields.
constexpr TElfLayout Elf32{52, 0x20, 4, 0x2E, 0x30, 40, 4, 16, 20, 32};
constexpr TElfLayout Elf64{64, 0x28, 8, 0x3A, 0x3C, 64, 4, 24, 32, 48};

class TElfReader
{
public:
    explicit TElfReader(const UnicodeString& FileName) : FFile(FileName.ToUtf8(), std::ios::binary) {}

    bool Find(TFixedFileVersion& Version)
    {
        TBytes Header;
        // Only the identification bytes are read first, because the class and byte order decide
        // how many header bytes follow and how to decode them.
        if (!Read(0, 16, Header) || std::memcmp(Header.data(),
                                                "\x7F"
                                                "ELF",
                                                4) != 0)
            return false;
        const unsigned char Class = Header[4];
        const unsigned char Encoding = Header[5];
        if ((Class != 1 && Class != 2) || (Encoding != 1 && Encoding != 2))
            return false;
        const TElfLayout& Layout = Class == 1 ? Elf32 : Elf64;
        FBigEndian = Encoding == 2;
        // The header is read again at the class's full size; the identification bytes stay at its
        // start.
        if (!Read(0, Layout.HeaderSize, Header))
            return false;
        const std::uint64_t TableOffset = Word(Header, Layout.SectionTableOffsetAt, Layout.AddressSize);
        const std::uint64_t EntrySize = Word(Header, Layout.SectionEntrySizeAt, 2);
        const std::uint64_t Count = Word(Header, Layout.SectionCountAt, 2);
        // A zero table offset means there is no section table, and an entry smaller than the
        // layout expects would leave needed fields unread.
        if (TableOffset == 0 || EntrySize < Layout.SectionEntrySize)
            return false;
        TBytes Entry;
        for (std::uint64_t Index = 0; Index < Count; ++Index)
        {
            // The stride is the file's own entry size, which may exceed the layout's; only the
            // first SectionEntrySize bytes of each entry are read.
            if (!Read(TableOffset + Index * EntrySize, Layout.SectionEntrySize, Entry))
                return false;
            if (Word(Entry, Layout.SectionTypeAt, 4) != NoteSectionType)
                continue;
            const std::uint64_t Offset = Word(Entry, Layout.SectionOffsetAt, Layout.AddressSize);
            const std::uint64_t Size = Word(Entry, Layout.SectionSizeAt, Layout.AddressSize);
            const std::uint64_t Align = Word(Entry, Layout.SectionAlignAt, Layout.AddressSize);
            TBytes Notes;
            // A note section that is too large, cannot be read or lacks the version note is
            // skipped, and the search goes on with the next section.
            if (Size <= LargestNoteSection && Read(Offset, static_cast<std::size_t>(Size), Notes) &&
                FindInNotes(Notes, Align == 8 ? 8 : 4, Version))
                return true;
        }
        return false;
    }

private:
    // The notes of one section, one after another, each part padded to the section's alignment.
    bool FindInNotes(const TBytes& Notes, std::size_t Align, TFixedFileVersion& Version) const
    {
        // Rounds up to the alignment: with Align 4, a size of 5 becomes 8 and 12 stays 12.
        const auto Padded = [Align](std::uint64_t Size) { return (Size + Align - 1) / Align * Align; };
        std::uint64_t At = 0;
        while (At + 12 <= Notes.size())
        {
            const std::uint64_t NameSize = Word(Notes, static_cast<std::size_t>(At), 4);
            const std::uint64_t DescriptionSize = Word(Notes, static_cast<std::size_t>(At) + 4, 4);
            const std::uint64_t Type = Word(Notes, static_cast<std::size_t>(At) + 8, 4);
            const std::uint64_t Name = At + 12;
            const std::uint64_t Description = Name + Padded(NameSize);
            const std::uint64_t Next = Description + Padded(DescriptionSize);
            // A note that runs past the section's end stops the scan of this section, since no
            // later note can be located.
            if (Next > Notes.size())
                return false;
            if (Type == FileVersionNoteType && NameSize == sizeof(FileVersionNoteOwner) && DescriptionSize >= 8 &&
                std::memcmp(Notes.data() + Name, FileVersionNoteOwner, sizeof(FileVersionNoteOwner)) == 0)
            {
                Version.FileVersionMS =
                    static_cast<std::uint32_t>(Word(Notes, static_cast<std::size_t>(Description), 4));
                Version.FileVersionLS =
                    static_cast<std::uint32_t>(Word(Notes, static_cast<std::size_t>(Description) + 4, 4));
                return true;
            }
            At = Next;
        }
        return false;
    }

    bool Read(std::uint64_t Offset, std::size_t Count, TBytes& Bytes)
    {
        if (!FFile || Offset > static_cast<std::uint64_t>(std::numeric_limits<std::streamoff>::max()))
            return false;
        Bytes.assign(Count, 0);
        FFile.seekg(static_cast<std::streamoff>(Offset));
        FFile.read(reinterpret_cast<char*>(Bytes.data()), static_cast<std::streamsize>(Count));
        if (FFile.gcount() == static_cast<std::streamsize>(Count))
            return true;
        // A short read sets the stream's fail flags; clearing them lets later reads at other
        // offsets still work.
        FFile.clear();
        return false;
    }

    // An unsigned field of Size bytes at At, in the file's byte order.
    std::uint64_t Word(const TBytes& Bytes, std::size_t At, std::size_t Size) const
    {
        std::uint64_t Value = 0;
        for (std::size_t I = 0; I < Size; ++I)
            Value = Value << 8 | Bytes[At + (FBigEndian ? I : Size - 1 - I)];
        return Value;
    }

    std::ifstream FFile;
    bool FBigEndian = false;
};
} // namespace

bool ReadFileVersionBlock(const UnicodeString& FileName, TFixedFileVersion& Version)
{
    TFixedFileVersion Found;
    // The temporary reader, and with it the file, is destroyed at the end of this statement.
    if (!TElfReader(FileName).Find(Found))
        return false;
    Version = Found;
    return true;
}
