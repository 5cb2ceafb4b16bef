// The Generate command driven through the real dialog: lists and random numbers in Memo1, the size
// questions, the number file, values the dialog refuses, and Cancel on the Currency page.
#include "ShellTestSupport.h"

#include "LanguageIndex.h"

#include "Styles.h"

#include "Conversions.h"
#include "Dialogs.h"
#include "GeneratedNumbers.h"
#include "Screen.h"
#include "U_generate.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontInfo>
#include <QPointer>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <sstream>

namespace
{
using Language::EnglishUS;
// The answers given to scripted message boxes.
constexpr auto Yes = QMessageBox::Yes;
constexpr auto No = QMessageBox::No;

// The number of each entry in a text of entries: the first of every three lines.
std::string EntryNumbers(const UnicodeString& Text)
{
    std::istringstream Lines(Text.ToUtf8());
    std::string Numbers, Line;
    for (int Index = 0; std::getline(Lines, Line); ++Index)
        if (Index % 3 == 0 && !Line.empty())
        {
            if (Line.back() == '\r')
                Line.pop_back();
            if (!Numbers.empty())
                Numbers += ' ';
            Numbers += Line;
        }
    return Numbers;
}

// Takes the next save dialog: the file name is chosen and the dialog accepted.
class TSaveAnswer : public QObject
{
public:
    // Watches every object's events from construction on, so it must exist before the save dialog
    // is shown.
    explicit TSaveAnswer(QString Path) : FPath(std::move(Path)) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // On the dialog's Show, choosing the file and accepting are posted so that they run after
        // the dialog has started its own loop. Returning false lets Show go on as usual.
        if (Event->type() == QEvent::Show)
            if (auto* Dialog = qobject_cast<QFileDialog*>(Watched))
            {
                Shown = true;
                QTimer::singleShot(0, Dialog,
                                   [Dialog, Path = FPath]
                                   {
                                       Dialog->selectFile(Path);
                                       QMetaObject::invokeMethod(Dialog, "accept");
                                   });
            }
        return false;
    }

public:
    // Becomes true once a file dialog has been shown.
    bool Shown = false;

private:
    QString FPath;
};

class GenerateTest : public TWindowTest
{
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        // A fixed seed set before the window starts makes random runs repeatable; TearDown clears
        // it.
        SetRandomSeedForTests(7);
        StartWindow();
        // A text that no generation gives, so each test can see whether Memo1 was replaced.
        FormNaL->Memo1->SetText(u"before");
    }

    void TearDown() override
    {
        SetRandomSeedForTests(std::nullopt);
        // Every scripted answer must have been taken by a box, and no waiting cursor may be left
        // behind.
        EXPECT_EQ(TakeUnusedAnswers(), 0u) << "a scripted answer found no box";
        EXPECT_EQ(Screen()->Cursor(), crDefault);
        TWindowTest::TearDown();
    }

    // Chooses Tools, Generate and runs Steps on the dialog once it is shown. A dialog that nobody
    // closes within five seconds is cancelled and fails the test.
    void RunGenerate(const std::function<void(TFGenerate&)>& Steps)
    {
        // The posted step runs once the dialog's modal loop is going, since the trigger call below
        // returns only after the dialog closes.
        bool Shown = false;
        QTimer::singleShot(0, qApp,
                           [&]
                           {
                               auto* Dialog = dynamic_cast<TFGenerate*>(
                                   FormNaL->findChild<QMainWindow*>(QStringLiteral("FGenerate")));
                               // An ASSERT here leaves only this step; Shown then stays false and
                               // the check after the trigger fails.
                               ASSERT_TRUE(Dialog && Dialog->isVisible());
                               Shown = true;
                               // The watchdog is tied to the dialog, so it is dropped if the
                               // dialog is freed first; otherwise it presses Button2.
                               QTimer::singleShot(5000, Dialog,
                                                  [Dialog]
                                                  {
                                                      ADD_FAILURE() << "the Generate dialog was left open";
                                                      Dialog->Button2->Click();
                                                  });
                               Steps(*Dialog);
                           });
        FormNaL->Generate1->Action()->trigger();
        EXPECT_TRUE(Shown);
        // The dialog must be freed on closing, not only hidden.
        EXPECT_EQ(FormNaL->findChild<QMainWindow*>(QStringLiteral("FGenerate")), nullptr) << "not released";
    }

    // Fills From, To and Increment (or the random mode's fields) and presses OK.
    static void Accept(TFGenerate& Dialog, const char16_t* From, const char16_t* To, const char16_t* Step)
    {
        Dialog.Edit1->SetText(From);
        Dialog.Edit2->SetText(To);
        Dialog.Edit3->SetText(Step);
        Dialog.Button1->Click();
    }

    void Generate(const char16_t* From, const char16_t* To, const char16_t* Step, bool Random = false)
    {
        RunGenerate(
            [=](TFGenerate& Dialog)
            {
                // Random mode is chosen before filling, since choosing it changes what the fields
                // mean.
                if (Random)
                    Dialog.RadioButton2->Click();
                Accept(Dialog, From, To, Step);
            });
    }
};

TEST_F(GenerateTest, DefaultsGiveElevenEntriesWithTheirWords)
{
    // Pressing OK at once uses the defaults 0 to 10 by 1; each entry is number, words and an empty
    // line, each ended by CRLF.
    RunGenerate([](TFGenerate& Dialog) { Dialog.Button1->Click(); });
    const char16_t* const Words[] = {u"zero", u"one",   u"two",   u"three", u"four", u"five",
                                     u"six",  u"seven", u"eight", u"nine",  u"ten"};
    UnicodeString Expected;
    for (int Number = 0; Number <= 10; ++Number)
        Expected += IntToStr(Number) + u"\r\n" + Words[Number] + u"\r\n\r\n";
    EXPECT_EQ(Memo(), Expected);
    EXPECT_EQ(Status(), UnicodeString());
    // Memo1's updates must be turned back on after the list is written.
    EXPECT_TRUE(FormNaL->Memo1->updatesEnabled());
    // The limits used are kept on the main window.
    EXPECT_EQ(FormNaL->GenFrom, 0);
    EXPECT_EQ(FormNaL->GenTo, 10);
    EXPECT_EQ(FormNaL->GenStep, 1);
}

TEST_F(GenerateTest, PartsShowTheDialogsFontUnderTheProgramsStyle)
{
    ASSERT_TRUE(TStyleManager::TrySetStyle(u"Iceberg Classico"));
    std::vector<QFont> Fonts;
    RunGenerate(
        [&](TFGenerate& Dialog)
        {
            for (QWidget* Part :
                 std::initializer_list<QWidget*>{Dialog.Label1, Dialog.Edit1, Dialog.RadioButton1, Dialog.Button1})
                Fonts.push_back(Part->font());
            Dialog.Button2->Click();
        });
    qApp->setStyleSheet(QString());
    ASSERT_EQ(Fonts.size(), 4u);
    for (const QFont& Shown : Fonts)
    {
        EXPECT_EQ(Shown.pixelSize(), 12); // 9 points
        // Families are compared as resolved, so a font substituted on this machine still matches.
        EXPECT_EQ(QFontInfo(Shown).family(), QFontInfo(QFont(QStringLiteral("Segoe UI"))).family());
    }
}

TEST_F(GenerateTest, EnterPressesTheFocusedButtonOrElseOK)
{
    RunGenerate(
        [](TFGenerate& Dialog)
        {
            // With focus on a radio button, Enter falls to the default OK, and list mode stays,
            // giving the default list.
            Dialog.RadioButton2->setFocus();
            PressKey(Dialog.RadioButton2, Qt::Key_Return);
        });
    EXPECT_EQ(EntryNumbers(Memo()), "0 1 2 3 4 5 6 7 8 9 10");

    FormNaL->Memo1->SetText(u"before");
    RunGenerate(
        [](TFGenerate& Dialog)
        {
            // With focus on Cancel, Enter presses it and Memo1 keeps its text.
            Dialog.Button2->setFocus();
            PressKey(Dialog.Button2, Qt::Key_Return);
        });
    EXPECT_EQ(Memo(), UnicodeString(u"before"));
}

TEST_F(GenerateTest, ListsFromTheTextsOfTheThreeFields)
{
    struct TListCase
    {
        const char16_t* From;
        const char16_t* To;
        const char16_t* Step;
        const char* Numbers;
    };
    // Each run replaces Memo1, so only that run's numbers are read. Fractions are cut (12.9 gives
    // 12), exponents are read (1e3 is 1000), and unreadable or empty text counts as 0. The
    // increment is taken as a whole magnitude: 2.5 gives 2 and -4 gives 4.
    const TListCase Cases[] = {
        {u"10", u"0", u"1", "0 1 2 3 4 5 6 7 8 9 10"}, // limits exchanged
        {u"-5", u"3", u"1", "3 4 5"},                  // magnitudes, then exchanged
        {u"0", u"10", u"3", "0 3 6 9"},                // To reached only on a multiple of the increment
        {u"7", u"7", u"1", "7"},
        {u"12.9", u"14", u"1", "12 13 14"},
        {u"1e3", u"1001", u"1", "1000 1001"},
        {u"abc", u"2", u"1", "0 1 2"},
        {u"", u"2", u"1", "0 1 2"},
        {u"0", u"5", u"2.5", "0 2 4"},
        {u"0", u"8", u"-4", "0 4 8"},
        {u"999999999999999", u"999999999999998", u"1", "999999999999998 999999999999999"},
    };
    for (const TListCase& Row : Cases)
    {
        SCOPED_TRACE(UnicodeString(Row.From).ToUtf8() + " to " + UnicodeString(Row.To).ToUtf8() + " by " +
                     UnicodeString(Row.Step).ToUtf8());
        Generate(Row.From, Row.To, Row.Step);
        EXPECT_EQ(EntryNumbers(Memo()), Row.Numbers);
    }
    // The words come from the speller, in full 64-bit width.
    EXPECT_NE(Memo().View().find(u"nine hundred ninety-nine trillion"), std::u16string_view::npos);
}

TEST_F(GenerateTest, RandomModeDrawsBetweenTheLimits)
{
    RunGenerate(
        [](TFGenerate& Dialog)
        {
            // Choosing random mode relabels the fields and makes OK return mrYes; going back
            // restores the list labels and mrOk.
            Dialog.RadioButton2->Click();
            EXPECT_EQ(Dialog.Label1->Caption(), UnicodeString(u"Lower limit:"));
            EXPECT_EQ(Dialog.Label2->Caption(), UnicodeString(u"Upper limit:"));
            EXPECT_EQ(Dialog.Label4->Caption(), UnicodeString(u"How many:"));
            EXPECT_EQ(Dialog.Button1->ModalResult, mrYes);
            Dialog.RadioButton1->Click();
            EXPECT_EQ(Dialog.Label1->Caption(), UnicodeString(u"From:"));
            EXPECT_EQ(Dialog.Label4->Caption(), UnicodeString(u"Increment:"));
            EXPECT_EQ(Dialog.Button1->ModalResult, mrOk);
            Dialog.RadioButton2->Click();
            // A lower limit of -6 counts as 6, so 200 numbers are drawn between 1 and 6.
            Accept(Dialog, u"-6", u"1", u"200");
        });
    std::istringstream Numbers(EntryNumbers(Memo()));
    int Count = 0;
    for (long long Number; Numbers >> Number; ++Count)
    {
        EXPECT_GE(Number, 1);
        EXPECT_LE(Number, 6);
    }
    EXPECT_EQ(Count, 200);

    // Equal limits give the same number How many times. A count of 0 leaves Memo1 empty and is not
    // refused, unlike a zero increment in list mode.
    Generate(u"5", u"5", u"3", true);
    EXPECT_EQ(EntryNumbers(Memo()), "5 5 5");
    Generate(u"1", u"9", u"0", true);
    EXPECT_EQ(Memo(), UnicodeString());
    EXPECT_EQ(Status(), UnicodeString());
}

TEST_F(GenerateTest, RefusedValuesKeepTheDialogOpenOnTheFieldAtFault)
{
    struct TRefusedCase
    {
        bool Random;
        const char16_t* From;
        const char16_t* To;
        const char16_t* Step;
        int Field; // 1 to 3: Edit1 to Edit3
    };
    // Limits outside the accepted range are refused on their own field, as are a zero increment,
    // an increment of 3000000000 and a count of -2147483648.
    const TRefusedCase Cases[] = {
        {false, u"1e19", u"10", u"1", 1},       {false, u"0", u"-1e19", u"1", 2},
        {true, u"-9.3e18", u"0", u"1", 1},      {false, u"0", u"10", u"0", 3},
        {false, u"0", u"10", u"3000000000", 3}, {true, u"0", u"10", u"-2147483648", 3},
    };
    for (const TRefusedCase& Row : Cases)
    {
        SCOPED_TRACE(UnicodeString(Row.From).ToUtf8() + " " + UnicodeString(Row.To).ToUtf8() + " " +
                     UnicodeString(Row.Step).ToUtf8());
        RunGenerate(
            [&Row](TFGenerate& Dialog)
            {
                if (Row.Random)
                    Dialog.RadioButton2->Click();
                Accept(Dialog, Row.From, Row.To, Row.Step);
                // Posted after OK, so the check runs once the refusal has left the dialog open:
                // the field at fault has focus with all its text selected, and Edit3 still holds
                // what was typed.
                QTimer::singleShot(0, &Dialog,
                                   [&Dialog, &Row]
                                   {
                                       EXPECT_TRUE(Dialog.isVisible());
                                       TEdit* const Fields[] = {Dialog.Edit1, Dialog.Edit2, Dialog.Edit3};
                                       EXPECT_TRUE(Fields[Row.Field - 1]->Focused());
                                       EXPECT_EQ(Fields[Row.Field - 1]->selectedText(), Fields[Row.Field - 1]->text());
                                       EXPECT_EQ(Dialog.Edit3->Text(), UnicodeString(Row.Step));
                                       Dialog.Button2->Click();
                                   });
            });
        EXPECT_EQ(Memo(), UnicodeString(u"before"));
    }
}

TEST_F(GenerateTest, LargeJobsAskFirst)
{
    struct TSizeCase
    {
        const char16_t* To;
        std::vector<QMessageBox::StandardButton> Answers;
        int Entries; // 0: the dialog stays open and Memo1 keeps its text
    };
    // Up to 10001 entries run without a question, and 10002 bring a Yes-or-No box first; No keeps
    // the dialog open. 95001 entries still go to Memo1 after one Yes, while 95002 bring a second
    // question offering a file, and No to it also keeps the dialog open.
    const TSizeCase Cases[] = {
        {u"10000", {}, 10001},    {u"10001", {No}, 0},      {u"10001", {Yes}, 10002},
        {u"95000", {Yes}, 95001}, {u"95001", {Yes, No}, 0},
    };
    for (const TSizeCase& Row : Cases)
    {
        SCOPED_TRACE(UnicodeString(Row.To).ToUtf8());
        FormNaL->Memo1->SetText(u"before");
        AnswerNextBoxes(Row.Answers);
        RunGenerate(
            [&Row](TFGenerate& Dialog)
            {
                Accept(Dialog, u"0", Row.To, u"1");
                if (Row.Entries == 0)
                    QTimer::singleShot(0, &Dialog,
                                       [&Dialog, &Row]
                                       {
                                           EXPECT_TRUE(Dialog.isVisible());
                                           EXPECT_EQ(Dialog.Edit2->Text(), UnicodeString(Row.To));
                                           Dialog.Button2->Click();
                                       });
            });
        // Each scripted answer went to exactly one box.
        const std::vector<TShownBox> Boxes = TakeShownBoxes();
        ASSERT_EQ(Boxes.size(), Row.Answers.size());
        if (!Boxes.empty())
        {
            EXPECT_EQ(Boxes[0].Caption, QStringLiteral("so big!"));
            // The question quotes the To field as typed.
            EXPECT_EQ(Boxes[0].Text, QString::fromUtf16(Row.To) + QStringLiteral(" numbers.\nAre you sure?"));
            EXPECT_EQ(Boxes[0].Icon, QMessageBox::Question);
        }
        if (Boxes.size() > 1)
        {
            EXPECT_EQ(Boxes[1].Caption, QStringLiteral("Tellvarion"));
            EXPECT_EQ(Boxes[1].Text, QStringLiteral("Wait; consider I can generate a file with this huge list of "
                                                    "numbers instead.\nLater, you can translate it by chunks.\n"
                                                    "Would I?"));
        }
        if (Row.Entries == 0)
            EXPECT_EQ(Memo(), UnicodeString(u"before"));
        else
            EXPECT_EQ(FormNaL->Memo1->blockCount(), 3 * Row.Entries + 1);
    }
}

TEST_F(GenerateTest, HugeListGoesToTheFileInstead)
{
    const std::string Path = ConfigFolder + "/numbers.TXT";
    // The chosen name has no extension, and the file appears as numbers.TXT.
    TSaveAnswer Save(QString::fromStdString(ConfigFolder + "/numbers"));
    AnswerNextBoxes({Yes, Yes});
    RunGenerate([](TFGenerate& Dialog) { Accept(Dialog, u"0", u"200000", u"2"); });
    EXPECT_TRUE(Save.Shown);
    // The two questions are taken so that they do not fail the test.
    TakeShownBoxes();
    std::string Expected;
    // The file holds bare numbers, each ended by CRLF: 0, 2 and so on up to 200000, which makes
    // 100001 lines.
    for (int Number = 0; Number <= 200000; Number += 2)
        Expected += std::to_string(Number) + "\r\n";
    EXPECT_EQ(ReadTextFile(Path), Expected);
    EXPECT_EQ(Memo(), UnicodeString(u"before"));
}

TEST_F(GenerateTest, RandomFileHoldsTheNumbersDrawnOnScreen)
{
    TSaveAnswer Save(QString::fromStdString(ConfigFolder + "/random.txt"));
    AnswerNextBoxes({Yes, Yes});
    // 100000 random numbers go to the file after both questions; then 3 are drawn on screen.
    Generate(u"1", u"99999999999999", u"100000", true);
    TakeShownBoxes();
    Generate(u"1", u"99999999999999", u"3", true);
    std::string FirstThree;
    std::istringstream File(ReadTextFile(ConfigFolder + "/random.txt"));
    std::string Line;
    // With the same seed, the first three numbers in the file match the three shown, so each run
    // starts the same draws. Line.size() - 1 cuts each line's '\r'.
    for (int Index = 0; Index < 3 && std::getline(File, Line); ++Index)
    {
        if (Index > 0)
            FirstThree += ' ';
        FirstThree.append(Line, 0, Line.size() - 1);
    }
    EXPECT_EQ(FirstThree, EntryNumbers(Memo()));
}

TEST_F(GenerateTest, FileThatCannotBeOpenedIsReported)
{
    // A link to a folder that does not exist: the name is free, yet no file can be made there.
    const std::string Path = ConfigFolder + "/missing.txt";
    std::filesystem::create_symlink(ConfigFolder + "/no-such-folder/file.txt", Path);
    TSaveAnswer Save(QString::fromStdString(Path));
    AnswerNextBoxes({Yes, Yes});
    RunGenerate([](TFGenerate& Dialog) { Accept(Dialog, u"0", u"95001", u"1"); });
    const std::vector<TShownBox> Boxes = TakeShownBoxes();
    // Two questions come first, then the box naming the path that could not be opened.
    ASSERT_EQ(Boxes.size(), 3u);
    EXPECT_EQ(Boxes[2].Caption, QString::fromStdString(Path));
    EXPECT_EQ(Boxes[2].Text, QStringLiteral("Cannot open output file.\n"));
    EXPECT_EQ(Boxes[2].Icon, QMessageBox::NoIcon);
    EXPECT_EQ(Memo(), UnicodeString(u"before"));
}

TEST_F(GenerateTest, FailedWriteKeepsTheOldFileNamesPathAndReasonAndGeneratesNothingOnScreen)
{
    // The disk fills up during the writing: an old file of that name stays, and no cut list is left.
    // A folder of its own: the file dialog keeps its state in the configuration folder.
    const std::string Folder = ConfigFolder + "/lists";
    const std::string Path = Folder + "/numbers.txt";
    WriteTextFile(Path, "old list\r\n");
    TSaveAnswer Save(QString::fromStdString(Path));
    AnswerNextBoxes({Yes, Yes, Yes}); // the size questions, then the overwrite question
    {
        // Files may grow to 100000 bytes only while this block lasts, so the limit is lifted
        // before the file is read back.
        const TFileSizeLimit DiskFillsUp(100000);
        RunGenerate([](TFGenerate& Dialog) { Accept(Dialog, u"0", u"300000", u"1"); });
    }
    const std::vector<TShownBox> Boxes = TakeShownBoxes();
    ASSERT_EQ(Boxes.size(), 4u);
    EXPECT_EQ(Boxes[3].Caption, QString::fromStdString(Path));
    EXPECT_EQ(Boxes[3].Text, QStringLiteral("Cannot write output file.\nFile too large"));
    EXPECT_EQ(Boxes[3].Icon, QMessageBox::NoIcon);
    // The old contents stay, and no other file is left beside it.
    EXPECT_EQ(ReadTextFile(Path), "old list\r\n");
    EXPECT_EQ(FileNamesIn(Folder), std::vector<std::string>{"numbers.txt"});
    EXPECT_EQ(Memo(), UnicodeString(u"before"));
}

TEST_F(GenerateTest, FailedNewFileIsRemoved)
{
    const std::string Folder = ConfigFolder + "/lists";
    std::filesystem::create_directories(Folder);
    TSaveAnswer Save(QString::fromStdString(Folder + "/numbers.txt"));
    // There is no overwrite question, since no file of that name exists: just the two questions
    // and the error box.
    AnswerNextBoxes({Yes, Yes});
    {
        const TFileSizeLimit DiskFillsUp(100000);
        RunGenerate([](TFGenerate& Dialog) { Accept(Dialog, u"0", u"300000", u"1"); });
    }
    const std::vector<TShownBox> Boxes = TakeShownBoxes();
    ASSERT_EQ(Boxes.size(), 3u);
    EXPECT_EQ(Boxes[2].Text, QStringLiteral("Cannot write output file.\nFile too large"));
    // The part written before the failure is removed.
    EXPECT_TRUE(FileNamesIn(Folder).empty());
}

TEST_F(GenerateTest, CancelOnTheCurrencyPageLeavesTheIntegersPage)
{
    // Page 1 is the Currency page, where an amount is typed.
    ClickTab(FormNaL->PageControl1, 1);
    TypeText(FormNaL->Edit1, QStringLiteral("12.5"));
    FormNaL->Memo1->SetText(u"before");
    // As an amount leaves it: the currency's gender, not the one chosen.
    FormNaL->GenderIndex = 0;
    // Escape in Edit1 cancels the dialog.
    RunGenerate([](TFGenerate& Dialog) { PressKey(Dialog.Edit1, Qt::Key_Escape); });
    // Cancel makes the Integers page active again, with its own controls shown and the currency
    // ones hidden. Edit1 is emptied and Memo1 is kept.
    EXPECT_EQ(FormNaL->PageControl1->ActivePageIndex(), 0);
    for (TControl* Shown :
         std::initializer_list<TControl*>{FormNaL->Label1, FormNaL->ComboBox1, FormNaL->ComboBox4, FormNaL->Label7})
        EXPECT_TRUE(Shown->Visible()) << Shown->Widget()->objectName().toStdString();
    for (TControl* Hidden :
         std::initializer_list<TControl*>{FormNaL->ComboBox3, FormNaL->Edit3, FormNaL->Label4, FormNaL->Label6})
        EXPECT_FALSE(Hidden->Visible()) << Hidden->Widget()->objectName().toStdString();
    EXPECT_EQ(FormNaL->Edit1->Text(), UnicodeString());
    EXPECT_EQ(Memo(), UnicodeString(u"before"));
    EXPECT_EQ(FormNaL->Translator->LanguageIndex, EnglishUS);
    // The gender comes back from ComboBox4, the chosen one, rather than staying at the currency's
    // 0.
    EXPECT_EQ(FormNaL->GenderIndex, FormNaL->ComboBox4->ItemIndex());
    EXPECT_NE(FormNaL->GenderIndex, 0);

    // The next showing starts in list mode with its defaults again, and spells in the chosen language.
    RunGenerate(
        [](TFGenerate& Dialog)
        {
            // List mode and the default To of 10 return, though the last showing was cancelled.
            EXPECT_TRUE(Dialog.RadioButton1->Checked());
            EXPECT_EQ(Dialog.Edit2->Text(), UnicodeString(u"10"));
            Accept(Dialog, u"1", u"1", u"1");
        });
    // One to one by one gives a single entry, spelled in English as the language index shows.
    EXPECT_EQ(Memo(), UnicodeString(u"1\r\none\r\n\r\n"));
}
} // namespace
