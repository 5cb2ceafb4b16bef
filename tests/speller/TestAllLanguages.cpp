// Checks over the word tables of all 23 languages at once.
#include "PrintTo.h"
#include "TestSpeller.h"
#include "WordData.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// Language indices as LanguageData and TLanguageWords take them; only the languages these tests
// name are listed, so the numbering has gaps.
enum
{
    Chinese = 1,
    Czech = 2,
    EnglishGB = 5,
    EnglishUS = 6,
    Esperanto = 7,
    Finnish = 8,
    German = 10,
    Hindi = 11,
    Italian = 13,
    Romaji = 14,
    Kanji = 15,
    PortugueseBr = 17,
    PortuguesePt = 18,
    Russian = 19,
    Serbian = 20,
};

// Compares every row in each of the three gender columns using only TCell's ==, and stops at the
// first difference.
template <int Rows> bool SameCells(const TGenderTable<Rows>& A, const TGenderTable<Rows>& B)
{
    for (int R = 0; R < Rows; ++R)
        for (int G = 0; G < 3; ++G)
            if (!(A.Cells[R][G] == B.Cells[R][G]))
                return false;
    return true;
}

// A scales table has five cells with no gender columns, so it needs its own overload.
bool SameCells(const TScalesTable& A, const TScalesTable& B)
{
    for (int K = 0; K < 5; ++K)
        if (!(A.Cells[K] == B.Cells[K]))
            return false;
    return true;
}

// Every pair of tables that holds the same words, named "language.table".
template <typename TTable>
std::set<std::string> EqualPairs(const std::vector<std::pair<std::string, const TTable*>>& Tables)
{
    std::set<std::string> Pairs;
    for (size_t I = 0; I < Tables.size(); ++I)
        for (size_t J = I + 1; J < Tables.size(); ++J)
            if (SameCells(*Tables[I].second, *Tables[J].second))
                Pairs.insert(Tables[I].first + "=" + Tables[J].first);
    return Pairs;
}

std::string Name(int Language, const char* Table)
{
    // For example, Name(8, "Units") gives "8.Units".
    return std::to_string(Language) + "." + Table;
}

TEST(AllLanguagesTest, LongestWordIsFinnishSeventySeven)
{
    size_t Longest = 0;
    std::string Where;
    auto Visit = [&](const TCell& Cell, const std::string& At)
    {
        // An ASSERT inside the lambda only leaves that one call, so the scan goes on to the
        // remaining cells after a failure.
        ASSERT_EQ(Cell.Text[CellSize - 1], 0) << At; // a NUL within the cell
        // The strict > keeps the first cell found at the longest length. Where carries a row index
        // only for Units cells.
        if (Cell.View().size() > Longest)
            Longest = Cell.View().size(), Where = At;
    };
    for (int L = 0; L < LanguageCount; ++L)
    {
        const TLanguageWords Words(L);
        for (int R = 0; R < 100; ++R)
            for (int G = 0; G < 3; ++G)
                Visit(Words.Units[R][G], Name(L, "Units") + "[" + std::to_string(R) + "]");
        for (int R = 0; R < 10; ++R)
            for (int G = 0; G < 3; ++G)
            {
                Visit(Words.Hundreds[R][G], Name(L, "Hundreds"));
                Visit(Words.HundredsFollowed[R][G], Name(L, "HundredsFollowed"));
            }
        for (int K = 0; K < 5; ++K)
        {
            for (int G = 0; G < 3; ++G)
                Visit(Words.OneScale[K][G], Name(L, "OneScale"));
            Visit(Words.Scales[K], Name(L, "Scales"));
        }
    }
    // The length is counted in UTF-16 units of the cell's View.
    EXPECT_EQ(Longest, 26u);
    EXPECT_EQ(Where, "8.Units[77]");
}

TEST(AllLanguagesTest, OnlyTheListedTablesAreShared)
{
    // Cells that no speller reads are left empty and so are alike: they are not compared.
    const std::set<int> NoGroupWords = {Chinese};
    const std::set<int> NoOneScale = {Chinese, Hindi, Romaji, Kanji};
    std::vector<std::pair<std::string, const TUnitsTable*>> Units;
    std::vector<std::pair<std::string, const THundredsTable*>> Hundreds;
    std::vector<std::pair<std::string, const TOneScaleTable*>> OneScales;
    std::vector<std::pair<std::string, const TScalesTable*>> Scales;
    for (int L = 0; L < LanguageCount; ++L)
    {
        const TLanguageData& Data = *LanguageData(L);
        Units.emplace_back(Name(L, "Units"), Data.Units);
        if (!NoGroupWords.count(L))
        {
            Hundreds.emplace_back(Name(L, "Hundreds"), Data.Hundreds);
            Hundreds.emplace_back(Name(L, "HundredsFollowed"), Data.HundredsFollowed);
        }
        if (!NoOneScale.count(L))
            OneScales.emplace_back(Name(L, "OneScale"), Data.OneScale);
        if (L != Hindi && L != Czech && L != Russian)
            Scales.emplace_back(Name(L, "Scales"), Data.Scales);
    }

    // Each language has only one Units table, so no two languages share their units words.
    EXPECT_TRUE(EqualPairs(Units).empty());
    // EnglishGB's Hundreds matches both EnglishUS tables, and the two Portuguese languages match
    // table for table; the loop below adds each language whose two hundreds tables are alike.
    std::set<std::string> ExpectedHundreds = {"5.Hundreds=6.Hundreds", "5.Hundreds=6.HundredsFollowed",
                                              "6.Hundreds=6.HundredsFollowed", "17.Hundreds=18.Hundreds",
                                              "17.HundredsFollowed=18.HundredsFollowed"};
    // Chinese is absent here because its hundreds tables were never collected, although the next
    // test checks that they too are one stored table.
    for (const int L : {Czech, Esperanto, Finnish, German, Italian, Romaji, Kanji, Russian, Serbian})
        ExpectedHundreds.insert(Name(L, "Hundreds") + "=" + Name(L, "HundredsFollowed"));
    EXPECT_EQ(EqualPairs(Hundreds), ExpectedHundreds);
    EXPECT_EQ(EqualPairs(OneScales), std::set<std::string>{"5.OneScale=6.OneScale"});
    EXPECT_EQ(EqualPairs(Scales), std::set<std::string>{"5.Scales=6.Scales"});
}

TEST(AllLanguagesTest, SharedTablesAreStoredOnce)
{
    for (const int L :
         {Chinese, Czech, EnglishUS, Esperanto, Finnish, German, Italian, Romaji, Kanji, Russian, Serbian})
        EXPECT_EQ(LanguageData(L)->Hundreds, LanguageData(L)->HundredsFollowed) << L;
    EXPECT_EQ(LanguageData(PortugueseBr)->Hundreds, LanguageData(PortuguesePt)->Hundreds);
    EXPECT_EQ(LanguageData(PortugueseBr)->HundredsFollowed, LanguageData(PortuguesePt)->HundredsFollowed);
    // With the EnglishUS check above, this makes EnglishGB's Hundreds and both EnglishUS tables a
    // single table.
    EXPECT_EQ(LanguageData(EnglishGB)->Hundreds, LanguageData(EnglishUS)->HundredsFollowed);
}

// The general speller drops one leading blank of a word joined at the start or after a blank;
// that leaves single blanks only while no word holds two blanks or a control character.
TEST(AllLanguagesTest, NoWordHoldsTwoBlanksOrAControlCharacter)
{
    auto Check = [](std::u16string_view Word, const std::string& Where)
    {
        // Every character must be at least a blank (0x20), which rules out control characters.
        EXPECT_EQ(Word.find(u"  "), std::u16string_view::npos) << Where;
        for (const char16_t Ch : Word)
            EXPECT_GE(Ch, u' ') << Where;
    };
    for (int L = 0; L < LanguageCount; ++L)
    {
        const TLanguageWords Words(L);
        Check(Words.MinusWord, Name(L, "MinusWord"));
        // MinusWord may be empty, but if it is set, it must not start with a blank.
        EXPECT_FALSE(!Words.MinusWord.empty() && Words.MinusWord.front() == u' ') << L;
        for (int R = 0; R < 100; ++R)
            for (int G = 0; G < 3; ++G)
                Check(Words.Units[R][G].View(), Name(L, "Units"));
        for (int R = 0; R < 10; ++R)
            for (int G = 0; G < 3; ++G)
            {
                Check(Words.Hundreds[R][G].View(), Name(L, "Hundreds"));
                Check(Words.HundredsFollowed[R][G].View(), Name(L, "HundredsFollowed"));
            }
        for (int K = 0; K < 5; ++K)
        {
            for (int G = 0; G < 3; ++G)
                Check(Words.OneScale[K][G].View(), Name(L, "OneScale"));
            Check(Words.Scales[K].View(), Name(L, "Scales"));
        }
    }
}

TEST(AllLanguagesTest, EveryGenderSpellsCleanWords)
{
    for (int L = 0; L < LanguageCount; ++L)
        for (int G = 0; G < 3; ++G)
        {
            // Each language is spelled in every gender with ',' as thousand separator and '.' as
            // decimal separator.
            TTestSpeller Speller(L, G, u',', u'.');
            // The list covers single units, teens and hundreds, round scales, the fifteen-digit
            // extremes of both signs, and a billion count followed by one million.
            for (const char16_t* Number : {u"1", u"2", u"21", u"101", u"1000", u"1000000", u"999999999999999",
                                           u"-999999999999999", u"1001000000", u"2001000000"})
            {
                const UnicodeString Words = Speller.Spell(Number);
                const std::string Where = std::to_string(L) + "/" + std::to_string(G) + "/" +
                                          UnicodeString(Number).ToUtf8() + ": " + Words.ToUtf8();
                EXPECT_FALSE(Words.IsEmpty()) << Where;
                EXPECT_EQ(Words.Pos(u"  "), 0) << Where;
                // The check runs only on non-empty results and fails if the first character is a
                // blank.
                EXPECT_FALSE(!Words.IsEmpty() && Words[1] == u' ') << Where;
            }
        }
}
} // namespace
