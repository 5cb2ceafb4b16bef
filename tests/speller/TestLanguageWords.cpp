// The language record: construction, the registry and the gender fallback.
#include "LanguageWords.h"
#include "PrintTo.h"
#include "TestSpeller.h"
#include "WordData.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

TEST(LanguageWordsTest, RegistryIsInLanguageIndexOrder)
{
    // Registry positions run from 0 to LanguageCount - 1; each data record must store its own
    // position, and a record built from that index must copy it.
    for (int I = 0; I < LanguageCount; ++I)
    {
        ASSERT_NE(LanguageData(I), nullptr);
        EXPECT_EQ(LanguageData(I)->LanguageIndex, I);
        EXPECT_EQ(TLanguageWords(I).LanguageIndex, I);
    }
}

TEST(LanguageWordsTest, IndexOutsideTheListBuildsAnEmptyRecord)
{
    // 23 is one past the last index listed in Scalars below, and -1 and 1000 probe both sides;
    // each such index must give the sentinel -1 with empty words, empty tables and a false flag.
    for (const int Index : {-1, 23, 1000})
    {
        const TLanguageWords Words(Index);
        EXPECT_EQ(Words.LanguageIndex, -1) << Index;
        EXPECT_TRUE(Words.ZeroWord.empty() && Words.GroupWord.empty() && Words.MinusWord.empty() &&
                    Words.AndWord.empty());
        EXPECT_FALSE(Words.ThousandMillionFlag);
        EXPECT_TRUE(Words.Units[1][0].IsEmpty() && Words.Scales[1].IsEmpty());
    }
}

// One language's expected separators, single words and flag, compared field by field against a
// record built from Index.
struct TScalarCase
{
    int Index;
    char16_t Thousand, Decimal;
    const char16_t *Zero, *Group, *Minus, *And;
    bool Flag;
};

// Every language's separators and single words.
constexpr TScalarCase Scalars[] = {
    {0, u'.', u',', u"zero", u"", u"menos", u" i ", true},
    {1, u',', u'.', u"零", u"", u"負", u"", false},
    {2, u' ', u',', u"nula", u"", u"minus", u" a ", true},
    {3, u'.', u',', u"null", u",", u"minus", u" og ", false},
    {4, u'.', u',', u"null", u"", u"minus ", u" en ", true},
    {5, u',', u'.', u"zero", u",", u"minus", u" and ", false},
    {6, u',', u'.', u"zero", u",", u"minus", u" and ", false},
    {7, u'.', u',', u"nulo", u",", u"minus", u" ", false},
    {8, u' ', u',', u"nolla", u",", u"miinus ", u", ", false},
    {9, u' ', u',', u"z\u00E9ro", u",", u"moins", u" et ", false},
    {10, u'.', u',', u"null", u"", u"minus ", u" und ", false},
    {11, u',', u'.', u"\u0936\u0941\u0928\u094D\u092F", u"", u"\u0918\u091F\u093E\u0928\u093E", u", ", true},
    {12, u'.', u',', u"null", u",", u"m\u00EDnusz ", u", ", false},
    {13, u'.', u',', u"zero", u"", u"meno ", u" e ", false},
    {14, u',', u'.', u"rei", u"", u"mainasu", u", ", false},
    {15, u',', u'.', u"\u3007", u"", u"\u30DE\u30A4\u30CA\u30B9", u"", false},
    {16, u' ', u',', u"null", u",", u"minus", u" og ", false},
    {17, u'.', u',', u"zero", u",", u"menos", u" e ", false},
    {18, u'.', u',', u"zero", u",", u"menos", u" e ", true},
    {19, u' ', u',', u"\u043D\u043E\u043B\u044C", u"", u"\u041C\u0438\u043D\u0443\u0441", u" \u0438 ", false},
    {20, u'.', u',', u"\u043D\u0443\u043B\u0430", u"", u"\u041C\u0438\u043D\u0443\u0441", u" \u0438 ", false},
    {21, u' ', u',', u"cero", u"", u"menos", u", con ", true},
    {22, u'.', u',', u"noll", u",", u"minos", u" och ", false},
};

TEST(LanguageWordsTest, ScalarValuesOfEveryLanguage)
{
    for (const auto& Row : Scalars)
    {
        const TLanguageWords Words(Row.Index);
        // Labels a failure with the language index, since one loop covers all 23 rows.
        SCOPED_TRACE(Row.Index);
        EXPECT_EQ(Words.ThousandSeparator, Row.Thousand);
        EXPECT_EQ(Words.DecimalSeparator, Row.Decimal);
        EXPECT_EQ(Words.ZeroWord, Row.Zero);
        EXPECT_EQ(Words.GroupWord, Row.Group);
        EXPECT_EQ(Words.MinusWord, Row.Minus);
        EXPECT_EQ(Words.AndWord, Row.And);
        EXPECT_EQ(Words.ThousandMillionFlag, Row.Flag);
    }
}

TEST(LanguageWordsTest, GenderFallbackTakesOneStepBack)
{
    // Columns are feminine, masculine and neuter; an empty cell falls back one column at a time
    // until a filled one is found, and a gender outside 0 to 2 reads column 0.
    const TCell Row0[3] = {u"a", u"", u""};
    const TCell Row01[3] = {u"a", u"b", u""};
    const TCell Row02[3] = {u"a", u"", u"c"};
    EXPECT_EQ(GenderCell(Row0, 2).View(), u"a");  // past two empty columns to column 0
    EXPECT_EQ(GenderCell(Row01, 2).View(), u"b"); // neuter reads masculine
    EXPECT_EQ(GenderCell(Row02, 1).View(), u"a"); // masculine reads feminine
    EXPECT_EQ(GenderCell(Row02, 2).View(), u"c");
    EXPECT_EQ(GenderCell(Row01, -1).View(), u"a"); // no gender selected reads column 0
    EXPECT_EQ(GenderCell(Row01, 3).View(), u"a");
}

TEST(LanguageWordsTest, FillCopiesEveryCellUpToItsNul)
{
    TUnitsTable Units;
    // Column 2 of the last row is filled, so Fill must copy cells in every column, not just column
    // 0.
    Units.Cells[99][2] = u"12345678901234567890123456789"; // 29 characters, the most a cell holds
    THundredsTable Hundreds;
    Hundreds.Cells[9][0] = u" nine";
    TScalesTable Scales;
    Scales.Cells[4] = u" x";
    TLanguageWords Words(-1);
    // The same Hundreds table is passed for both hundreds tables, and the index 42, though outside
    // the registry, is stored as given.
    Words.Fill(42, u'.', u',', u"z", u"g", u"m", u"a", true, Units, Hundreds, Hundreds, TOneScaleTable{}, Scales);
    EXPECT_EQ(Words.LanguageIndex, 42);
    // All 29 characters are copied, so Fill must not cut a full cell short.
    EXPECT_EQ(Words.Units[99][2].View().size(), 29u);
    EXPECT_EQ(Words.HundredsFollowed[9][0].View(), u" nine");
    EXPECT_EQ(Words.Scales[4].View(), u" x");
    EXPECT_TRUE(Words.ThousandMillionFlag);
}

// The group words a speller has once read are derived from the tables: a Fill must not leave the
// old ones behind, nor may a copy of the record share them.
TEST(LanguageWordsTest, FillReplacesTheGroupWordsAlreadyRead)
{
    TTestSpeller Speller(Language::EnglishUS, Gender::Masculine);
    // Spelling before the Fill makes the speller hold English group words that the Fill must then
    // replace.
    ASSERT_EQ(Speller.Spell(u"2002"), UnicodeString(u"two thousand two"));
    TUnitsTable Units;
    Units.Cells[2][0] = u" deux";
    TScalesTable Scales;
    Scales.Cells[1] = u" mille";
    Speller.Translator->Fill(Language::French, u' ', u',', u"z\u00E9ro", u"", u"moins", u" et ", false, Units,
                             THundredsTable{}, THundredsTable{}, TOneScaleTable{}, Scales);
    // With Units row 2 set to " deux" and Scales row 1 to " mille", 2002 now reads "deux mille
    // deux"; any "two" here would come from group words left over from the English tables.
    EXPECT_EQ(Speller.Spell(u"2002"), UnicodeString(u"deux mille deux"));

    // The copy is taken while the French tables are in place.
    const TLanguageWords Copy = *Speller.Translator;
    Speller.Translator->Fill(Language::EnglishUS, u',', u'.', u"zero", u"", u"minus", u" and ", false, TUnitsTable{},
                             THundredsTable{}, THundredsTable{}, TOneScaleTable{}, TScalesTable{});
    // The copy still gives " deux" at row 2 after its source is refilled with empty tables, so it
    // holds its own group words.
    EXPECT_EQ(Copy.GroupWords(Gender::Masculine)[2], u" deux");
    // The refilled source reads an empty word, taken from its new empty tables.
    EXPECT_EQ(Speller.Translator->GroupWords(Gender::Masculine)[2], u"");
}

// The minus word is the one text of a record with no bound on its length: however long, it is
// written whole, in every kind of speller.
TEST(LanguageWordsTest, AMinusWordOfAnyLengthIsWrittenWhole)
{
    // No two equal characters side by side, which the Chinese speller would take for a doubled zero.
    std::u16string Long;
    // Long is 2500 pairs, 5000 code units, far beyond the 29 characters a table cell holds.
    for (int I = 0; I < 2500; ++I)
        Long += u"mn";
    for (const auto& [Index, Number, Words] : {std::tuple{Language::EnglishUS, u"-5", std::u16string(u" five")},
                                               std::tuple{Language::Chinese, u"-2005", std::u16string(u"貳仟零伍")},
                                               std::tuple{Language::Hindi, u"-101", std::u16string(u" एक सौ एक")}})
    {
        TTestSpeller Speller(Index, Gender::Masculine);
        Speller.Translator->MinusWord = Long;
        // The minus word is written directly before the words, with no separator of its own: the
        // English and Hindi words bring their leading blank, and the Chinese ones have none.
        EXPECT_EQ(Speller.Spell(Number).Data(), Long + Words) << Index;
    }
}
