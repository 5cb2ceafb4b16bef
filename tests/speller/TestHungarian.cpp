// Hungarian words: compounded units and tens, blank-led hundreds, blank-ended scale words, no genders.
#include "SpellingTest.h"
#include "WordData.h"

namespace
{
constexpr int Hungarian = Language::Hungarian;

using HungarianSpell = TSpellingTest<TCaseInGender>;

// Hungarian has no gender forms: every case must read the same in all three genders.
TEST_P(HungarianSpell, WordsInEveryGender)
{
    // Cells lead with a blank and scale words end with one, so where both meet, as "ezer " then "
    // háromszáz" in 2345, the expected text has a single blank. A trailing scale blank stays when
    // nothing follows, as in "hárommillió ".
    ExpectSpelling(Hungarian);
}

// clang-format off
constexpr TEveryGenderCase SpellCases[] = {
    {"One",                          u"1",             u"egy"},
    {"TenWithoutAccent",             u"10",            u"tiz"},
    {"TeenCompounds",                u"12",            u"tizenkettő"},
    {"TwentyOneLinksWithHuszon",     u"21",            u"huszonegy"},
    {"Row39LeadingBlankTrimmed",     u"39",            u"harminckilenc"},
    {"HundredAlone",                 u"100",           u"száz"},
    {"HundredCompoundsWithUnit",     u"101",           u"százegy"},
    {"Row39KeepsItsBlankInGroup",    u"139",           u"száz harminckilenc"},
    {"ExactTwoHundredIsKet",         u"200",           u"kétszáz"},
    {"TwoHundredFollowedIsKetto",    u"250",           u"kettőszázötven"},
    {"ThousandKeepsTrailingBlank",   u"1000",          u"ezer "},
    {"DoubledBlankBeforeRow39",      u"1039",          u"ezer harminckilenc"},
    {"CountJoinsThousand",           u"2345",          u"kettőezer háromszáznegyvenöt"},
    {"MillionThenUnit",              u"1000001",       u"egymillió egy"},
    {"MillionsKeepTrailingBlank",    u"3000000",       u"hárommillió "},
    {"MilliardAlone",                u"1000000000",    u"egymilliárd "},
    {"BillionAlone",                 u"1000000000000", u"egybillió "},
    {"EveryScale",                   u"2002002002002", u"kettőbillió kettőmilliárd kettőmillió kettőezer kettő"},
    {"MinusWordBringsBlank",         u"-7",            u"mínusz hét"},
    {"Zero",                         u"0",             u"null"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, HungarianSpell, InEveryGender(SpellCases), CaseAndGenderName);

using HungarianUnitsRow = TUnitsCellTest;

TEST_P(HungarianUnitsRow, HoldsTheQuotedWord)
{
    // Row 39 alone carries a leading blank, so 139 reads " száz" + " harminckilenc" with a blank
    // between, while 101 is " száz" + "egy", read "százegy".
    ExpectCell(Hungarian);
}

// clang-format off
constexpr TUnitsCellCase UnitsRows[] = {
    {"UnitWord",             5,  0, u"öt"},
    {"TenWord",              10, 0, u"tiz"},
    {"TeenWithTizen",        19, 0, u"tizenkilenc"},
    {"TwentyWord",           20, 0, u"húsz"},
    {"TwentiesWithHuszon",   29, 0, u"huszonkilenc"},
    {"ThirtyOneFromTens",    31, 0, u"harmincegy"},
    {"Row38HasNoBlank",      38, 0, u"harmincnyolc"},
    {"Row39HasLeadingBlank", 39, 0, u" harminckilenc"},
    {"Row40HasNoBlank",      40, 0, u"negyven"},
    {"TensThenUnit",         57, 0, u"ötvenhét"},
    {"LastRow",              99, 0, u"kilencvenkilenc"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, HungarianUnitsRow, ::testing::ValuesIn(UnitsRows), CaseName<TUnitsCellCase>);

TEST(HungarianWords, OnlyRow39BeginsWithBlank)
{
    const TLanguageWords Words(Hungarian);
    for (int R = 1; R < 100; ++R)
        EXPECT_EQ(Words.Units[R][0].View().front() == u' ', R == 39) << "row " << R;
}

TEST(HungarianWords, HundredsDifferOnlyInRowTwo)
{
    const TLanguageWords Words(Hungarian);
    const char16_t* const Hundreds[10] = {u"",        u" száz",    u" kétszáz", u" háromszáz", u" négyszáz",
                                          u" ötszáz", u" hatszáz", u" hétszáz", u" nyolcszáz", u" kilencszáz"};
    for (int H = 0; H < 10; ++H)
    {
        // Hundreds lead with a blank, yet 101 reads "százegy" because the unit after it has none.
        EXPECT_EQ(UnicodeString(Words.Hundreds[H][0].View()), UnicodeString(Hundreds[H])) << "row " << H;
        // Row 2 changes when more follows: 200 uses " kétszáz", but 250 uses " kettőszáz" then
        // "ötven".
        const char16_t* Followed = H == 2 ? u" kettőszáz" : Hundreds[H];
        EXPECT_EQ(UnicodeString(Words.HundredsFollowed[H][0].View()), UnicodeString(Followed)) << "row " << H;
    }
}

TEST(HungarianWords, ScaleWordsEndWithBlank)
{
    const TLanguageWords Words(Hungarian);
    // Units join a scale with no blank, the scale word bringing its own trailing one: 1000001 is
    // "egymillió " + "egy", and 1000 alone keeps the blank in "ezer ".
    const char16_t* const OneScale[5] = {u"egy", u"ezer ", u"egymillió ", u"egymilliárd ", u"egybillió "};
    // Counts above one write the unit and then the name, so 3000000 is "három" + "millió "; row 0
    // is empty.
    const char16_t* const Scales[5] = {u"", u"ezer ", u"millió ", u"milliárd ", u"billió "};
    ExpectColumnZero(Words.OneScale, OneScale, "OneScale");
    ExpectScales(Words.Scales, Scales);
}

TEST(HungarianWords, OnlyColumnZeroIsFilled)
{
    // Columns 1 and 2 stay empty, so every gender reads column 0.
    ExpectOnlyColumnZeroFilled(TLanguageWords(Hungarian));
}
} // namespace
