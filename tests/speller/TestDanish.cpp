// Danish words: the unit before the tens, " et hundrede" but a bare " tusind", the same words in every gender.
#include "SpellingTest.h"

namespace
{
constexpr int Danish = Language::Danish;

using DanishSpellTest = TSpellingTest<TEveryGenderCase>;

// Gender is ignored, so each row must spell alike in every gender. One hundred and one million
// keep their count while one thousand is a bare "tusind". Danish keeps milliard for 10^9 with no
// thousands-of-millions form, so 3000001000 is "tre milliarder tusind".
TEST_P(DanishSpellTest, SpellsTheSameInEveryGender)
{
    ExpectSpelling(Danish, u'.', u',');
}

// clang-format off
constexpr TEveryGenderCase DanishCases[] = {
    {"Zero",                   u"0",             u"null"},
    {"One",                    u"1",             u"en"},
    {"Unit21BeforeTens",       u"21",            u"en og tyve"},
    {"Unit57BeforeTens",       u"57",            u"syv og halvtreds"},
    {"TensAlone",              u"70",            u"halvfjerds"},
    {"Unit99BeforeTens",       u"99",            u"ni og halvfems"},
    {"HundredAloneSaysEt",     u"100",           u"et hundrede"},
    {"HundredFollowedTakesOg", u"101",           u"et hundrede og en"},
    {"LargestGroup",           u"999",           u"ni hundrede og ni og halvfems"},
    {"ThousandWithoutOne",     u"1000",          u"tusind"},
    {"ThousandThenOne",        u"1001",          u"tusind en"},
    {"CountBeforeThousand",    u"2000",          u"to tusind"},
    {"ThousandsHundredsUnits", u"1234",          u"tusind to hundrede og fire og tredive"},
    {"OneMillion",             u"1000000",       u"en million"},
    {"MillionsPlural",         u"2000000",       u"to millioner"},
    {"OneMilliard",            u"1000000000",    u"en milliard"},
    {"MilliardsThenThousand",  u"3000001000",    u"tre milliarder tusind"},
    {"OneBillion",             u"1000000000000", u"en billion"},
    {"Largest",                u"999999999999999",
                               u"ni hundrede og ni og halvfems billioner ni hundrede og ni og halvfems milliarder"
                               u" ni hundrede og ni og halvfems millioner ni hundrede og ni og halvfems tusind"
                               u" ni hundrede og ni og halvfems"},
    {"Negative",               u"-5",            u"minus fem"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Danish, DanishSpellTest, ::testing::ValuesIn(DanishCases), CaseName<TEveryGenderCase>);

TEST(DanishWordsTest, UnitBeforeTensRowsJoinUnitOgAndTens)
{
    const TLanguageWords Words(Danish);
    // Every non-round row from 21 to 99 must be the unit cell, " og", then the tens cell, each
    // cell bringing its own leading blank: 57 is " syv" + " og" + " halvtreds".
    for (int N = 21; N < 100; ++N)
    {
        if (N % 10 == 0)
            continue;
        EXPECT_EQ(Cell(Words.Units[N][0]),
                  Cell(Words.Units[N % 10][0]) + UnicodeString(u" og") + Cell(Words.Units[N / 10 * 10][0]))
            << "row " << N;
    }
}

TEST(DanishWordsTest, HundredsFollowedAddOgToHundreds)
{
    const TLanguageWords Words(Danish);
    // Each followed-hundreds cell is the plain cell plus " og", so 101 reads "et hundrede og en".
    for (int H = 1; H < 10; ++H)
        EXPECT_EQ(Cell(Words.HundredsFollowed[H][0]), Cell(Words.Hundreds[H][0]) + UnicodeString(u" og"))
            << "row " << H;
}

TEST(DanishWordsTest, EveryWordHasOneLeadingBlankInColumnZeroOnly)
{
    ExpectOneLeadingBlankInColumnZeroOnly(TLanguageWords(Danish));
}
} // namespace
