// The commands on the text area: the Edit menu and its enabling, Save As, Print, Font, Background and
// Close, driven through the menus and the real dialogs.
#include "ModalAnswer.h"
#include "ShellTestSupport.h"

#include "Clipbrd.h"
#include "Exception.h"
#include "Printers.h"
#include "RowName.h"
#include "Styles.h"
#include "TextFile.h"

#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace
{
QMenu* EditMenu()
{
    return FormNaL->Edit4->Action()->menu<QMenu*>();
}

// Opens the Edit menu as a click on the menu bar does, and closes it again.
void OpenEditMenu()
{
    QMenu* Menu = EditMenu();
    Menu->popup(FormNaL->mapToGlobal(QPoint(40, 20)));
    QApplication::processEvents();
    Menu->hide();
}

// Selects Length characters from Start, counted in the document's positions, where a line break is
// one position and not the two of CR LF: in "1\r\n2 three", Start 3 is the space after "2". A
// Length of 0 leaves only the caret at Start.
void SelectInMemo(int Start, int Length)
{
    QTextCursor Cursor = FormNaL->Memo1->textCursor();
    Cursor.setPosition(Start);
    Cursor.setPosition(Start + Length, QTextCursor::KeepAnchor);
    FormNaL->Memo1->setTextCursor(Cursor);
}

// Runs Command through the shell and returns everything it writes to standard output, read in
// chunks of 4096 bytes until the end. Standard error is not captured and the exit status is
// ignored. If the pipe cannot be opened, the result is an empty string.
std::string RunCommand(const std::string& Command)
{
    std::string Output;
    if (std::FILE* Pipe = popen(Command.c_str(), "r"))
    {
        char Buffer[4096];
        while (const size_t Count = std::fread(Buffer, 1, sizeof Buffer, Pipe))
            Output.append(Buffer, Count);
        pclose(Pipe);
    }
    return Output;
}

// Returns -1 when pdfinfo prints no "Pages:" line, as it does for a missing file. Its error output
// is thrown away so that it cannot reach the parsed text.
int PdfPageCount(const std::string& Pdf)
{
    std::smatch Match;
    const std::string Info = RunCommand("pdfinfo '" + Pdf + "' 2>/dev/null");
    return std::regex_search(Info, Match, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(Match[1]) : -1;
}

// The numbers of the lines "L<n>" printed on each page, in their order on the page.
std::vector<std::vector<int>> PrintedLines(const std::string& Pdf)
{
    std::vector<std::vector<int>> Pages;
    const std::regex Line("L(\\d+)");
    // The page count comes from pdfinfo. When it is -1, the loop does not run and the result is
    // empty.
    for (int Page = 1; Page <= PdfPageCount(Pdf); ++Page)
    {
        const std::string Text =
            RunCommand("pdftotext -f " + std::to_string(Page) + " -l " + std::to_string(Page) + " '" + Pdf + "' -");
        // A page with no "L<n>" text still adds an empty list, so one blank page gives {{}}.
        std::vector<int> Numbers;
        for (std::sregex_iterator At(Text.begin(), Text.end(), Line), End; At != End; ++At)
            Numbers.push_back(std::stoi((*At)[1]));
        Pages.push_back(Numbers);
    }
    return Pages;
}

// Lines "L1" to "L<Count>", CR LF between them.
UnicodeString NumberedLines(int Count, int First = 1)
{
    // With First 5 and Count 3 the text is "L5\r\nL6\r\nL7". A Count of 0 gives an empty text. No
    // line break follows the last line.
    std::string Text;
    for (int Number = First; Number < First + Count; ++Number)
    {
        if (Number > First)
            Text += "\r\n";
        Text += 'L';
        Text += std::to_string(Number);
    }
    return UnicodeString::FromUtf8(Text);
}

// Inclusive on both ends: Range(1, 3) is {1, 2, 3}. When First is greater than Last, for example
// Range(1, 0), the result is empty.
std::vector<int> Range(int First, int Last)
{
    std::vector<int> Numbers;
    for (int Number = First; Number <= Last; ++Number)
        Numbers.push_back(Number);
    return Numbers;
}

// What the user chooses in the print dialog besides the output file.
struct TPrintChoice
{
    int Copies = 1;
    bool Collate = true;
    // FromPage and ToPage are only read when FromPage is above 0. They then choose the dialog's
    // page range.
    int FromPage = 0; // 0: all pages
    int ToPage = 0;
};

class TextAreaTest : public TWindowTest
{
protected:
    // StartWindow runs after the base class's set-up, so every test here begins with the window
    // up.
    void SetUp() override
    {
        TWindowTest::SetUp();
        StartWindow();
    }

    // Every file a test writes goes under ConfigFolder, which the base class provides.
    std::string FileInConfig(const std::string& Name) const { return ConfigFolder + "/" + Name; }

    // Prints Text through File, Print... into a PDF file and returns that file's path.
    std::string Print(const UnicodeString& Text, const TPrintChoice& Choice = {})
    {
        // The counter is shared by every test in the process, so each print goes to its own file
        // (job-1.pdf, job-2.pdf, …). A check can therefore never read an earlier job's output.
        static int Jobs = 0;
        const std::string Pdf = FileInConfig("job-" + std::to_string(++Jobs) + ".pdf");
        FormNaL->Memo1->SetText(Text);
        // The answer is registered before the Print action is triggered, as the dialog opens
        // inside that trigger.
        AnswerModal<QPrintDialog>(
            [&](QPrintDialog* Dialog)
            {
                Dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(QString::fromStdString(Pdf));
                Dialog->findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(Choice.Copies);
                Dialog->findChild<QCheckBox*>(QStringLiteral("collate"))->setChecked(Choice.Collate);
                // "All pages" is chosen explicitly because the dialog keeps some choices from one
                // print to the next. Without this, a range set in an earlier print could carry
                // over.
                if (Choice.FromPage > 0)
                {
                    Dialog->findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
                    Dialog->findChild<QSpinBox*>(QStringLiteral("from"))->setValue(Choice.FromPage);
                    Dialog->findChild<QSpinBox*>(QStringLiteral("to"))->setValue(Choice.ToPage);
                }
                else
                    Dialog->findChild<QRadioButton*>(QStringLiteral("printAll"))->setChecked(true);
                QMetaObject::invokeMethod(Dialog, "accept");
            });
        FormNaL->Print1->Action()->trigger();
        // The path is returned even when nothing was printed. Tests that expect no output check
        // that the file is missing.
        return Pdf;
    }

    // Lines a page holds in the text area's font, read from a printed page.
    int LinesPerPage()
    {
        // Prints 200 numbered lines and counts the lines on the first page. The result is 0 if the
        // PDF yields no pages at all.
        const auto Pages = PrintedLines(Print(NumberedLines(200)));
        return Pages.empty() ? 0 : static_cast<int>(Pages.front().size());
    }

    // Saves the text area through File, Save As... and returns the bytes of the file.
    std::string SaveAs(const UnicodeString& Text)
    {
        // Works like the print job counter: each save writes a new file name, so the bytes read
        // back can only come from this save.
        static int Files = 0;
        const std::string Path = FileInConfig("saved-" + std::to_string(++Files) + ".txt");
        // Kept so that a later test can check that the save dialog opens on the last file saved.
        LastSaved = Path;
        FormNaL->Memo1->SetText(Text);
        AnswerModal<QFileDialog>(
            [&](QFileDialog* Dialog)
            {
                Dialog->selectFile(QString::fromStdString(Path));
                QMetaObject::invokeMethod(Dialog, "accept");
            });
        FormNaL->SaveAs1->Action()->trigger();
        // The whole file is returned as raw bytes, signature included.
        return ReadTextFile(Path);
    }

    std::string LastSaved;
};

// ---- Edit menu

struct TEnablingCase
{
    const char* Name;
    const char16_t* Text;
    // SelStart and SelLength are positions as SelectInMemo counts them, with one position for a
    // line break.
    int SelStart;
    int SelLength;
    const char* ClipboardText; // nullptr: a picture, no text
    bool Typed;                // a character typed into the text area after the text was set
    bool Selection;            // expected: Cut, Copy, Delete
    bool Paste;
    bool Undo;
};

// One test per TEnablingCase. Each case sets the text, the selection, the clipboard and the undo
// history, then checks the Edit items after the menu opens.
class EditMenuEnablingTest : public TextAreaTest, public ::testing::WithParamInterface<TEnablingCase>
{
};

TEST_P(EditMenuEnablingTest, FollowsSelectionClipboardAndUndo)
{
    const TEnablingCase& Case = GetParam();
    FormNaL->Memo1->SetText(Case.Text);
    // SetText alone leaves nothing to undo, as the cases with Undo false show. One typed character
    // creates an undo step.
    if (Case.Typed)
    {
        FormNaL->Memo1->setFocus();
        TypeText(FormNaL->Memo1, QStringLiteral("x"));
    }
    // The selection is made after typing, so the typed "x" does not replace the selected text.
    SelectInMemo(Case.SelStart, Case.SelLength);
    if (Case.ClipboardText)
        Clipboard()->SetAsText(UnicodeString::FromUtf8(Case.ClipboardText));
    else
    {
        // Image-only clipboard data with no text, for the cases where Paste must be disabled. The
        // clipboard takes ownership of the QMimeData.
        auto* Picture = new QMimeData;
        Picture->setImageData(QImage(2, 2, QImage::Format_RGB32));
        QGuiApplication::clipboard()->setMimeData(Picture);
    }
    // The opposite state first, so that every item must be set when the menu opens.
    for (TMenuItem* Item : {FormNaL->Undo2, FormNaL->Cut2, FormNaL->Copy2, FormNaL->Paste2, FormNaL->Delete2,
                            FormNaL->SelectAll2, FormNaL->Font1, FormNaL->Background1})
        Item->SetEnabled(false);
    // Cut and Paste start in the state opposite to the one expected. The test then fails if
    // opening the menu leaves them untouched.
    FormNaL->Cut2->SetEnabled(!Case.Selection);
    FormNaL->Paste2->SetEnabled(!Case.Paste);

    // Enabling is read after the menu has opened and closed, so it checks the state the menu's
    // opening left behind.
    OpenEditMenu();

    EXPECT_EQ(FormNaL->Cut2->Enabled(), Case.Selection);
    EXPECT_EQ(FormNaL->Copy2->Enabled(), Case.Selection);
    EXPECT_EQ(FormNaL->Delete2->Enabled(), Case.Selection);
    EXPECT_EQ(FormNaL->Paste2->Enabled(), Case.Paste);
    EXPECT_EQ(FormNaL->Undo2->Enabled(), Case.Undo);
    EXPECT_TRUE(FormNaL->SelectAll2->Enabled());
    EXPECT_TRUE(FormNaL->Font1->Enabled());
    EXPECT_TRUE(FormNaL->Background1->Enabled());
}

// The first field names each test. "NoSelectionNoClipboardText" puts the caret inside "one" with
// nothing selected. "EmptyClipboardTextCounts" shows that clipboard text enables Paste even when
// it is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditMenuEnablingTest,
    ::testing::Values(TEnablingCase{"NoSelectionNoClipboardText", u"one\r\ntwo", 2, 0, nullptr, false, false, false,
                                    false},
                      TEnablingCase{"EmptyAreaClipboardText", u"", 0, 0, "12", false, false, true, false},
                      TEnablingCase{"OneCharacterSelected", u"one\r\ntwo", 1, 1, "12", false, true, true, false},
                      TEnablingCase{"EmptyClipboardTextCounts", u"one", 0, 3, "", false, true, true, false},
                      TEnablingCase{"TypingMakesUndoPossible", u"one", 0, 0, nullptr, true, false, false, true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Runs the Edit commands one after the other on one text, so each step starts from the previous
// step's result.
TEST_F(TextAreaTest, EditCommandsWorkOnTheSelectionAndTheClipboard)
{
    FormNaL->Memo1->SetText(u"one two three");
    SelectInMemo(4, 4); // "two "
    // Cutting "two " out of "one two three" leaves "one three" and puts the cut text on the
    // clipboard.
    FormNaL->Cut2->Action()->trigger();
    EXPECT_EQ(FormNaL->Memo1->Text(), UnicodeString(u"one three"));
    EXPECT_EQ(Clipboard()->AsText(), UnicodeString(u"two "));

    SelectInMemo(0, 3);
    FormNaL->Copy2->Action()->trigger();
    EXPECT_EQ(Clipboard()->AsText(), UnicodeString(u"one"));
    EXPECT_EQ(FormNaL->Memo1->Text(), UnicodeString(u"one three"));

    // Lines pasted from the clipboard keep their CR LF.
    Clipboard()->SetAsText(u"1\r\n2");
    // Selects "one" so that the paste replaces it with the two clipboard lines.
    SelectInMemo(0, 3);
    FormNaL->Paste2->Action()->trigger();
    EXPECT_EQ(FormNaL->Memo1->Text(), UnicodeString(u"1\r\n2 three"));

    SelectInMemo(3, 6); // " three", after the line break
    FormNaL->Delete2->Action()->trigger();
    EXPECT_EQ(FormNaL->Memo1->Text(), UnicodeString(u"1\r\n2"));
    // Undo reverts only the last command, the Delete, and brings back " three".
    FormNaL->Undo2->Action()->trigger();
    EXPECT_EQ(FormNaL->Memo1->Text(), UnicodeString(u"1\r\n2 three"));

    FormNaL->SelectAll2->Action()->trigger();
    // SelLength counts one character per line break, like toPlainText. For "1\r\n2 three" both
    // give 9, while Text() holds 10.
    EXPECT_EQ(FormNaL->Memo1->SelLength(), FormNaL->Memo1->toPlainText().size());
}

// ---- Save As

struct TSaveCase
{
    const char* Name;
    const char16_t* Text;
    std::string Bytes; // after the signature
};

class SaveAsTest : public TextAreaTest, public ::testing::WithParamInterface<TSaveCase>
{
};

// SaveAs returns the file's bytes. They must be the three signature bytes followed by the text's
// UTF-8 bytes, and saving must leave the text area's text unchanged.
TEST_P(SaveAsTest, WritesTheSignatureAndTheTextInUtf8)
{
    const TSaveCase& Case = GetParam();
    EXPECT_EQ(SaveAs(Case.Text), "\xEF\xBB\xBF" + Case.Bytes);
    EXPECT_EQ(FormNaL->Memo1->Text(), UnicodeString(Case.Text));
}

// Each case gives the text and its expected UTF-8 bytes. The no-break-space bytes are split into
// two string literals because a hex escape would otherwise take in the "000" that follows. The
// last case turns a UTF-16 surrogate pair into a single four-byte sequence.
INSTANTIATE_TEST_SUITE_P(Cases, SaveAsTest,
                         ::testing::Values(TSaveCase{"Empty", u"", ""}, TSaveCase{"Abc", u"abc", "abc"},
                                           TSaveCase{"LinesWithCrLf", u"12\r\ntwelve", "12\r\ntwelve"},
                                           TSaveCase{"EndingLineBreakKept", u"abc\r\n", "abc\r\n"},
                                           TSaveCase{"EmptyLinesKept", u"\r\n\r\n", "\r\n\r\n"},
                                           // Russian with its stress accent U+0301, Hindi with the nukta U+093C.
                                           TSaveCase{"RussianStress", u"два\u0301", "\xD0\xB4\xD0\xB2\xD0\xB0\xCC\x81"},
                                           TSaveCase{"HindiNukta", u"\u091C\u093C", "\xE0\xA4\x9C\xE0\xA4\xBC"},
                                           TSaveCase{"NoBreakSpaceKept", u"1\u00A0000",
                                                     "1\xC2\xA0"
                                                     "000"},
                                           TSaveCase{"OutsideTheBasicPlane", u"\U0001F600", "\xF0\x9F\x98\x80"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(TextAreaTest, SavedLineIsOneLineHoweverWordWrapShowsIt)
{
    // Four 60-letter words joined by spaces make one line of 243 characters, wider than the text
    // area.
    const std::string Long(60, 'w');
    const UnicodeString Text = UnicodeString::FromUtf8(Long + " " + Long + " " + Long + " " + Long);
    FormNaL->Memo1->SetText(Text);
    // Stops the test if the line is not wrapped, since a line that fits on screen could not show
    // that wrapping adds no breaks to the file.
    ASSERT_GT(FormNaL->Memo1->ShownLines().size(), 1u) << "the line should wrap on screen";
    EXPECT_EQ(SaveAs(Text), "\xEF\xBB\xBF" + Text.ToUtf8());
}

TEST_F(TextAreaTest, ShiftEnterBreaksTheLineAsEnterDoes)
{
    FormNaL->Memo1->setFocus();
    TypeText(FormNaL->Memo1, QStringLiteral("a"));
    // Shift+Return, Return and Shift with the keypad Enter must all end a line in the same way.
    // Each must be stored and saved as CR LF.
    PressKey(FormNaL->Memo1, Qt::Key_Return, Qt::ShiftModifier, QStringLiteral("\r"));
    TypeText(FormNaL->Memo1, QStringLiteral("b"));
    PressKey(FormNaL->Memo1, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    TypeText(FormNaL->Memo1, QStringLiteral("c"));
    PressKey(FormNaL->Memo1, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier, QStringLiteral("\r"));
    EXPECT_EQ(FormNaL->Memo1->Text(), UnicodeString(u"a\r\nb\r\nc\r\n"));
    EXPECT_EQ(SaveAs(FormNaL->Memo1->Text()), "\xEF\xBB\xBF"
                                              "a\r\nb\r\nc\r\n");
}

TEST_F(TextAreaTest, SaveDialogOffersTextFilesAndTheLastName)
{
    // The first save sets LastSaved. The second dialog is then checked against it and rejected, so
    // nothing more is written.
    SaveAs(u"first");
    AnswerModal<QFileDialog>(
        [&](QFileDialog* Dialog)
        {
            EXPECT_EQ(Dialog->defaultSuffix(), QStringLiteral("txt"));
            EXPECT_EQ(Dialog->selectedFiles().value(0), QString::fromStdString(LastSaved));
            Dialog->reject();
        });
    FormNaL->SaveAs1->Action()->trigger();
}

TEST_F(TextAreaTest, CancelledSaveWritesNothing)
{
    FormNaL->Memo1->SetText(u"abc");
    AnswerModal<QFileDialog>(
        [&](QFileDialog* Dialog)
        {
            // A file name is chosen but the dialog is rejected. Neither that file nor any change
            // to the text may follow.
            Dialog->selectFile(QString::fromStdString(FileInConfig("cancelled.txt")));
            Dialog->reject();
        });
    FormNaL->SaveAs1->Action()->trigger();
    EXPECT_FALSE(std::filesystem::exists(FileInConfig("cancelled.txt")));
    EXPECT_EQ(FormNaL->Memo1->Text(), UnicodeString(u"abc"));
}

TEST_F(TextAreaTest, FileThatCannotBeCreatedShowsAnErrorAndKeepsTheText)
{
    // The folder exists when the dialog's answer starts and is removed inside the answer, before
    // the accept. The save therefore gets a path whose folder has gone.
    const std::string Folder = FileInConfig("gone");
    std::filesystem::create_directories(Folder);
    FormNaL->Memo1->SetText(u"abc");
    AnswerModal<QFileDialog>(
        [&](QFileDialog* Dialog)
        {
            Dialog->selectFile(QString::fromStdString(Folder + "/out.txt"));
            // The folder vanishes between the choice and the writing.
            std::filesystem::remove(Folder);
            QMetaObject::invokeMethod(Dialog, "accept");
        });
    FormNaL->SaveAs1->Action()->trigger();
    // Exactly one message box must appear, with the file name and the system's error text in it.
    const auto Boxes = TakeShownBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Tellvarion"));
    EXPECT_EQ(Boxes[0].Text,
              QString::fromStdString("Cannot create file \"" + Folder + "/out.txt\". No such file or directory."));
    EXPECT_EQ(FormNaL->Memo1->Text(), UnicodeString(u"abc"));
}

TEST(TextFileTest, ReplacesALongerFileWhole)
{
    const std::string Path = UseFreshConfigFolder() + "/replaced.txt";
    // A file of 100 bytes comes first. Saving "ab" over it must leave exactly 5 bytes: the
    // signature and "ab", with nothing of the old content left.
    WriteTextFile(Path, std::string(100, 'x'));
    WriteUtf8TextFile(UnicodeString::FromUtf8(Path), u"ab");
    EXPECT_EQ(ReadTextFile(Path), "\xEF\xBB\xBF"
                                  "ab");
}

TEST_F(TextAreaTest, FailedSaveKeepsTheOldFileAndTheText)
{
    // The disk fills up while the new text is written over a file saved before.
    const std::string Old = "\xEF\xBB\xBF" + std::string(20000, 'o');
    // A folder of its own: the file dialog keeps its state in the configuration folder.
    const std::string Path = FileInConfig("texts/kept.txt");
    WriteTextFile(Path, Old);
    const UnicodeString Text = UnicodeString::FromUtf8(std::string(30000, 'n'));
    FormNaL->Memo1->SetText(Text);
    // The first box, asking whether to replace the existing file, is answered Yes. The error is
    // then the second box.
    AnswerNextBoxes({QMessageBox::Yes}); // replace the file
    AnswerModal<QFileDialog>(
        [&](QFileDialog* Dialog)
        {
            Dialog->selectFile(QString::fromStdString(Path));
            QMetaObject::invokeMethod(Dialog, "accept");
        });
    {
        // The limit holds only for this block and ends before the file is read back.
        const TFileSizeLimit DiskFillsUp(10000);
        FormNaL->SaveAs1->Action()->trigger();
    }
    const auto Boxes = TakeShownBoxes();
    ASSERT_EQ(Boxes.size(), 2u);
    EXPECT_EQ(Boxes[1].Text, QString::fromStdString("Cannot write to file \"" + Path + "\". File too large."));
    // The old bytes must survive a save that fails partway. The folder must also hold only the
    // original file afterwards, with no other file left behind.
    EXPECT_EQ(ReadTextFile(Path), Old);
    EXPECT_EQ(FileNamesIn(FileInConfig("texts")), std::vector<std::string>{"kept.txt"});
    EXPECT_EQ(FormNaL->Memo1->Text(), Text);
}

TEST(TextFileTest, SaveThroughALinkKeepsTheLinkAndThePermissionBits)
{
    const std::string Folder = UseFreshConfigFolder();
    WriteTextFile(Folder + "/real.txt", "old");
    // Owner read and write plus group read, a set that differs from what a newly created file
    // would usually get. The check at the end can then tell whether the bits were kept.
    std::filesystem::permissions(Folder + "/real.txt", std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_write |
                                                           std::filesystem::perms::group_read);
    std::filesystem::create_symlink("real.txt", Folder + "/link.txt");
    // Writing through the link must change the target file and leave the link as a link.
    WriteUtf8TextFile(UnicodeString::FromUtf8(Folder + "/link.txt"), u"ab");
    EXPECT_TRUE(std::filesystem::is_symlink(Folder + "/link.txt"));
    EXPECT_EQ(ReadTextFile(Folder + "/real.txt"), "\xEF\xBB\xBF"
                                                  "ab");
    EXPECT_EQ(std::filesystem::status(Folder + "/real.txt").permissions(), std::filesystem::perms::owner_read |
                                                                               std::filesystem::perms::owner_write |
                                                                               std::filesystem::perms::group_read);
}

TEST(TextFileTest, FullDiskIsReported)
{
    try
    {
        // On Linux, writing to /dev/full always fails with "No space left on device". Reaching the
        // next line means no exception was raised.
        WriteUtf8TextFile(u"/dev/full", u"abc");
        ADD_FAILURE() << "no error raised";
    }
    catch (const Exception& E)
    {
        EXPECT_EQ(E.Message, UnicodeString(u"Cannot write to file \"/dev/full\". No space left on device"));
    }
}

// ---- Print

TEST_F(TextAreaTest, EmptyTextPrintsOneEmptyPage)
{
    // An empty text still gives one page, which holds no numbered line.
    const std::string Pdf = Print(u"");
    EXPECT_EQ(PdfPageCount(Pdf), 1);
    EXPECT_EQ(PrintedLines(Pdf), (std::vector<std::vector<int>>{{}}));
    // Here pdfinfo's error output is left in, so that it shows in the failure message.
    const std::string Info = RunCommand("pdfinfo '" + Pdf + "'");
    EXPECT_TRUE(std::regex_search(Info, std::regex("Title:\\s+Tellvarion\n"))) << Info;
}

TEST_F(TextAreaTest, PagesHoldAsManyLinesAsFitAndEveryLineOnce)
{
    // 400 lines fill more than two pages, so both full pages and a partly filled last page are
    // checked.
    const auto Pages = PrintedLines(Print(NumberedLines(400)));
    ASSERT_GT(Pages.size(), 2u);
    const int Fit = static_cast<int>(Pages.front().size());
    // Guards the checks below against a page size read from a broken print.
    ASSERT_GT(Fit, 10);
    // Every line printed once, in order, page after page; every page full but the last.
    std::vector<int> All;
    for (size_t Page = 0; Page < Pages.size(); ++Page)
    {
        if (Page + 1 < Pages.size())
        {
            EXPECT_EQ(static_cast<int>(Pages[Page].size()), Fit);
        }
        All.insert(All.end(), Pages[Page].begin(), Pages[Page].end());
    }
    EXPECT_EQ(All, Range(1, 400));

    // A text that exactly fills a page gives one page. One more line starts a second page that
    // holds only that line.
    EXPECT_EQ(PrintedLines(Print(NumberedLines(Fit))), (std::vector<std::vector<int>>{Range(1, Fit)}));
    EXPECT_EQ(PrintedLines(Print(NumberedLines(Fit + 1))), (std::vector<std::vector<int>>{Range(1, Fit), {Fit + 1}}));
    // A final line break adds no line and no page.
    EXPECT_EQ(PrintedLines(Print(NumberedLines(Fit) + u"\r\n")), (std::vector<std::vector<int>>{Range(1, Fit)}));
}

struct TCopiesCase
{
    const char* Name;
    TPrintChoice Choice;
    std::vector<int> PageOrder; // the page of each printed sheet
};

class PrintCopiesTest : public TextAreaTest, public ::testing::WithParamInterface<TCopiesCase>
{
};

TEST_P(PrintCopiesTest, SheetsComeInTheOrderOfCopiesCollationAndRange)
{
    const TCopiesCase& Case = GetParam();
    // Lines per page come from a separate print, so the page of any printed line can be worked
    // out.
    const int Fit = LinesPerPage();
    ASSERT_GT(Fit, 0);
    // Three pages whose lines differ: the first line of a sheet tells its page.
    const auto Sheets = PrintedLines(Print(NumberedLines(2 * Fit + 1), Case.Choice));
    std::vector<int> Order;
    for (const auto& Sheet : Sheets)
        Order.push_back(Sheet.empty() ? 0 : (Sheet.front() - 1) / Fit + 1);
    EXPECT_EQ(Order, Case.PageOrder);
}

// A case lists the sheets in print order. Collated copies repeat the whole range; uncollated ones
// repeat each page. A range reaching past the last page prints only the pages that exist.
INSTANTIATE_TEST_SUITE_P(Cases, PrintCopiesTest,
                         ::testing::Values(TCopiesCase{"OneCopy", {1, true, 0, 0}, {1, 2, 3}},
                                           TCopiesCase{"TwoCopiesCollated", {2, true, 0, 0}, {1, 2, 3, 1, 2, 3}},
                                           TCopiesCase{"TwoCopiesUncollated", {2, false, 0, 0}, {1, 1, 2, 2, 3, 3}},
                                           TCopiesCase{"RangeTwoToThree", {1, true, 2, 3}, {2, 3}},
                                           TCopiesCase{"RangeCollated", {2, true, 2, 3}, {2, 3, 2, 3}},
                                           TCopiesCase{"RangeUncollated", {2, false, 1, 2}, {1, 1, 2, 2}},
                                           TCopiesCase{"RangeBeyondTheLastPage", {1, true, 3, 9}, {3}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(TextAreaTest, RangeWithoutAnyPagePrintsNothing)
{
    // One line makes one page, so the range 2 to 4 holds no page and no file may be created.
    const std::string Pdf = Print(u"L1", {1, true, 2, 4});
    EXPECT_FALSE(std::filesystem::exists(Pdf));
}

TEST_F(TextAreaTest, CancelledPrintPrintsNothing)
{
    FormNaL->Memo1->SetText(u"L1");
    AnswerModal<QPrintDialog>(
        [&](QPrintDialog* Dialog)
        {
            // The output file is named before the rejection. If the dialog were accepted anyway,
            // that file would show it.
            Dialog->findChild<QLineEdit*>(QStringLiteral("filename"))
                ->setText(QString::fromStdString(FileInConfig("cancelled.pdf")));
            Dialog->reject();
        });
    FormNaL->Print1->Action()->trigger();
    EXPECT_FALSE(std::filesystem::exists(FileInConfig("cancelled.pdf")));
}

TEST_F(TextAreaTest, PrintDialogKeepsTheLastCopiesAndCollation)
{
    // A print with 3 copies, not collated. The next dialog must open with both choices as they
    // were left.
    Print(u"L1", {3, false, 0, 0});
    AnswerModal<QPrintDialog>(
        [](QPrintDialog* Dialog)
        {
            EXPECT_EQ(Dialog->findChild<QSpinBox*>(QStringLiteral("copies"))->value(), 3);
            EXPECT_FALSE(Dialog->findChild<QCheckBox*>(QStringLiteral("collate"))->isChecked());
            Dialog->reject();
        });
    FormNaL->Print1->Action()->trigger();
}

TEST_F(TextAreaTest, PrintsInTheFontOfTheTextArea)
{
    FormNaL->Memo1->Font()->SetName(u"Courier New");
    FormNaL->Memo1->Font()->SetSize(12);
    FormNaL->Memo1->Font()->SetBold(true);
    const std::string Pdf = Print(u"L1");
    // fontconfig puts Liberation Mono in the place of Courier New.
    EXPECT_NE(RunCommand("pdffonts '" + Pdf + "'").find("LiberationMono-Bold"), std::string::npos);
}

// Whether every glyph of the text area's one line, laid out in the font the text area draws in, comes
// from a real face: where Qt finds no face for a script it draws boxes, from a face with no
// character map.
bool LineDrawnFromRealFaces(const TMemo* Memo)
{
    // Lays the text out in the document's default font, the one the text area draws with, rather
    // than the widget's own font.
    QTextLayout Layout(Memo->toPlainText(), Memo->document()->defaultFont());
    Layout.beginLayout();
    Layout.createLine();
    Layout.endLayout();
    const QList<QGlyphRun> Runs = Layout.glyphRuns();
    // An empty list of runs counts as failure. Glyph index 0 is a font's missing-glyph entry, so
    // its presence also means a character had no real glyph.
    return !Runs.isEmpty() &&
           std::all_of(Runs.begin(), Runs.end(),
                       [](const QGlyphRun& Run)
                       { return !Run.rawFont().fontTable("cmap").isEmpty() && !Run.glyphIndexes().contains(0); });
}

struct TBlankNameCase
{
    const char* Name;
    const char* Line;     // in the settings file
    const char16_t* Read; // the font's name
    const char* Written;  // at the end of the run
};

class BlankFontNameTest : public TextAreaTest, public ::testing::WithParamInterface<TBlankNameCase>
{
};

TEST_P(BlankFontNameTest, ShowsAndPrintsEveryScriptAndKeepsTheName)
{
    const TBlankNameCase& Case = GetParam();
    EndWindow();
    // Restarts the window with a settings file whose font section holds only the case's name line.
    StartWindow(std::string("[font]\n") + Case.Line + "\n");
    // The name is read as the file gives it. "name='  '" becomes two spaces, and "name =" becomes
    // empty.
    ASSERT_EQ(FormNaL->Memo1->Font()->Name(), UnicodeString(Case.Read));
    const UnicodeString Hindi = u"\u090F\u0915 \u0938\u094C \u0924\u0947\u0908\u0938"; // one hundred twenty-three
    FormNaL->Memo1->SetText(Hindi);
    // The Hindi line must be drawn from real faces on screen. The printed PDF must embed a face
    // whose name contains "Lohit".
    EXPECT_TRUE(LineDrawnFromRealFaces(FormNaL->Memo1));
    const std::string Fonts = RunCommand("pdffonts '" + Print(Hindi) + "'");
    EXPECT_NE(Fonts.find("Lohit"), std::string::npos) << Fonts;

    // The dialog opens on the face and style shown; taken as shown, it changes nothing.
    AnswerModal<QFontDialog>(
        [](QFontDialog* Dialog)
        {
            const QFontInfo Shown(FormNaL->Memo1->font());
            EXPECT_EQ(Dialog->currentFont().family(), Shown.family());
            EXPECT_EQ(Dialog->currentFont().styleName(), Shown.styleName());
            QMetaObject::invokeMethod(Dialog, "accept");
        });
    FormNaL->Font1->Action()->trigger();
    // Accepting the dialog unchanged must keep the blank name and must not turn on bold or italic.
    EXPECT_EQ(FormNaL->Memo1->Font()->Name(), UnicodeString(Case.Read));
    EXPECT_FALSE(FormNaL->Memo1->Font()->Italic());
    EXPECT_FALSE(FormNaL->Memo1->Font()->Bold());
    // Ending the window writes the settings. The name is written without quotes, so two spaces
    // become "name=  ".
    EndWindow();
    const std::string Settings = ReadTextFile(SettingsFile());
    EXPECT_NE(Settings.find(std::string("[font]\n") + Case.Written + "\n"), std::string::npos) << Settings;
}

INSTANTIATE_TEST_SUITE_P(Cases, BlankFontNameTest,
                         ::testing::Values(TBlankNameCase{"Empty", "name =", u"", "name="},
                                           TBlankNameCase{"Blank", "name='  '", u"  ", "name=  "}),
                         CaseName<TBlankNameCase>);

TEST_F(TextAreaTest, FontTallerThanThePagePrintsOneLineAPage)
{
    // One character a line: at this size the text area wraps every longer line.
    FormNaL->Memo1->Font()->SetSize(1000);
    EXPECT_EQ(PdfPageCount(Print(u"1\r\n2\r\n3")), 3);
}

TEST_F(TextAreaTest, ShownLinesFollowWordWrap)
{
    // Four 30-letter words make a first line too wide for the area, so it shows as at least two
    // lines. "next" follows it.
    const std::string Word(30, 'w');
    FormNaL->Memo1->SetText(UnicodeString::FromUtf8(Word + " " + Word + " " + Word + " " + Word + "\r\nnext\r\n"));
    const std::vector<UnicodeString> Lines = FormNaL->Memo1->ShownLines();
    ASSERT_GE(Lines.size(), 3u);
    UnicodeString Joined;
    // Joins every shown line but the last. The result must give back the first line exactly,
    // spaces included, so the wrapping drops or adds nothing.
    for (size_t Index = 0; Index + 1 < Lines.size(); ++Index)
        Joined += Lines[Index];
    EXPECT_EQ(Joined, UnicodeString::FromUtf8(Word + " " + Word + " " + Word + " " + Word));
    // The final CR LF must not add an empty shown line after "next".
    EXPECT_EQ(Lines.back(), UnicodeString(u"next"));
}

// ---- Long lines

std::u16string Repeated(std::u16string_view Piece, int Count)
{
    // A Count of 0 gives an empty string.
    std::u16string Text;
    for (int Index = 0; Index < Count; ++Index)
        Text += Piece;
    return Text;
}

// The lines Qt's word wrap makes of the text area's first block, laid out apart in the text area's
// font and at the width of its lines.
std::vector<UnicodeString> WordWrapLines(const TMemo* Memo)
{
    const QTextBlock Block = Memo->document()->firstBlock();
    const QString Text = Block.text();
    // Laid out on the viewport as paint device, so the text is measured as it is on screen. The
    // document's default text option is used, which wraps at word boundaries.
    QTextLayout Layout(Text, Memo->document()->defaultFont(), Memo->viewport());
    Layout.setTextOption(Memo->document()->defaultTextOption());
    std::vector<UnicodeString> Lines;
    Layout.beginLayout();
    for (QTextLine Line = Layout.createLine(); Line.isValid(); Line = Layout.createLine())
    {
        // Every line gets the width of the first line that the text area itself laid out for this
        // block.
        Line.setLineWidth(Block.layout()->lineAt(0).width());
        // Each line is returned as the slice of the block's text that it covers.
        Lines.push_back(FromQString(Text.mid(Line.textStart(), Line.textLength())));
    }
    Layout.endLayout();
    return Lines;
}

struct TLongLineCase
{
    const char* Name;
    std::u16string Text;
};

class LongLineTest : public TextAreaTest, public ::testing::WithParamInterface<TLongLineCase>
{
};

TEST_P(LongLineTest, ShownAsWordWrapShowsItAndKeptWhole)
{
    // The parameter holds a single line with no line break.
    const UnicodeString Text(GetParam().Text);
    FormNaL->Memo1->SetText(Text);
    const std::vector<UnicodeString> Shown = FormNaL->Memo1->ShownLines();
    // More than ten shown lines makes sure the line really was broken many times.
    ASSERT_GT(Shown.size(), 10u);
    // Shown lines must match a layout at word boundaries, and the text must stay whole, with no
    // breaks added.
    EXPECT_EQ(Shown, WordWrapLines(FormNaL->Memo1));
    EXPECT_EQ(FormNaL->Memo1->Text(), Text);
}

// Each a line far wider than the text area: runs with no place where word wrap may break them, and words.
INSTANTIATE_TEST_SUITE_P(Cases, LongLineTest,
                         ::testing::Values(TLongLineCase{"RunOfDigits", Repeated(u"1234567890", 3000)},
                                           TLongLineCase{"GroupedDigits", Repeated(u"123,", 5000) + u"456"},
                                           TLongLineCase{"RunOfHebrewLetters", Repeated(u"\u05D0", 12000)},
                                           TLongLineCase{"Words", Repeated(u"seventy-two thousand ", 1000)}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Word wrap measures the rest of a run again for each line it makes of the run: a long run is laid out
// anywhere, as typing goes on, and keeps its shaped text and direction for the caret's blinking.
TEST_F(TextAreaTest, LongRunIsWrappedAnywhere)
{
    TMemo* Memo = FormNaL->Memo1;
    const std::u16string Digits = Repeated(u"1234567890", 3000);
    // Three blocks: 30000 digits, 12000 Hebrew letters, and a short line of words.
    Memo->SetText(UnicodeString(Digits + u"\r\n" + Repeated(u"\u05D0", 12000) + u"\r\nseventy-two thousand"));
    const auto Layout = [Memo](int Block) { return Memo->document()->findBlockByNumber(Block).layout(); };
    // ShownLines is called here only for its side effect: it makes the block layouts read below.
    Memo->ShownLines(); // lays every block out
    // The digit run and the Hebrew run are wrapped anywhere, with a fixed direction each, and the
    // digit run keeps its layout cache. The words block and the document's default keep
    // word-boundary wrapping with automatic direction.
    EXPECT_EQ(Layout(0)->textOption().wrapMode(), QTextOption::WrapAnywhere);
    EXPECT_EQ(Layout(0)->textOption().textDirection(), Qt::LeftToRight);
    EXPECT_TRUE(Layout(0)->cacheEnabled());
    EXPECT_EQ(Layout(1)->textOption().wrapMode(), QTextOption::WrapAnywhere);
    EXPECT_EQ(Layout(1)->textOption().textDirection(), Qt::RightToLeft);
    EXPECT_EQ(Layout(2)->textOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    EXPECT_EQ(Memo->document()->defaultTextOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    EXPECT_EQ(Memo->document()->defaultTextOption().textDirection(), Qt::LayoutDirectionAuto);

    QTextCursor Cursor = Memo->textCursor();
    // Position 15000 is in the middle of the digit run, so typing changes the run that is wrapped
    // anywhere.
    Cursor.setPosition(15000);
    Memo->setTextCursor(Cursor);
    TypeText(Memo, QStringLiteral("7"));
    // The edited block must still wrap anywhere after it is laid out again.
    EXPECT_EQ(Layout(0)->textOption().wrapMode(), QTextOption::WrapAnywhere);
    const std::vector<UnicodeString> Shown = Memo->ShownLines(), Wrapped = WordWrapLines(Memo);
    // Shown lines cover all three blocks while WordWrapLines covers only the first. The first
    // block's lines must still come first and match.
    ASSERT_GT(Shown.size(), Wrapped.size());
    EXPECT_EQ(std::vector<UnicodeString>(Shown.begin(), Shown.begin() + std::ssize(Wrapped)), Wrapped);
    // SubString counts from 1, so (1, 30001) is the first 30001 characters. That is 15000 digits,
    // the "7", and the remaining 15000 digits.
    EXPECT_EQ(Memo->Text().SubString(1, 30001), UnicodeString(Digits.substr(0, 15000) + u"7" + Digits.substr(15000)));
}

// ---- Font and Background

TEST_F(TextAreaTest, FontDialogOpensOnTheTextAreasFontAndGivesItTheChoice)
{
    // A text colour is set first, so the test can check that accepting the font dialog leaves it
    // alone.
    FormNaL->Memo1->Font()->SetColor(clRed);
    AnswerModal<QFontDialog>(
        [](QFontDialog* Dialog)
        {
            // The dialog opens on the text area's size, 10 points at start-up.
            EXPECT_EQ(Dialog->currentFont().pointSize(), 10);
            QFont Chosen(QStringLiteral("Liberation Mono"));
            Chosen.setPointSize(14);
            Chosen.setBold(true);
            Chosen.setItalic(true);
            Dialog->setCurrentFont(Chosen);
            QMetaObject::invokeMethod(Dialog, "accept");
        });
    FormNaL->Font1->Action()->trigger();
    TFont* Font = FormNaL->Memo1->Font();
    EXPECT_EQ(Font->Name(), UnicodeString(u"Liberation Mono"));
    EXPECT_EQ(Font->Size(), 14);
    EXPECT_TRUE(Font->Bold());
    EXPECT_TRUE(Font->Italic());
    EXPECT_EQ(Font->Color(), clRed); // the colour was left as it was
    // The change must reach the widget's own QFont, not only the stored TFont.
    EXPECT_EQ(FormNaL->Memo1->font().family(), QStringLiteral("Liberation Mono"));

    AnswerModal<QFontDialog>(
        [](QFontDialog* Dialog)
        {
            EXPECT_EQ(Dialog->currentFont().family(), QStringLiteral("Liberation Mono"));
            Dialog->setCurrentFont(QFont(QStringLiteral("Liberation Serif")));
            // The face is changed and then the dialog is rejected. Nothing may change.
            Dialog->reject();
        });
    FormNaL->Font1->Action()->trigger();
    EXPECT_EQ(Font->Name(), UnicodeString(u"Liberation Mono"));

    EndWindow();
    const std::string Settings = ReadTextFile(SettingsFile());
    // The settings file must hold the name and size lines next to each other.
    EXPECT_NE(Settings.find("name=Liberation Mono\nsize=14\n"), std::string::npos) << Settings;
}

// The font dialog's colour list.
QComboBox* ColorList(QFontDialog* Dialog)
{
    // Returns nullptr when the dialog has no child named "color". Tests assert on that before
    // using it.
    return Dialog->findChild<QComboBox*>(QStringLiteral("color"));
}

TEST_F(TextAreaTest, FontDialogListsTheSixteenColoursWithSwatchesAmongTheEffects)
{
    AnswerModal<QFontDialog>(
        [](QFontDialog* Dialog)
        {
            QComboBox* Colors = ColorList(Dialog);
            ASSERT_NE(Colors, nullptr);
            auto* Group = qobject_cast<QGroupBox*>(Colors->parentWidget());
            ASSERT_NE(Group, nullptr);
            EXPECT_EQ(Group->title(), QStringLiteral("Effects"));
            // clang-format off
            const std::vector<std::pair<QString, QColor>> Expected = {
                {"Black", "#000000"},  {"Maroon", "#800000"},  {"Green", "#008000"}, {"Olive", "#808000"},
                {"Navy", "#000080"},   {"Purple", "#800080"},  {"Teal", "#008080"},  {"Gray", "#808080"},
                {"Silver", "#c0c0c0"}, {"Red", "#ff0000"},     {"Lime", "#00ff00"},  {"Yellow", "#ffff00"},
                {"Blue", "#0000ff"},   {"Fuchsia", "#ff00ff"}, {"Aqua", "#00ffff"},  {"White", "#ffffff"},
                {"Default", ColorToQColor(clWindowText)}};
            // clang-format on
            std::vector<std::pair<QString, QColor>> Listed;
            for (int Index = 0; Index < Colors->count(); ++Index)
            {
                // Reads each swatch from the centre pixel of the item's icon at the list's icon
                // size.
                const QImage Swatch = Colors->itemIcon(Index).pixmap(Colors->iconSize()).toImage();
                Listed.emplace_back(Colors->itemText(Index), Swatch.pixelColor(Swatch.rect().center()));
            }
            // The sixteen named colours must come in this order, with "Default" last. The Default
            // swatch shows the system text colour.
            EXPECT_EQ(Listed, Expected);
            // A text colour left at the system default must open the list on "Default".
            EXPECT_EQ(Colors->currentText(), QStringLiteral("Default"));
            // The sample shows the colour picked.
            Colors->setCurrentIndex(Colors->findText(QStringLiteral("Lime")));
            const auto* Sample = Dialog->findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"));
            ASSERT_NE(Sample, nullptr);
            // Picking Lime must change the sample's text colour right away, before the dialog is
            // accepted.
            EXPECT_EQ(Sample->palette().color(QPalette::Text), QColor(0, 0xFF, 0));
            Dialog->reject();
        });
    FormNaL->Font1->Action()->trigger();
}

struct TFontColourCase
{
    const char* Name;
    TColor Start;
    const char* Shown;  // selected when the dialog opens
    const char* Picked; // nullptr: left as shown
    bool Accepted;
    // TColor keeps red in its lowest byte. So Red is 0x0000FF and is stored as 255, Blue is
    // 0xFF0000 (16711680), Teal is 0x808000 (8421376), and 0x123456 is stored as 1193046.
    TColor Result;
    const char* Stored; // the settings file's line
};

class FontColourTest : public TextAreaTest, public ::testing::WithParamInterface<TFontColourCase>
{
};

TEST_P(FontColourTest, DialogOpensOnTheTextColourAndGivesTheChoice)
{
    const TFontColourCase& Case = GetParam();
    FormNaL->Memo1->Font()->SetColor(Case.Start);
    AnswerModal<QFontDialog>(
        [&](QFontDialog* Dialog)
        {
            QComboBox* Colors = ColorList(Dialog);
            ASSERT_NE(Colors, nullptr);
            // The colour the list opens on: "Default" for the system colour, the colour's name for
            // a standard one, and "Custom" for any other.
            EXPECT_EQ(Colors->currentText(), QString::fromLatin1(Case.Shown));
            if (Case.Picked)
                Colors->setCurrentIndex(Colors->findText(QString::fromLatin1(Case.Picked)));
            if (Case.Accepted)
                QMetaObject::invokeMethod(Dialog, "accept");
            else
                Dialog->reject();
        });
    FormNaL->Font1->Action()->trigger();
    EXPECT_EQ(FormNaL->Memo1->Font()->Color(), Case.Result);
    // The colour must reach the widget's palette as well as the stored font.
    EXPECT_EQ(FormNaL->Memo1->palette().color(QPalette::Text), ColorToQColor(Case.Result));
    EndWindow();
    const std::string Settings = ReadTextFile(SettingsFile());
    // The colour line must follow the name and size lines of the default font in the settings
    // file.
    EXPECT_NE(Settings.find(std::string("[font]\nname=Arial\nsize=10\n") + Case.Stored + "\n"), std::string::npos)
        << Settings;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FontColourTest, ::testing::Values(
    TFontColourCase{"DefaultKeptWhenLeftAlone", clWindowText, "Default", nullptr, true, clWindowText, "color=-16777208"},
    TFontColourCase{"RedChosen", clWindowText, "Default", "Red", true, 0x0000FF, "color=255"},
    TFontColourCase{"CancelKeepsTheDefault", clWindowText, "Default", "Red", false, clWindowText, "color=-16777208"},
    TFontColourCase{"StandardColourOpensOnItsName", 0x800000, "Navy", "Blue", true, 0xFF0000, "color=16711680"},
    TFontColourCase{"BlackIsNotTheDefault", 0x000000, "Black", nullptr, true, 0x000000, "color=0"},
    TFontColourCase{"OtherColourKeptWhenLeftAlone", 0x123456, "Custom", nullptr, true, 0x123456, "color=1193046"},
    TFontColourCase{"OtherColourReplaced", 0x123456, "Custom", "Teal", true, 0x808000, "color=8421376"}),
    CaseName<TFontColourCase>);
// clang-format on

TEST_F(TextAreaTest, FontDialogAcceptedAsShownChangesNothing)
{
    // "Arial" is not a face of its own here: the dialog shows the face that stands in for it.
    AnswerModal<QFontDialog>(
        [](QFontDialog* Dialog)
        {
            // Accepting the substitute face must keep the stored name "Arial" and the size 10, not
            // take the substitute's name.
            EXPECT_EQ(Dialog->currentFont().family(), QStringLiteral("Liberation Sans"));
            QMetaObject::invokeMethod(Dialog, "accept");
        });
    FormNaL->Font1->Action()->trigger();
    EXPECT_EQ(FormNaL->Memo1->Font()->Name(), UnicodeString(u"Arial"));
    EXPECT_EQ(FormNaL->Memo1->Font()->Size(), 10);
}

TEST_F(TextAreaTest, ColourDialogStartsBlackThenFromItsLastChoice)
{
    AnswerModal<QColorDialog>(
        [](QColorDialog* Dialog)
        {
            // The first colour dialog opens on black, not on the text area's background.
            EXPECT_EQ(Dialog->currentColor(), QColor(Qt::black));
            Dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
            QMetaObject::invokeMethod(Dialog, "accept");
        });
    FormNaL->Background1->Action()->trigger();
    // The chosen RGB 12 34 56 is stored with red in the lowest byte, which gives 0x563412.
    EXPECT_EQ(FormNaL->Memo1->Color(), 0x563412);
    EXPECT_EQ(FormNaL->Memo1->palette().color(QPalette::Base), QColor(0x12, 0x34, 0x56));

    // The background is reset, so the second dialog shows where it takes its start colour from.
    FormNaL->Memo1->SetColor(clWindow);
    AnswerModal<QColorDialog>(
        [](QColorDialog* Dialog)
        {
            // The second dialog opens on its last accepted colour, not on the text area's current
            // one. Rejecting it leaves clWindow.
            EXPECT_EQ(Dialog->currentColor(), QColor(0x12, 0x34, 0x56));
            Dialog->setCurrentColor(Qt::red);
            Dialog->reject();
        });
    FormNaL->Background1->Action()->trigger();
    EXPECT_EQ(FormNaL->Memo1->Color(), clWindow);

    EndWindow();
    // Ending the window writes the background to its own settings section.
    EXPECT_NE(ReadTextFile(SettingsFile()).find("[bkgrnd]\ncolor=-16777211\n"), std::string::npos);
}

TEST_F(TextAreaTest, NewColoursShowUnderTheProgramsStyle)
{
    // Stops the test if the style cannot be set, since the checks below mean something only under
    // that style.
    ASSERT_TRUE(TStyleManager::TrySetStyle(u"Iceberg Classico"));
    QApplication::processEvents();
    AnswerModal<QColorDialog>(
        [](QColorDialog* Dialog)
        {
            Dialog->setCurrentColor(Qt::red);
            QMetaObject::invokeMethod(Dialog, "accept");
        });
    FormNaL->Background1->Action()->trigger();
    FormNaL->Memo1->Font()->SetColor(0x00FF00);
    // The palette is copied before the style sheet is cleared. The checks read the colours as they
    // were shown under the style.
    const QPalette Shown = FormNaL->Memo1->viewport()->palette();
    // Clearing the style sheet keeps the style from carrying over into later tests in the same
    // process.
    qApp->setStyleSheet(QString());
    EXPECT_EQ(Shown.color(QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(Shown.color(QPalette::Text), QColor(0, 0xFF, 0));
}

// ---- Start-up and Close

TEST_F(TextAreaTest, DialogsAreMadeOnFirstUseOnly)
{
    // At start-up none of the four dialogs exists.
    EXPECT_FALSE(FormNaL->FontDialog1.Created());
    EXPECT_FALSE(FormNaL->ColorDialog1.Created());
    EXPECT_FALSE(FormNaL->PrintDialog1.Created());
    EXPECT_FALSE(FormNaL->SaveDialog1.Created());
    AnswerModal<QColorDialog>([](QColorDialog* Dialog) { Dialog->reject(); });
    // Opening the colour dialog must create that dialog only.
    FormNaL->Background1->Action()->trigger();
    EXPECT_TRUE(FormNaL->ColorDialog1.Created());
    EXPECT_FALSE(FormNaL->FontDialog1.Created());
}

TEST_F(TextAreaTest, CloseClosesTheWindowAndTheSettingsAreWritten)
{
    // Index 19 is set so that the settings written on close show it.
    FormNaL->ComboBox1->SetItemIndex(19);
    // Open1's action closes the window here. Processing events lets the close take effect before
    // visibility is checked.
    FormNaL->Open1->Action()->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(FormNaL->isVisible());
    EndWindow();
    // The chosen index must be in the settings file written when the window ends.
    EXPECT_NE(ReadTextFile(SettingsFile()).find("Lang=19"), std::string::npos);
}
} // namespace
