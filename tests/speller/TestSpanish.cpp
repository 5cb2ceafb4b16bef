// Spanish words: one as "una", "un" or "uno", the "veinti" words with their accents, "cien" against
// "ciento", and 10^9 said as a thousand millions.
#include "TestSpeller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int Spanish = 21;
constexpr int Feminine = 0, Masculine = 1, Neuter = 2;

UnicodeString Cell(const TCell& C)
{
    return UnicodeString(C.View());
}

struct TSpanishCase
{
    const char16_t* Number;
    int Gender;
    const char16_t* Words;
    const char* Name;
};

class SpanishSpellTest : public ::testing::TestWithParam<TSpanishCase>
{
};

TEST_P(SpanishSpellTest, Spells)
{
    TTestSpeller Speller(Spanish, GetParam().Gender, u' ', u',');
    EXPECT_EQ(Speller.Spell(GetParam().Number), UnicodeString(GetParam().Words));
}

// clang-format off
constexpr TSpanishCase SpanishCases[] = {
    {u"0",             Masculine, u"cero",                          "Zero"},
    {u"1",             Feminine,  u"una",                           "OneFeminine"},
    {u"1",             Masculine, u"un",                            "OneMasculine"},
    {u"1",             Neuter,    u"uno",                           "OneNeuter"},
    {u"16",            Masculine, u"dieciséis",                     "SixteenWithAccent"},
    {u"21",            Feminine,  u"veintiuna",                     "TwentyOneFeminine"},
    {u"21",            Masculine, u"veintiún",                      "TwentyOneMasculineWithAccent"},
    {u"21",            Neuter,    u"veintiuno",                     "TwentyOneNeuter"},
    {u"22",            Masculine, u"veintidós",                     "TwentyTwoWithAccent"},
    {u"23",            Neuter,    u"veintitrés",                    "TwentyThreeWithAccent"},
    {u"24",            Feminine,  u"veinticuatro",                  "TwentyFourOneWord"},
    {u"26",            Feminine,  u"veintiséis",                    "TwentySixWithAccent"},
    {u"29",            Feminine,  u"veintinueve",                   "TwentyNine"},
    {u"31",            Feminine,  u"treinta y una",                 "ThirtyOneFeminine"},
    {u"31",            Masculine, u"treinta y un",                  "ThirtyOneMasculine"},
    {u"31",            Neuter,    u"treinta y uno",                 "ThirtyOneNeuter"},
    {u"99",            Masculine, u"noventa y nueve",               "NinetyNine"},
    {u"100",           Neuter,    u"cien",                          "ExactHundredIsCien"},
    {u"101",           Masculine, u"ciento un",                     "HundredFollowedIsCiento"},
    {u"200",           Feminine,  u"doscientas",                    "TwoHundredFeminine"},
    {u"200",           Neuter,    u"doscientos",                    "TwoHundredNeuterReadsMasculine"},
    {u"521",           Feminine,  u"quinientas veintiuna",          "HundredsAndUnitsFeminine"},
    {u"1000",          Masculine, u"mil",                           "Thousand"},
    {u"21000",         Feminine,  u"veintiún mil",                  "ThousandsCountedInMasculine"},
    {u"1000001",       Neuter,    u"un millón uno",                 "MillionThenNeuterOne"},
    {u"1000000",       Masculine, u"un millón",                     "OneMillion"},
    {u"2000000",       Masculine, u"dos millones",                  "Millions"},
    {u"1000000000",    Masculine, u"mil millones",                  "ExactThousandMillions"},
    {u"2000000000",    Masculine, u"dos mil millones",              "ThousandMillionsInOneWord"},
    {u"2000001000",    Masculine, u"dos mil millones mil",          "ThousandMillionsThenThousand"},
    {u"2500000000",    Masculine, u"dos mil quinientos millones",   "ThousandsBeforeHundredsOfMillions"},
    {u"2001000000",    Masculine, u"dos mil un millones",           "ThousandsBeforeMillions"},
    {u"1001000000",    Masculine, u"mil un millones",               "ThousandAloneBeforeMillions"},
    {u"1000000000000", Masculine, u"un billón",                     "OneBillion"},
    {u"2000000000000", Masculine, u"dos billones",                  "Billions"},
    {u"-21",           Feminine,  u"menos veintiuna",               "Negative"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Spanish, SpanishSpellTest, ::testing::ValuesIn(SpanishCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// 21 to 29: " veinti" and the unit as one word; 31 to 99 off the tens: the tens word, " y", then the
// unit with its blank. One is built in every gender; 21 masculine, 22, 23 and 26 carry an accent.
TEST(SpanishWordsTest, CompoundsFollowVeintiAndY)
{
    const TLanguageWords Words(Spanish);
    for (int N = 21; N < 100; ++N)
    {
        if (N % 10 == 0)
            continue;
        for (int G = 0; G < (N % 10 == 1 ? 3 : 1); ++G)
        {
            if ((N == 21 && G == 1) || N == 22 || N == 23 || N == 26)
                continue;
            const TCell& Unit = Words.Units[N % 10][G];
            const UnicodeString Expected = N < 30
                                               ? UnicodeString(u" veinti") + UnicodeString(Unit.View().substr(1))
                                               : Cell(Words.Units[N / 10 * 10][0]) + UnicodeString(u" y") + Cell(Unit);
            EXPECT_EQ(Cell(Words.Units[N][G]), Expected) << "row " << N << " column " << G;
        }
    }
}

TEST(SpanishWordsTest, FollowedHundredsChangeOnlyCien)
{
    const TLanguageWords Words(Spanish);
    EXPECT_EQ(Cell(Words.HundredsFollowed[1][0]), UnicodeString(u" ciento"));
    for (int H = 2; H < 10; ++H)
        for (int G = 0; G < 3; ++G)
            EXPECT_EQ(Words.HundredsFollowed[H][G], Words.Hundreds[H][G]) << "row " << H << " column " << G;
}

// The filled cells of gender column G ("Units 21"), each checked for its blanks: one in front,
// none at the end, none doubled.
std::vector<std::string> FilledCells(const TLanguageWords& Words, int G)
{
    std::vector<std::string> Names;
    auto Visit = [&](const TCell& C, const char* Table, int Row)
    {
        const std::u16string_view Text = C.View();
        if (Text.empty())
            return;
        Names.push_back(Table + std::to_string(Row));
        EXPECT_TRUE(Text.size() >= 2 && Text[0] == u' ' && Text[1] != u' ' && Text.back() != u' ' &&
                    Text.find(u"  ") == std::u16string_view::npos)
            << Names.back() << " column " << G;
    };
    for (int R = 0; R < 100; ++R)
        Visit(Words.Units[R][G], "Units ", R);
    for (int R = 0; R < 10; ++R)
        Visit(Words.Hundreds[R][G], "Hundreds ", R);
    for (int R = 0; R < 10; ++R)
        Visit(Words.HundredsFollowed[R][G], "HundredsFollowed ", R);
    for (int R = 0; R < 5; ++R)
        Visit(Words.OneScale[R][G], "OneScale ", R);
    for (int R = 0; G == 0 && R < 5; ++R)
        Visit(Words.Scales[R], "Scales ", R);
    return Names;
}

TEST(SpanishWordsTest, BlanksAndFilledGenderColumns)
{
    const TLanguageWords Words(Spanish);
    std::vector<std::string> OneCells = {"Units 1"};
    for (int T = 20; T < 100; T += 10)
        OneCells.push_back("Units " + std::to_string(T + 1));
    std::vector<std::string> MasculineCells = OneCells;
    for (const char* Table : {"Hundreds ", "HundredsFollowed "})
        for (int H = 2; H < 10; ++H)
            MasculineCells.push_back(Table + std::to_string(H));
    MasculineCells.push_back("OneScale 0");
    OneCells.push_back("OneScale 0");

    EXPECT_EQ(FilledCells(Words, 0).size(), 99u + 9 + 9 + 5 + 4);
    EXPECT_EQ(FilledCells(Words, 1), MasculineCells);
    EXPECT_EQ(FilledCells(Words, 2), OneCells);
}
} // namespace
