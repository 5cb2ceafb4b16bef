// The separator edits: typing into Edit2 and Edit3 sets the user's separators, keeps them apart and
// shows "(Space)" for a blank thousand separator.
#include "ShellTestSupport.h"

namespace
{
// Replaces the edit's character as the user would: select all, then type (or delete).
void Retype(TEdit* Edit, const QString& Text)
{
    // Ctrl+A selects the whole text, so what follows replaces it instead of being added to it.
    PressKey(Edit, Qt::Key_A, Qt::ControlModifier);
    // An empty Text deletes the selection with Backspace, sent with "\b" as its key text, which
    // leaves the edit empty.
    if (Text.isEmpty())
        PressKey(Edit, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    else
        TypeText(Edit, Text);
}

// One typing scenario and the state the window must be in after it.
struct TSeparatorCase
{
    const char* Name;
    // 1 selects the second tab before typing; the decimal rows need it because Edit3 is hidden on
    // the first page.
    int Page;
    bool DecimalEdit; // typed into Edit3, else Edit2
    const char16_t* Typed;
    const char16_t* Thousand; // Edit2 afterwards, and the thousand separator unless empty
    const char16_t* Decimal;  // Edit3 afterwards, and the decimal separator
    // The member can differ from Edit2's text: emptying Edit2 leaves the edit blank but keeps the
    // last separator ','.
    char16_t ThousandSeparator;
    // Whether Label9, which shows "(Space)", is visible.
    bool SpaceShown;
};

// Lets googletest print a failing row by its name instead of its bytes.
void PrintTo(const TSeparatorCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

// The user starts with ',' (thousand) and '.' (decimal).
constexpr TSeparatorCase SeparatorCases[] = {
    {"ThousandPointSwapsDecimalToComma", 0, false, u".", u".", u",", u'.', false},
    {"ThousandBlankShowsSpace", 0, false, u" ", u" ", u".", u' ', true},
    {"ThousandSemicolonTaken", 0, false, u";", u";", u".", u';', false},
    {"ThousandEmptiedKeepsSeparator", 0, false, u"", u"", u".", u',', false},
    {"ThousandSecondCharacterRefused", 0, false, u";:", u";", u".", u';', false},
    {"DecimalCommaSwapsThousandToPoint", 1, true, u",", u".", u",", u'.', false},
    {"DecimalSemicolonTaken", 1, true, u";", u",", u";", u',', false},
    {"DecimalSecondCharacterRefused", 1, true, u";:", u",", u";", u',', false},
};

// Window fixture given one row of SeparatorCases per instance.
class SeparatorEditTest : public TWindowTest, public ::testing::WithParamInterface<TSeparatorCase>
{
};

TEST_P(SeparatorEditTest, Typed)
{
    const TSeparatorCase& Row = GetParam();
    // Starts the window on its default settings, so the separators begin as ',' and '.'.
    StartWindow();
    if (Row.Page == 1)
        ClickTab(FormNaL->PageControl1, 1);
    // Only the chosen edit is typed into; the other edit's text is checked afterwards, because a
    // clash with the other separator can make the window rewrite it.
    Retype(Row.DecimalEdit ? FormNaL->Edit3 : FormNaL->Edit2, ToQString(Row.Typed));
    EXPECT_EQ(FormNaL->Edit2->Text(), UnicodeString(Row.Thousand));
    EXPECT_EQ(FormNaL->Edit3->Text(), UnicodeString(Row.Decimal));
    EXPECT_EQ(FormNaL->ThousandSeparator, Row.ThousandSeparator);
    // The decimal member is the first character of Edit3; every row leaves Edit3 non-empty, so
    // Decimal[0] is always a real character.
    EXPECT_EQ(FormNaL->DecimalSeparator, Row.Decimal[0]);
    EXPECT_EQ(FormNaL->Label9->Visible(), Row.SpaceShown);
    // The guard is set only while an edit's change is being handled and must be back to null once
    // typing is done.
    EXPECT_EQ(FormNaL->SeparatorEditGuard, nullptr);
}

// Each row's Name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Rows, SeparatorEditTest, ::testing::ValuesIn(SeparatorCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

class SeparatorSequenceTest : public TWindowTest
{
};

// A blank separator shows the label and another separator hides it again. Emptying the edit after
// a blank also hides the label, yet the member keeps ' '.
TEST_F(SeparatorSequenceTest, SpaceHiddenAgainByAnotherSeparator)
{
    StartWindow();
    Retype(FormNaL->Edit2, QStringLiteral(" "));
    ASSERT_TRUE(FormNaL->Label9->Visible());
    Retype(FormNaL->Edit2, QStringLiteral("."));
    EXPECT_FALSE(FormNaL->Label9->Visible());
    Retype(FormNaL->Edit2, QStringLiteral(" "));
    // An empty QString goes through the Backspace path of Retype.
    Retype(FormNaL->Edit2, QString());
    EXPECT_FALSE(FormNaL->Label9->Visible());
    EXPECT_EQ(FormNaL->ThousandSeparator, u' ');
}

// A decimal equal to the thousand separator gives one information box titled "Please change.".
// Edit2 is left as ";", both members end as ';', and focus moves to the thousand edit.
TEST_F(SeparatorSequenceTest, DecimalEqualToThousandAsksOnceAndFocusesThousand)
{
    StartWindow();
    ClickTab(FormNaL->PageControl1, 1);
    Retype(FormNaL->Edit2, QStringLiteral(";"));
    // Typing ';' as the thousand separator clashes with nothing yet, so no box appears.
    ASSERT_TRUE(TakeShownBoxes().empty());
    Retype(FormNaL->Edit3, QStringLiteral(";"));

    const std::vector<TShownBox> Boxes = TakeShownBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Please change."));
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Decimal and thousand separators cannot be the same"));
    EXPECT_EQ(Boxes[0].Icon, QMessageBox::Information);
    EXPECT_EQ(FormNaL->Edit2->Text(), UnicodeString(u";"));
    EXPECT_EQ(FormNaL->ThousandSeparator, u';');
    EXPECT_EQ(FormNaL->DecimalSeparator, u';');
    EXPECT_EQ(FormNaL->focusWidget(), FormNaL->Edit2);
    EXPECT_EQ(FormNaL->SeparatorEditGuard, nullptr);
}

TEST_F(SeparatorSequenceTest, ThousandEqualToDecimalAsksOnceAndFocusesDecimal)
{
    StartWindow();
    ClickTab(FormNaL->PageControl1, 1);
    Retype(FormNaL->Edit3, QStringLiteral(";"));
    Retype(FormNaL->Edit2, QStringLiteral(";"));

    const std::vector<TShownBox> Boxes = TakeShownBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Please change."));
    // This message ends with a space, unlike the one shown when Edit3 is typed, so the two cases
    // can be told apart by their text.
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Decimal and thousand separators cannot be the same "));
    EXPECT_EQ(FormNaL->Edit3->Text(), UnicodeString(u";"));
    // Here the focus moves to the decimal edit, the one not typed into.
    EXPECT_EQ(FormNaL->focusWidget(), FormNaL->Edit3);
}

// The conflict rewrites an emptied Edit2 with its separator: that write raises no second message.
TEST_F(SeparatorSequenceTest, RewritingTheEmptiedOtherEditAsksNoSecondTime)
{
    StartWindow();
    ClickTab(FormNaL->PageControl1, 1);
    Retype(FormNaL->Edit2, QStringLiteral(";"));
    // Edit2 is emptied but the thousand member stays ';', so the ';' typed next into Edit3 still
    // clashes and Edit2 is written back as ";".
    Retype(FormNaL->Edit2, QString());
    Retype(FormNaL->Edit3, QStringLiteral(";"));

    const std::vector<TShownBox> Boxes = TakeShownBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Decimal and thousand separators cannot be the same"));
    EXPECT_EQ(FormNaL->Edit2->Text(), UnicodeString(u";"));
    EXPECT_EQ(FormNaL->focusWidget(), FormNaL->Edit2);
    EXPECT_EQ(FormNaL->SeparatorEditGuard, nullptr);
}

// On the Integers page Edit3 is hidden: the message comes, the focus stays, and Edit2 goes on working.
TEST_F(SeparatorSequenceTest, ConflictWithHiddenDecimalEditKeepsFocus)
{
    // The settings text given to StartWindow makes the stored decimal ';'. The window stays on
    // page 0, where Edit3 is hidden.
    StartWindow("[separators]\ndecimal=;\n");
    ASSERT_EQ(FormNaL->DecimalSeparator, u';');
    // Edit2 must have focus first because the test checks that a hidden Edit3 does not take it.
    FormNaL->Edit2->setFocus();
    Retype(FormNaL->Edit2, QStringLiteral(";"));

    const std::vector<TShownBox> Boxes = TakeShownBoxes();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("Decimal and thousand separators cannot be the same "));
    EXPECT_EQ(FormNaL->focusWidget(), FormNaL->Edit2);
    // Edit3 is rewritten with the clashing ';' even though it is hidden.
    EXPECT_EQ(FormNaL->Edit3->Text(), UnicodeString(u";"));
    EXPECT_EQ(FormNaL->SeparatorEditGuard, nullptr);

    // After the clash, Edit2 still accepts a new separator and the decimal member stays ';'.
    Retype(FormNaL->Edit2, QStringLiteral("."));
    EXPECT_EQ(FormNaL->ThousandSeparator, u'.');
    EXPECT_EQ(FormNaL->DecimalSeparator, u';');
}

TEST_F(SeparatorSequenceTest, LeavingASeparatorEditClearsTheGuard)
{
    StartWindow();
    ClickTab(FormNaL->PageControl1, 1);
    FormNaL->Edit2->setFocus();
    // The guard is set by hand, as if an edit were in the middle of a change; moving focus away
    // from Edit2 must reset it.
    FormNaL->SeparatorEditGuard = FormNaL->Edit2;
    FormNaL->Edit3->setFocus();
    EXPECT_EQ(FormNaL->SeparatorEditGuard, nullptr);
}
} // namespace
