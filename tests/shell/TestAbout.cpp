// The About box: the version read back from a program file's version block, the layout, the ways it
// closes, its place over the main window, and the home-page and mail links.
#include "ModalAnswer.h"
#include "ShellTestSupport.h"

#include "FileVersion.h"
#include "ShellApi.h"
#include "Styles.h"
#include "TellvarionLinks.h"
#include "U_about.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
// ---- Small ELF files, built byte by byte

struct TElfShape
{
    bool Wide;      // 64-bit class, else 32-bit
    bool BigEndian; // byte order of every field
};

// Builds the bytes of small ELF files in its shape's width and byte order: single notes, the
// version note, and whole files whose section table lists each given note section.
class TElfBuilder
{
public:
    explicit TElfBuilder(TElfShape Shape) : FShape(Shape) {}

    // Lays out one ELF note: the name size (counting its closing zero), the description size and
    // the type as 4-byte words, then the name and the description, each padded with zeros to a
    // multiple of 4. For owner "GNU" and a 20-byte description that is 12 + 4 + 20 = 36 bytes.
    std::string Note(const std::string& Owner, std::uint32_t Type, const std::string& Description) const
    {
        std::string Bytes;
        Append(Bytes, Owner.size() + 1, 4);
        Append(Bytes, Description.size(), 4);
        Append(Bytes, Type, 4);
        Bytes += Owner;
        Bytes += '\0';
        Pad(Bytes);
        Bytes += Description;
        Pad(Bytes);
        return Bytes;
    }

    std::string VersionNote(std::uint16_t Major, std::uint16_t Minor, std::uint16_t Release, std::uint16_t Build) const
    {
        std::string Words;
        Append(Words, static_cast<std::uint64_t>(Major) << 16 | Minor, 4);
        Append(Words, static_cast<std::uint64_t>(Release) << 16 | Build, 4);
        return Note("FileVersion", 1, Words);
    }

    // The header, the contents of each note section, then the section table: an empty entry and
    // one note entry for each section.
    std::string File(const std::vector<std::string>& NoteSections) const
    {
        // The ELF header, one section-table entry and one address or offset field take 64, 64 and
        // 8 bytes in the 64-bit class, 52, 40 and 4 in the 32-bit one.
        const std::size_t HeaderSize = FShape.Wide ? 64 : 52;
        const std::size_t EntrySize = FShape.Wide ? 64 : 40;
        const std::size_t Address = FShape.Wide ? 8 : 4;
        std::string Bytes(HeaderSize, '\0');
        Bytes.replace(0, 4,
                      "\x7F"
                      "ELF");
        // The identification bytes after the magic: the class (2 for 64-bit, 1 for 32-bit), the
        // byte order (2 big-endian, 1 little-endian) and version 1.
        Bytes[4] = FShape.Wide ? 2 : 1;
        Bytes[5] = FShape.BigEndian ? 2 : 1;
        Bytes[6] = 1;
        // Each section's contents follow straight after the header, and the offset of each is kept
        // for its table entry.
        std::vector<std::size_t> Offsets;
        for (const std::string& Section : NoteSections)
        {
            Offsets.push_back(Bytes.size());
            Bytes += Section;
        }
        // The table holds one entry more than there are sections, and entry 0 stays all zeros as
        // the empty entry. For one 32-byte version note in the 64-bit shape, the note sits at 64,
        // the table at 96, and the file ends at 224.
        const std::size_t Table = Bytes.size();
        Bytes += std::string(EntrySize * (NoteSections.size() + 1), '\0');
        for (std::size_t Index = 0; Index < NoteSections.size(); ++Index)
        {
            const std::size_t Entry = Table + EntrySize * (Index + 1);
            Put(Bytes, Entry + 4, 7, 4); // a note section
            // Each entry's offset, size and alignment of 4 go at that class's own places within
            // the entry.
            Put(Bytes, Entry + (FShape.Wide ? 24 : 16), Offsets[Index], Address);
            Put(Bytes, Entry + (FShape.Wide ? 32 : 20), NoteSections[Index].size(), Address);
            Put(Bytes, Entry + (FShape.Wide ? 48 : 32), 4, Address);
        }
        // These header fields give the table's offset, the size of one entry and the number of
        // entries, at the places ELF fixes for each class.
        Put(Bytes, FShape.Wide ? 0x28 : 0x20, Table, Address);
        Put(Bytes, FShape.Wide ? 0x3A : 0x2E, EntrySize, 2);
        Put(Bytes, FShape.Wide ? 0x3C : 0x30, NoteSections.size() + 1, 2);
        return Bytes;
    }

private:
    // Writes the low Size bytes of Value at At in the shape's order: 0x0102 in 2 bytes gives 01 02
    // big-endian and 02 01 little-endian. The bytes must already exist.
    void Put(std::string& Bytes, std::size_t At, std::uint64_t Value, std::size_t Size) const
    {
        for (std::size_t Index = 0; Index < Size; ++Index)
        {
            const std::size_t Shift = 8 * (FShape.BigEndian ? Size - 1 - Index : Index);
            Bytes[At + Index] = static_cast<char>(Value >> Shift & 0xFF);
        }
    }

    // Grows Bytes by Size zeros, then fills them through Put.
    void Append(std::string& Bytes, std::uint64_t Value, std::size_t Size) const
    {
        Bytes += std::string(Size, '\0');
        Put(Bytes, Bytes.size() - Size, Value, Size);
    }

    // Adds zeros up to the next multiple of 4: 14 bytes gain 2 and 12 gain none, since the outer %
    // 4 turns a would-be 4 into 0.
    static void Pad(std::string& Bytes) { Bytes += std::string((4 - Bytes.size() % 4) % 4, '\0'); }

    TElfShape FShape;
};

// Between them, the two shapes cover both classes and both byte orders.
constexpr TElfShape Little64{true, false};
constexpr TElfShape Big32{false, true};

// One file to read and what reading it must give: Shown is the expected major.minor text, and
// Release and Build are the other two numbers.
struct TVersionCase
{
    const char* Name;
    std::function<std::string()> Contents; // nullptr: no file at all
    const char* Shown;
    int Release;
    int Build;
};

class VersionBlockTest : public ::testing::TestWithParam<TVersionCase>
{
};

// Each case writes to a path in a fresh folder, so no file from another case is seen. FileName
// must be the path asked for even when the file is missing or has no block.
TEST_P(VersionBlockTest, ShowsMajorAndMinorOfTheBlockOrZero)
{
    const TVersionCase& Case = GetParam();
    const std::string Path = UseFreshConfigFolder() + "/program";
    if (Case.Contents)
        WriteTextFile(Path, Case.Contents());
    TFileVersion Version;
    Version.Read(UnicodeString::FromUtf8(Path));
    EXPECT_EQ(Version.MajorMinorText(), UnicodeString::FromUtf8(Case.Shown));
    EXPECT_EQ(Version.Release, Case.Release);
    EXPECT_EQ(Version.Build, Case.Build);
    EXPECT_EQ(Version.FileName, UnicodeString::FromUtf8(Path));
}

const TElfBuilder Elf64(Little64);
const TElfBuilder Elf32(Big32);
// A note of another owner and type with 20 filler bytes, put before or beside the version note so
// that the reader must pass over it.
const std::string BuildId = Elf64.Note("GNU", 3, std::string(20, '\x5A'));

// The 0.0 cases are a file with no sections, one with other notes only, an owner that differs from
// "FileVersion" only in the case of its last letter, a file cut short, plain text, and no file at
// all.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionBlockTest,
    ::testing::Values(
        TVersionCase{"Version3200", [] { return Elf64.File({Elf64.VersionNote(3, 2, 0, 0)}); }, "3.2", 0, 0},
        TVersionCase{"Version10057", [] { return Elf64.File({Elf64.VersionNote(10, 0, 5, 7)}); }, "10.0", 5, 7},
        TVersionCase{"BigEndian32Bit", [] { return Elf32.File({Elf32.VersionNote(65535, 1, 2, 3)}); }, "65535.1", 2, 3},
        TVersionCase{"AfterAnotherNote", [] { return Elf64.File({BuildId + Elf64.VersionNote(3, 2, 0, 0)}); }, "3.2", 0,
                     0},
        TVersionCase{"InALaterSection",
                     [] {
                         // The version note sits in a second note section, after one that holds
                         // only the other note.
                         return Elf64.File({BuildId, Elf64.VersionNote(3, 2, 0, 0)});
                     },
                     "3.2", 0, 0},
        TVersionCase{"NoSections", [] { return Elf64.File({}); }, "0.0", 0, 0},
        TVersionCase{"OtherNotesOnly", [] { return Elf64.File({BuildId}); }, "0.0", 0, 0},
        TVersionCase{"OtherOwner", [] { return Elf64.File({Elf64.Note("FileVersioN", 1, std::string(8, '\1'))}); },
                     "0.0", 0, 0},
        TVersionCase{"CutShort",
                     []
                     {
                         const std::string Whole = Elf64.File({Elf64.VersionNote(3, 2, 0, 0)});
                         // Keeps the 64-byte header and the first 16 bytes of the 32-byte note,
                         // losing the rest of the note and the whole section table the header
                         // points to.
                         return Whole.substr(0, 80);
                     },
                     "0.0", 0, 0},
        TVersionCase{"NotAProgram", [] { return std::string("3.2.0.0\n"); }, "0.0", 0, 0},
        TVersionCase{"NoFile", nullptr, "0.0", 0, 0}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Reads the program file named by the build and expects the version text the build also names.
TEST(ProgramVersionTest, ProgramFileCarriesTheProjectVersion)
{
    TFileVersion Version;
    Version.Read(UnicodeString::FromUtf8(TELLVARION_PROGRAM_FILE));
    EXPECT_EQ(Version.MajorMinorText(), UnicodeString::FromUtf8(TELLVARION_PROGRAM_VERSION));
}

TEST(ProgramVersionTest, RunningFileWithoutTheBlockReadsZero)
{
    // This test program carries no version block.
    TFileVersion Version;
    // With no file name, Read takes the running program, as the FileName check shows.
    Version.Read();
    EXPECT_EQ(Version.FileName, ProgramFileName());
    EXPECT_EQ(Version.MajorMinorText(), UnicodeString(u"0.0"));
}

// ---- The About box

void WhenAboutShows(std::function<void(TFAbout*)> Step)
{
    // Each step given here ends by closing the box, so the modal showing that the next trigger
    // starts can return.
    AnswerModal<TFAbout>(std::move(Step));
}

void Click(QWidget* Widget)
{
    // Sends a press and a release at the widget's centre, with the matching global position. The
    // release carries no buttons held, as a real release does.
    const QPointF At(Widget->width() / 2.0, Widget->height() / 2.0);
    const QPointF Global = Widget->mapToGlobal(At);
    QMouseEvent Press(QEvent::MouseButtonPress, At, Global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Widget, &Press);
    QMouseEvent Release(QEvent::MouseButtonRelease, At, Global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Widget, &Release);
}

// Looks through every widget for the box by object name, so a box that is only hidden and not
// freed still counts.
bool AboutBoxExists()
{
    for (QWidget* Widget : QApplication::allWidgets())
        if (Widget->objectName() == QStringLiteral("FAbout"))
            return true;
    return false;
}

class AboutTest : public TWindowTest
{
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        StartWindow();
        // The opener records each address instead of opening it. TearDown removes it before the
        // window ends, since it holds this fixture.
        SetShellOpenerForTests([this](const UnicodeString& Address) { Opened.push_back(Address); });
    }
    void TearDown() override
    {
        SetShellOpenerForTests(nullptr);
        TWindowTest::TearDown();
    }

    std::vector<UnicodeString> Opened;
};

TEST_F(AboutTest, ShowsNameVersionDescriptionAndMailAddressAndIsFreedOnClosing)
{
    WhenAboutShows(
        [](TFAbout* About)
        {
            EXPECT_EQ(About->Caption(), UnicodeString(u"About Tellvarion"));
            // The version reads 0.0 because this test program carries no version block, as the
            // test above shows.
            EXPECT_EQ(About->Label1->Caption(), UnicodeString(u"Tellvarion 0.0"));
            // What the parts show, not only what they were told.
            EXPECT_TRUE(About->Label1->font().bold());
            EXPECT_TRUE(About->Label1->font().italic());
            EXPECT_EQ(About->Label1->Font()->Name(), UnicodeString(u"Arial"));
            EXPECT_TRUE(About->Label3->font().underline());
            EXPECT_EQ(About->Label3->palette().color(QPalette::WindowText), QColor(Qt::blue));
            EXPECT_EQ(About->Button1->palette().color(QPalette::ButtonText), QColor(0, 0, 0x80));
            EXPECT_EQ(About->Label8->Caption(), UnicodeString(u"Universal numbers' translator"));
            EXPECT_EQ(About->Label3->Caption(), UnicodeString(MailAddress));
            EXPECT_EQ(About->Label3->cursor().shape(), Qt::PointingHandCursor);
            EXPECT_EQ(About->Button1->Caption(), UnicodeString(u"Ok"));
            EXPECT_EQ(About->Client()->size(), QSize(386, 228));
            EXPECT_EQ(About->Image1->Picture().size(), QSize(200, 200));
            About->Button1->Click();
        });
    // Triggering the menu action shows the box modally; the step above runs while the box shows,
    // and the trigger returns once it has closed.
    FormNaL->about1->Action()->trigger();
    EXPECT_FALSE(AboutBoxExists());
}

TEST_F(AboutTest, PartsKeepTheirFontsAndColoursUnderTheProgramsStyle)
{
    // Fonts and colours are read while the box shows and checked after it closes. The application
    // style sheet is cleared first, so later tests start without it.
    ASSERT_TRUE(TStyleManager::TrySetStyle(u"Iceberg Classico"));
    QFont Title;
    QFont Description;
    QColor Link;
    WhenAboutShows(
        [&](TFAbout* About)
        {
            Title = About->Label1->font();
            Description = About->Label8->font();
            Link = About->Label3->palette().color(QPalette::WindowText);
            About->Button1->Click();
        });
    FormNaL->about1->Action()->trigger();
    qApp->setStyleSheet(QString());
    EXPECT_TRUE(Title.bold());
    EXPECT_TRUE(Title.italic());
    EXPECT_EQ(Description.pixelSize(), 11); // 8 points
    EXPECT_EQ(Link, QColor(Qt::blue));
}

struct TCloseCase
{
    const char* Name;
    std::function<void(TFAbout*)> Close;
    int Result;
};

class AboutClosingTest : public AboutTest, public ::testing::WithParamInterface<TCloseCase>
{
};

// This box is made here rather than from the menu; ShowModal returns the result that the closing
// way sets.
TEST_P(AboutClosingTest, GivesItsModalResult)
{
    TFAbout About;
    WhenAboutShows(GetParam().Close);
    EXPECT_EQ(About.ShowModal(), GetParam().Result);
}

// OK by mouse and Enter on the button give 1; the window's close box gives 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, AboutClosingTest,
    ::testing::Values(TCloseCase{"OkButton", [](TFAbout* About) { Click(About->Button1); }, 1},
                      TCloseCase{"Enter", [](TFAbout* About) { PressKey(About->Button1, Qt::Key_Return); }, 1},
                      TCloseCase{"CloseBox", [](TFAbout* About) { About->close(); }, 2}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(AboutTest, MailLinkStartsAMessageToTheMakerEachTimeItIsClicked)
{
    WhenAboutShows(
        [](TFAbout* About)
        {
            Click(About->Label3);
            Click(About->Label3);
            About->Button1->Click();
        });
    FormNaL->about1->Action()->trigger();
    // The mail link is the address with a subject, and it opens once per click.
    const UnicodeString Link = u"mailto:" + UnicodeString(MailAddress) + u"?subject=Tellvarion";
    EXPECT_EQ(Opened, (std::vector<UnicodeString>{Link, Link}));
}

TEST_F(AboutTest, HomePageOpensTheMakersPage)
{
    // The home-page action opens its address with no box shown.
    FormNaL->Homepage1->Action()->trigger();
    EXPECT_EQ(Opened, (std::vector<UnicodeString>{HomePageAddress}));
}

TEST_F(AboutTest, CentredOverTheMainWindowWhereverItStandsAndKeptOnTheScreen)
{
    const QRect Work = FormNaL->screen()->availableGeometry();
    // Main window positions: the screen corner, a point inside, and 100 pixels short of the work
    // area's bottom-right, where the window may run past the area.
    for (const QPoint MainAt : {QPoint(0, 0), QPoint(60, 90), QPoint(Work.right() - 100, Work.bottom() - 100)})
    {
        FormNaL->move(MainAt);
        // Lets the move take effect before the frame is read.
        QApplication::processEvents();
        const QRect Main = FormNaL->frameGeometry();
        const bool OnScreen = Work.contains(Main);
        WhenAboutShows(
            [&](TFAbout* About)
            {
                const QRect Box = About->frameGeometry();
                // Centring is checked only while the main window lies wholly in the work area,
                // within 2 pixels. The box must stay inside the work area in every case.
                if (OnScreen)
                {
                    EXPECT_LE((Box.center() - Main.center()).manhattanLength(), 2) << "main window at " << MainAt.x();
                }
                EXPECT_TRUE(Work.contains(Box)) << "main window at " << MainAt.x();
                About->Button1->Click();
            });
        FormNaL->about1->Action()->trigger();
    }
}
} // namespace
