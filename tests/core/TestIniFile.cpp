// The settings file format: names without regard to case, quotes and blanks on reading, integers,
// and writes that keep the rest of the file.
#include "IniFile.h"
#include "PrintTo.h"
#include "TextFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// Every test gets its own temporary folder. Path is declared after Folder, and members are
// initialised in declaration order, so Path is built from a folder that already exists.
class IniFileTest : public ::testing::Test
{
protected:
    // File() makes a new TIniFile on each call, so a read after a write goes through a new object.
    TIniFile File() const { return TIniFile(UnicodeString::FromUtf8(Path)); }

    TTemporaryFolder Folder;
    const std::string Path = Folder.Path() + "/test.ini";
};

struct TReadCase
{
    const char* Name;
    const char* Text;
    // Key is looked up in section "Combos" with the default u"default", so a row expecting
    // "default" shows a miss.
    const char16_t* Key;
    const char16_t* Expected;
};

void PrintTo(const TReadCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

// Section and key names match without regard to case, and blanks around the value are dropped. One
// pair of matching quotes is removed, which lets a quoted blank survive. A UTF-8 byte order mark
// is skipped, and CRLF line ends are accepted.
constexpr TReadCase ReadCases[] = {
    {"SectionAndKeyInAnotherCase", "[COMBOS]\nLANG=5\n", u"lang", u"5"},
    {"BlanksAroundValueDropped", "[Combos]\n  lang  =   a b   \n", u"lang", u"a b"},
    {"CrLfLines", "[Combos]\r\nlang=5\r\n", u"lang", u"5"},
    {"SingleQuotesKeepBlank", "[Combos]\nlang=' '\n", u"lang", u" "},
    {"DoubleQuotesRemoved", "[Combos]\nlang=\",\"\n", u"lang", u","},
    {"OnlyOnePairRemoved", "[Combos]\nlang=''x''\n", u"lang", u"'x'"},
    {"UnmatchedQuotesKept", "[Combos]\nlang='x\"\n", u"lang", u"'x\""},
    {"BlankValueReadsEmpty", "[Combos]\nlang=   \n", u"lang", u""},
    {"Utf8Value", "[Combos]\nlang=\xE2\x80\xAF\xC3\xA9\n", u"lang", u"\u202F\u00E9"},
    {"ByteOrderMarkSkipped", "\xEF\xBB\xBF[Combos]\nlang=5\n", u"lang", u"5"},
    {"MissingKeyGivesDefault", "[Combos]\ncountry=5\n", u"lang", u"default"},
    {"KeyOfAnotherSectionNotTaken", "[font]\nlang=5\n[Combos]\n", u"lang", u"default"},
    {"MissingSectionGivesDefault", "[font]\nname=Arial\n", u"lang", u"default"},
};

class IniFileReadTest : public IniFileTest, public ::testing::WithParamInterface<TReadCase>
{
};

TEST_P(IniFileReadTest, ReadsValue)
{
    WriteTextFile(Path, GetParam().Text);
    EXPECT_EQ(File().ReadString(u"Combos", GetParam().Key, u"default"), UnicodeString(GetParam().Expected));
}

INSTANTIATE_TEST_SUITE_P(Rows, IniFileReadTest, ::testing::ValuesIn(ReadCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct TIntegerCase
{
    const char* Name;
    // Value is put after "size=" exactly as written, so quotes, prefixes and signs reach the
    // reader unchanged.
    const char* Value;
    int Expected;
};

void PrintTo(const TIntegerCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

// Decimal values must lie in the signed 32-bit range. Hexadecimal after 0x, 0X or $ may fill all
// 32 bits and reads as the int with those bits: 0xFF000005 gives -16777211. Leading zeros do not
// count toward the limit, and a sign may come before $. Leftover characters, missing digits or
// more than 32 bits give the default.
constexpr TIntegerCase IntegerCases[] = {
    {"NegativeDecimal", "-16777208", -16777208},
    {"HexadecimalAfter0x", "0xFF", 255},
    {"HexadecimalAfter0X", "0XfF", 255},
    {"HexadecimalAfterDollar", "$FF", 255},
    {"QuotedNumber", "'12'", 12},
    {"NotANumberGivesDefault", "abc", -7},
    {"TrailingLettersGiveDefault", "12px", -7},
    {"Beyond32BitsGivesDefault", "4294967296", -7},
    {"DecimalBeyondSignedRangeGivesDefault", "2147483648", -7},
    // A colour with the system-colour flag, written in hexadecimal, is read as the same 32 bits.
    {"HexadecimalFillsAll32Bits", "0xFF000005", -16777211},
    {"HexadecimalAllOnesIsMinusOne", "$FFFFFFFF", -1},
    {"HexadecimalLeadingZerosTaken", "0x0000000FF", 255},
    {"NegativeHexadecimal", "-$10", -16},
    {"HexadecimalBeyond32BitsGivesDefault", "0x100000000", -7},
    {"HexadecimalWithoutDigitsGivesDefault", "0x", -7},
    {"HexadecimalWithBadDigitGivesDefault", "$FG", -7},
    {"EmptyGivesDefault", "", -7},
};

class IniFileIntegerTest : public IniFileTest, public ::testing::WithParamInterface<TIntegerCase>
{
};

TEST_P(IniFileIntegerTest, ReadsInteger)
{
    WriteTextFile(Path, std::string("[font]\nsize=") + GetParam().Value + "\n");
    // The default -7 matches no row's expected value except where a miss is meant, so a wrong
    // fallback shows.
    EXPECT_EQ(File().ReadInteger(u"font", u"size", -7), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, IniFileIntegerTest, ::testing::ValuesIn(IntegerCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(IniFileTest, MissingFileIsCreated)
{
    // No file exists at Path yet. The read gives the default, and the first write creates the
    // file.
    TIniFile Ini = File();
    EXPECT_EQ(Ini.ReadInteger(u"Combos", u"gender", 2), 2);
    Ini.WriteInteger(u"Combos", u"Lang", 6);
    Ini.WriteString(u"separators", u"thousand", u"' '");
    // The new sections and keys are appended in the order they were written, keeping the case they
    // were given.
    EXPECT_EQ(ReadTextFile(Path), "[Combos]\nLang=6\n[separators]\nthousand=' '\n");
    // The value is stored with its quotes, and reading strips them back to the single blank.
    EXPECT_EQ(Ini.ReadString(u"separators", u"thousand", u""), UnicodeString(u" "));
}

TEST_F(IniFileTest, ExistingKeyIsRewrittenInItsPlace)
{
    // The write finds section and key whatever their case and replaces only the value. The
    // lowercase names, the comment line and the other key stay as they were.
    WriteTextFile(Path, "; mine\n[combos]\nlang=1\ncountry=2\n");
    File().WriteInteger(u"Combos", u"Lang", 6);
    EXPECT_EQ(ReadTextFile(Path), "; mine\n[combos]\nlang=6\ncountry=2\n");
}

TEST_F(IniFileTest, MissingKeyGoesToTheEndOfItsSection)
{
    WriteTextFile(Path, "[a]\nx=1\n\n[b]\ny=2\n");
    File().WriteString(u"A", u"z", u"3");
    // The new key goes right after the last key of section a, ahead of the blank line that
    // precedes [b], not at the end of the file.
    EXPECT_EQ(ReadTextFile(Path), "[a]\nx=1\nz=3\n\n[b]\ny=2\n");
}

TEST_F(IniFileTest, MissingSectionGoesToTheEnd)
{
    WriteTextFile(Path, "[a]\nx=1\n");
    File().WriteString(u"bkgrnd", u"color", u"-16777211");
    EXPECT_EQ(ReadTextFile(Path), "[a]\nx=1\n[bkgrnd]\ncolor=-16777211\n");
}

TEST_F(IniFileTest, FailedWriteLeavesTheFileAsItWas)
{
    // The 300-character name makes the file longer than the 100-byte limit below, so the rewrite
    // has to fail.
    const std::string Settings = "[Combos]\nLang=4\n[font]\nname=" + std::string(300, 'x') + "\n";
    WriteTextFile(Path, Settings);
    {
        // The limit applies only inside this block, so the reads that follow are not subject to
        // it.
        const TFileSizeLimit DiskFillsUp(100);
        EXPECT_THROW(File().WriteInteger(u"Combos", u"Lang", 6), EIniFileException);
    }
    EXPECT_EQ(ReadTextFile(Path), Settings);
    // After the failed write the folder holds only test.ini; nothing partly written is left beside
    // it.
    EXPECT_EQ(FileNamesIn(Folder.Path()), std::vector<std::string>{"test.ini"});
}

TEST_F(IniFileTest, UnreadableFileGivesTheDefaults)
{
    // A folder at the path, and a file whose reading fails with EIO (the process's memory at address 0).
    std::filesystem::create_directories(Path);
    // A folder at the path cannot be read as a settings file, so the read gives the default
    // without raising.
    EXPECT_EQ(File().ReadInteger(u"Combos", u"lang", 6), 6);
    EXPECT_EQ(TIniFile(u"/proc/self/mem").ReadString(u"font", u"name", u"Arial"), UnicodeString(u"Arial"));
}

TEST_F(IniFileTest, UnwritableFileRaisesWriteError)
{
    // A folder below a plain file cannot exist, whoever runs the test.
    WriteTextFile(Path, "");
    // Path is a plain file, so no folder can be made below it and the write must fail.
    const UnicodeString Unwritable = UnicodeString::FromUtf8(Path + "/sub/test.ini");
    TIniFile Ini(Unwritable);
    try
    {
        Ini.WriteInteger(u"Combos", u"Lang", 6);
        // Reaching this line means WriteInteger returned without raising, which fails the test.
        FAIL() << "no error";
    }
    catch (const EIniFileException& E)
    {
        // The message names the path exactly as it was given to the constructor.
        EXPECT_EQ(E.Message, u"Unable to write to " + Unwritable);
    }
}
} // namespace
