// The settings file: what start-up takes from it (or from the defaults), what the end of the run
// writes into it, and files that do not fit.
#include "ShellTestSupport.h"

#include "SystemCalls.h"

#include <QFontInfo>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// One settings file and what start-up must show for it. -1 in an index means the combo box has no
// selection.
struct TLoadCase
{
    const char* Name;
    const char* File; // nullptr: no settings file
    // Item index expected in ComboBox1, and also the Translator's LanguageIndex.
    int Language;
    int Country;
    int Gender;
    int FontSize;
    TColor FontColor;
    // Only the low eight bits of a stored charset are kept: 300 = 256 + 44 reads as 44.
    int Charset;
    // Edit2's expected text; its first character is the expected thousand member.
    const char16_t* Thousand; // Edit2
    const char16_t* Decimal;  // Edit3
    bool SpaceShown;
};

// Lets googletest print a failing row by its name.
void PrintTo(const TLoadCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

// The locale gives ',' (thousand) and '.' (decimal).
constexpr TLoadCase LoadCases[] = {
    {"NoFileGivesDefaults", nullptr, 6, 96, 2, 10, clWindowText, 0, u",", u".", false},
    {"EmptyFileGivesDefaults", "", 6, 96, 2, 10, clWindowText, 0, u",", u".", false},
    {"LanguageWrittenCapitalisedIsRead", "[Combos]\nLang=10\ncountry=38\ngender=0\n", 10, 38, 0, 10, clWindowText, 0,
     u",", u".", false},
    {"LanguageAboveTheListLeavesNoSelection", "[Combos]\nlang=23\n", -1, 96, 2, 10, clWindowText, 0, u",", u".", false},
    {"LanguageBelowTheListLeavesNoSelection", "[Combos]\nlang=-1\n", -1, 96, 2, 10, clWindowText, 0, u",", u".", false},
    {"CountryAndGenderOutsideTheirLists", "[Combos]\ncountry=100\ngender=3\n", 6, -1, -1, 10, clWindowText, 0, u",",
     u".", false},
    {"CharsetKeepsLowEightBits", "[font]\ncharset=300\n", 6, 96, 2, 10, clWindowText, 44, u",", u".", false},
    {"HexadecimalColourRead", "[font]\ncolor=0xFF\n", 6, 96, 2, 10, clRed, 0, u",", u".", false},
    {"HexadecimalSystemColourRead", "[font]\ncolor=0xFF00000F\n", 6, 96, 2, 10, clBtnFace, 0, u",", u".", false},
    {"SizeNotANumberGivesDefault", "[font]\nsize=big\n", 6, 96, 2, 10, clWindowText, 0, u",", u".", false},
    // The largest size whose character height still fits the height's range.
    {"SizeBeyondPixelRangeClamped", "[font]\nsize=2147483647\n", 6, 96, 2, 1610612735, clWindowText, 0, u",", u".",
     false},
    {"SizeRead", "[font]\nsize=14\n", 6, 96, 2, 14, clWindowText, 0, u",", u".", false},
    {"BlankThousandInQuotesKept", "[separators]\nthousand=' '\n", 6, 96, 2, 10, clWindowText, 0, u" ", u".", true},
    {"EmptyThousandKeepsLocaleSeparator", "[separators]\nthousand=''\n", 6, 96, 2, 10, clWindowText, 0, u",", u".",
     false},
    {"BlankDecimalGivesLocaleSeparator", "[separators]\ndecimal= \n", 6, 96, 2, 10, clWindowText, 0, u",", u".", false},
    {"LongDecimalTakenWhole", "[separators]\ndecimal=ab\n", 6, 96, 2, 10, clWindowText, 0, u",", u"ab", false},
    {"PointAndCommaStoredSwapped", "[separators]\nthousand='.'\ndecimal=,\n", 6, 96, 2, 10, clWindowText, 0, u".", u",",
     false},
    // The thousand point first moves the decimal to ','; the decimal default '.' then moves it back.
    {"PointThousandAloneRevertsToDefaults", "[separators]\nthousand='.'\n", 6, 96, 2, 10, clWindowText, 0, u",", u".",
     false},
};

// Window fixture given one row of LoadCases per instance.
class SettingsLoadTest : public TWindowTest, public ::testing::WithParamInterface<TLoadCase>
{
};

TEST_P(SettingsLoadTest, StartUp)
{
    const TLoadCase& Row = GetParam();
    // A null File leaves no file at all, while "" writes an empty one; both rows must give the
    // defaults 6, 96 and 2.
    if (Row.File)
        WriteTextFile(SettingsFile(), Row.File);
    StartWindow();
    // The path in use is the settings file under the test's configuration folder.
    EXPECT_EQ(FormNaL->SettingsPath, UnicodeString::FromUtf8(SettingsFile()));
    EXPECT_EQ(FormNaL->ComboBox1->ItemIndex(), Row.Language);
    EXPECT_EQ(FormNaL->ComboBox3->ItemIndex(), Row.Country);
    EXPECT_EQ(FormNaL->ComboBox4->ItemIndex(), Row.Gender);
    // The Translator, the Currency and GenderIndex follow the combo indices, including -1 when the
    // stored value lies outside the list.
    EXPECT_EQ(FormNaL->Translator->LanguageIndex, Row.Language);
    EXPECT_EQ(FormNaL->Currency->CountryIndex, Row.Country);
    EXPECT_EQ(FormNaL->GenderIndex, Row.Gender);
    TFont* Font = FormNaL->Memo1->Font();
    // No row stores a font name, so it stays the default Arial.
    EXPECT_EQ(Font->Name(), UnicodeString(u"Arial"));
    EXPECT_EQ(Font->Size(), Row.FontSize);
    EXPECT_EQ(Font->Color(), Row.FontColor);
    EXPECT_EQ(Font->Charset(), Row.Charset);
    // No row has a [bkgrnd] section, so the memo keeps the default clWindow background.
    EXPECT_EQ(FormNaL->Memo1->Color(), clWindow);
    EXPECT_EQ(FormNaL->Edit2->Text(), UnicodeString(Row.Thousand));
    EXPECT_EQ(FormNaL->Edit3->Text(), UnicodeString(Row.Decimal));
    EXPECT_EQ(FormNaL->ThousandSeparator, Row.Thousand[0]);
    // A longer Edit3 text such as "ab" gives its first character, 'a', as the decimal member.
    EXPECT_EQ(FormNaL->DecimalSeparator, Row.Decimal[0]);
    EXPECT_EQ(FormNaL->Label9->Visible(), Row.SpaceShown);
    EXPECT_EQ(FormNaL->SeparatorEditGuard, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rows, SettingsLoadTest, ::testing::ValuesIn(LoadCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

class SettingsTest : public TWindowTest
{
};

// Needs the country table for the country's name and symbol.
TEST_F(SettingsTest, DefaultsShowTheirNames)
{
    // Index 6 of the language list, index 96 of the country list and index 2 of the gender list
    // are the defaults. Label11 shows the symbol of the chosen country.
    StartWindow();
    EXPECT_EQ(FormNaL->ComboBox1->Text(), UnicodeString(u"English (US)"));
    EXPECT_EQ(FormNaL->ComboBox3->Text(), UnicodeString(u"United States"));
    EXPECT_EQ(FormNaL->ComboBox4->Text(), UnicodeString(u"Neuter"));
    EXPECT_EQ(FormNaL->Label11->Caption(), UnicodeString(u"US $"));
    EXPECT_EQ(FormNaL->Memo1->Font()->Name(), UnicodeString(u"Arial"));
    // QFontInfo reports the family actually matched on this system, which can differ from the
    // stored name Arial.
    EXPECT_EQ(QFontInfo(FormNaL->Memo1->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(FormNaL->Memo1->font().pixelSize(), 13);
}

TEST_F(SettingsTest, StoredColoursShown)
{
    // color=255 is decimal and shows as pure red, while "$00FF00" uses '$' for hexadecimal and
    // shows as pure green. The font name is read from the file.
    StartWindow("[font]\ncolor=255\nname=Courier New\n[bkgrnd]\ncolor=$00FF00\n");
    EXPECT_EQ(FormNaL->Memo1->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(FormNaL->Memo1->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(FormNaL->Memo1->Font()->Name(), UnicodeString(u"Courier New"));
    EXPECT_EQ(QFontInfo(FormNaL->Memo1->font()).family(), QStringLiteral("Liberation Mono"));
}

TEST_F(SettingsTest, FirstRunWritesEverySectionInOrder)
{
    StartWindow();
    // Start-up only reads, so no file exists until EndWindow writes one.
    EXPECT_FALSE(FileExists(UnicodeString::FromUtf8(SettingsFile())));
    EndWindow();
    // Every section is written in a fixed order, and a new file spells the language key "Lang".
    // The thousand value is quoted, so a blank survives, and the decimal value is not. Colours are
    // written as signed decimals: -16777208 is 0xFF000008.
    EXPECT_EQ(ReadTextFile(SettingsFile()), "[Combos]\n"
                                            "Lang=6\n"
                                            "country=96\n"
                                            "gender=2\n"
                                            "[separators]\n"
                                            "thousand=','\n"
                                            "decimal=.\n"
                                            "[font]\n"
                                            "name=Arial\n"
                                            "size=10\n"
                                            "color=-16777208\n"
                                            "charset=0\n"
                                            "[bkgrnd]\n"
                                            "color=-16777211\n");
}

// What the end of the run writes is read back alike at the next start.
TEST_F(SettingsTest, ChoicesSurviveARestart)
{
    // The first start reads this file and EndWindow writes it back. The second StartWindow gets no
    // text, so it reads only what that write left behind.
    StartWindow("[Combos]\nlang=19\ncountry=75\ngender=1\n[font]\nname=Courier New\nsize=12\ncolor=255\n"
                "charset=204\n[bkgrnd]\ncolor=65280\n");
    EndWindow();
    StartWindow();
    EXPECT_EQ(FormNaL->ComboBox1->ItemIndex(), 19);
    EXPECT_EQ(FormNaL->ComboBox3->ItemIndex(), 75);
    EXPECT_EQ(FormNaL->ComboBox4->ItemIndex(), 1);
    EXPECT_EQ(FormNaL->Memo1->Font()->Name(), UnicodeString(u"Courier New"));
    EXPECT_EQ(FormNaL->Memo1->Font()->Size(), 12);
    EXPECT_EQ(FormNaL->Memo1->Font()->Color(), 255);
    EXPECT_EQ(FormNaL->Memo1->Font()->Charset(), 204);
    EXPECT_EQ(FormNaL->Memo1->Color(), 65280);
}

TEST_F(SettingsTest, BlankThousandSeparatorSurvivesARestart)
{
    StartWindow();
    // SetText runs the same change handling as typing, so the members follow it.
    FormNaL->Edit2->SetText(u" ");
    EndWindow();
    // A blank thousand separator is stored as a quoted space.
    EXPECT_NE(ReadTextFile(SettingsFile()).find("thousand=' '\n"), std::string::npos);
    StartWindow();
    EXPECT_EQ(FormNaL->Edit2->Text(), UnicodeString(u" "));
    EXPECT_EQ(FormNaL->ThousandSeparator, u' ');
    EXPECT_TRUE(FormNaL->Label9->Visible());
}

TEST_F(SettingsTest, BlankDecimalSeparatorDoesNotSurviveARestart)
{
    StartWindow();
    // The decimal is stored unquoted, and a blank unquoted value reads back as the locale's '.',
    // so the blank is lost.
    FormNaL->Edit3->SetText(u" ");
    ASSERT_EQ(FormNaL->DecimalSeparator, u' ');
    EndWindow();
    StartWindow();
    EXPECT_EQ(FormNaL->Edit3->Text(), UnicodeString(u"."));
    EXPECT_EQ(FormNaL->DecimalSeparator, u'.');
}

// The members are saved, not the edit texts: an emptied edit saves the separator it last held.
TEST_F(SettingsTest, EmptiedSeparatorEditSavesItsLastSeparator)
{
    StartWindow();
    FormNaL->Edit2->SetText(u";");
    // Clear empties Edit2, but the thousand member keeps ';', and it is the member that gets
    // saved.
    FormNaL->Edit2->Clear();
    EndWindow();
    EXPECT_NE(ReadTextFile(SettingsFile()).find("thousand=';'\n"), std::string::npos);
}

// Stored keys keep their place and spelling; the file's other keys stay.
TEST_F(SettingsTest, WritingKeepsTheRestOfTheFile)
{
    // The lowercase "lang" key and the extra "mine" key stay in place. The missing keys go at the
    // end of [Combos], and sections the file lacks come after [other].
    StartWindow("[Combos]\nlang=3\nmine=1\n[other]\nkey=value\n");
    EndWindow();
    const std::string Text = ReadTextFile(SettingsFile());
    // rfind with position 0 can only match at the start, so the check is that the file begins with
    // this text.
    EXPECT_EQ(Text.rfind("[Combos]\nlang=3\nmine=1\ncountry=96\ngender=2\n[other]\nkey=value\n[separators]\n", 0), 0u)
        << Text;
}

// The window stays usable with a language record built from no selection.
TEST_F(SettingsTest, LanguageOutsideTheListIsSafe)
{
    // 23 lies beyond the language list, so the language index is -1.
    StartWindow("[Combos]\nlang=23\n");
    TranslateTyped(u"1,234");
    // Translating still works with no language chosen: "1,234" loses its thousand separator and
    // the memo's lines end in "\r\n".
    EXPECT_EQ(Memo().SubString(1, 6), UnicodeString(u"1234\r\n"));
    ClickTab(FormNaL->PageControl1, 1);
    // Switching tabs away and back must also work with index -1.
    ClickTab(FormNaL->PageControl1, 0);
    EXPECT_EQ(FormNaL->Translator->LanguageIndex, -1);
    EndWindow();
    // The -1 index is written back as it stands.
    EXPECT_NE(ReadTextFile(SettingsFile()).find("lang=-1\n"), std::string::npos);
}

TEST_F(SettingsTest, UnwritableSettingsShowAnErrorAndTheWindowStillEnds)
{
    // No folder can be made below a plain file, whoever runs the test.
    WriteTextFile(ConfigFolder + "/plain", "");
    // The configuration folder is set below a plain file, so making the settings folder must fail.
    setenv("XDG_CONFIG_HOME", (ConfigFolder + "/plain/config").c_str(), 1);
    StartWindow();
    const UnicodeString Path = FormNaL->SettingsPath;
    // Start-up still uses the defaults when the folder cannot be made.
    EXPECT_EQ(FormNaL->ComboBox1->ItemIndex(), 6);
    // The write fails at the end of the run.
    EndWindow();

    const std::vector<TShownBox> Boxes = TakeShownBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Tellvarion"));
    // The message names the full path that could not be written.
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Unable to write to ") + ToQString(Path) + QStringLiteral("."));
    EXPECT_EQ(Boxes[0].Icon, QMessageBox::Critical);
    // The window is gone even though writing failed.
    EXPECT_EQ(FormNaL, nullptr);
}

TEST_F(SettingsTest, FailedWriteLeavesTheOldSettingsByteForByte)
{
    // The disk fills up at the end of the run: the settings of the last good run stay whole.
    const std::string Settings = "[Combos]\nlang=19\ncountry=75\n[font]\nname=Courier New\n";
    StartWindow(Settings);
    const UnicodeString Path = FormNaL->SettingsPath;
    FormNaL->ComboBox1->SetItemIndex(4);
    {
        // While this limit is in force, files may grow to at most 40 bytes, too little for the
        // settings. The limit ends when the scope closes, after EndWindow.
        const TFileSizeLimit DiskFillsUp(40);
        EndWindow();
    }
    const std::vector<TShownBox> Boxes = TakeShownBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Unable to write to ") + ToQString(Path) + QStringLiteral("."));
    // The old file must stay byte for byte as it was, and no other file may remain beside it.
    EXPECT_EQ(ReadTextFile(SettingsFile()), Settings);
    EXPECT_EQ(FileNamesIn(std::filesystem::path(SettingsFile()).parent_path()),
              std::vector<std::string>{std::filesystem::path(SettingsFile()).filename()});
}

TEST_F(SettingsTest, SettingsFileWithAReadErrorGivesTheDefaults)
{
    // Reading the process's memory at address 0 fails with EIO, as a damaged disk does.
    std::filesystem::create_directories(std::filesystem::path(SettingsFile()).parent_path());
    // The settings path becomes a symlink whose read fails, so start-up has to fall back to the
    // defaults.
    std::filesystem::create_symlink("/proc/self/mem", SettingsFile());
    StartWindow();
    EXPECT_TRUE(FormNaL->isVisible());
    EXPECT_EQ(FormNaL->ComboBox1->ItemIndex(), 6);
    EXPECT_EQ(FormNaL->Memo1->Font()->Name(), UnicodeString(u"Arial"));
    // The symlink is removed so that nothing after the test reads through it.
    std::filesystem::remove(SettingsFile());
}

TEST_F(SettingsTest, FolderAtTheSettingsPathGivesTheDefaultsThenItsBox)
{
    // A folder in place of the file: reading gives the defaults, the write at the end fails with
    // the usual box, and the folder is left as it was.
    std::filesystem::create_directories(SettingsFile());
    StartWindow();
    const UnicodeString Path = FormNaL->SettingsPath;
    EXPECT_TRUE(FormNaL->isVisible());
    EXPECT_EQ(FormNaL->ComboBox3->ItemIndex(), 96);
    EndWindow();
    const std::vector<TShownBox> Boxes = TakeShownBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Unable to write to ") + ToQString(Path) + QStringLiteral("."));
    EXPECT_TRUE(std::filesystem::is_directory(SettingsFile()));
}

TEST_F(SettingsTest, ClosingWithTheCloseBoxWritesTheSettings)
{
    StartWindow("[Combos]\nlang=4\n");
    // The close is queued on the event loop that Run starts, so Run returns once the window closes
    // as the close box would close it.
    QTimer::singleShot(0, FormNaL, [] { FormNaL->close(); });
    Application->Run();
    EXPECT_FALSE(FormNaL->isVisible());
    EndWindow();
    // The stored language section must head the file that was written.
    EXPECT_EQ(ReadTextFile(SettingsFile()).rfind("[Combos]\nlang=4\n", 0), 0u);
}

// A stored decimal equal to the stored thousand separator asks for a change while the window starts.
TEST_F(SettingsTest, StoredEqualSeparatorsAskOnceAtStartUp)
{
    // Equal stored separators raise the same single box as typing them would, and both edits keep
    // ";".
    StartWindow("[separators]\nthousand=';'\ndecimal=;\n");
    const std::vector<TShownBox> Boxes = TakeShownBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Decimal and thousand separators cannot be the same"));
    EXPECT_EQ(FormNaL->Edit2->Text(), UnicodeString(u";"));
    EXPECT_EQ(FormNaL->Edit3->Text(), UnicodeString(u";"));
    EXPECT_EQ(FormNaL->SeparatorEditGuard, nullptr);
}

// A stored thousand separator equal to the locale's decimal one, neither ',' nor '.', while Edit3
// is hidden: the message comes, Edit3 is rewritten in place, and start-up goes on.
TEST_F(SettingsTest, StoredThousandEqualToLocaleDecimalAsksOnceAtStartUp)
{
    // The Egyptian Arabic locale's decimal point is neither ',' nor '.', and the assertion checks
    // this before the test relies on it.
    const QLocale Arabic(QLocale::Arabic, QLocale::Egypt);
    ASSERT_EQ(Arabic.decimalPoint(), QStringLiteral("\u066B"));
    // The stored thousand value is passed as UTF-8 bytes, and the locale is handed to StartWindow.
    StartWindow("[separators]\nthousand='\xD9\xAB'\n", Arabic);
    const std::vector<TShownBox> Boxes = TakeShownBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Decimal and thousand separators cannot be the same "));
    EXPECT_EQ(FormNaL->ThousandSeparator, u'\u066B');
    EXPECT_EQ(FormNaL->DecimalSeparator, u'\u066B');
    EXPECT_EQ(FormNaL->Edit3->Text(), UnicodeString(u"\u066B"));
    EXPECT_EQ(FormNaL->SeparatorEditGuard, nullptr);
    // Both the Translator and the Currency are built, so start-up went on past the message.
    EXPECT_TRUE(FormNaL->Translator && FormNaL->Currency);
}

TEST_F(SettingsTest, WithoutConfigurationFolderTheFileLiesBesideTheProgram)
{
    // HOME is saved so that it can be restored once start-up has chosen the settings path.
    const char* Home = std::getenv("HOME");
    const std::string SavedHome = Home ? Home : "";
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("HOME");
    StartWindow();
    // The path is fixed at start-up, so the environment can be restored straight after.
    setenv("HOME", SavedHome.c_str(), 1);
    setenv("XDG_CONFIG_HOME", ConfigFolder.c_str(), 1);
    // With neither variable set, the file is the program file's name followed by ".INI".
    const UnicodeString Beside = ProgramFileName() + u".INI";
    EXPECT_EQ(FormNaL->SettingsPath, Beside);
    EndWindow();
    EXPECT_TRUE(FileExists(Beside));
    // The file beside the program is removed so that later runs do not read it.
    std::filesystem::remove(Beside.ToUtf8());
}
// A new account may have no configuration folder at all: the settings folder is made with every
// folder above it, and the settings are written at the first end of the run.
struct TNewAccountCase
{
    const char* Name;
    // With a value, it becomes XDG_CONFIG_HOME below the test folder. With null, XDG_CONFIG_HOME
    // is unset and HOME points at the test folder.
    const char* ConfigHome; // below the test's folder; nullptr: unset, HOME is the test's folder
    const char* Expected;   // where the file lies, below the test's folder
};

void PrintTo(const TNewAccountCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

// In both rows the folder does not exist yet, and in the second row two levels of it are missing.
constexpr TNewAccountCase NewAccountCases[] = {
    {"NoDotConfigUnderHome", nullptr, ".config"},
    {"ConfigHomeTwoLevelsDeep", "not/yet", "not/yet"},
};

class NewAccountTest : public TWindowTest, public ::testing::WithParamInterface<TNewAccountCase>
{
};

TEST_P(NewAccountTest, SettingsWrittenWhenTheConfigFolderIsMissing)
{
    const TNewAccountCase& Row = GetParam();
    const char* Home = std::getenv("HOME");
    const std::string SavedHome = Home ? Home : "";
    if (Row.ConfigHome)
        setenv("XDG_CONFIG_HOME", (ConfigFolder + "/" + Row.ConfigHome).c_str(), 1);
    else
    {
        unsetenv("XDG_CONFIG_HOME");
        setenv("HOME", ConfigFolder.c_str(), 1);
    }
    StartWindow();
    // The path is fixed at start-up, so the environment can be restored right away.
    setenv("HOME", SavedHome.c_str(), 1);
    setenv("XDG_CONFIG_HOME", ConfigFolder.c_str(), 1);
    // The expected path is the settings file inside the folder named by the row.
    const std::string Expected = SettingsFileIn(ConfigFolder + "/" + Row.Expected);
    EXPECT_EQ(FormNaL->SettingsPath, UnicodeString::FromUtf8(Expected));
    // Changing the language makes the written file start with a known line, "Lang=10", the
    // spelling a new file uses.
    FormNaL->ComboBox1->SetItemIndex(10);
    EndWindow();
    EXPECT_EQ(ReadTextFile(Expected).rfind("[Combos]\nLang=10\n", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, NewAccountTest, ::testing::ValuesIn(NewAccountCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });
} // namespace
