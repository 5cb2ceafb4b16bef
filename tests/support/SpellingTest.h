// What the per-language tests share: their rows, the names the rows give their tests, a fixture
// that spells a row through TTestSpeller, and the checks every table of a language takes alike.
#pragma once

#include "PrintTo.h"
#include "RowName.h"
#include "TestSpeller.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

constexpr int Feminine = Gender::Feminine, Masculine = Gender::Masculine, Neuter = Gender::Neuter;

// A number spelled in one gender.
struct TSpellingCase
{
    const char* Name;
    int Gender;
    const char16_t* Number;
    const char16_t* Words;
};

// A number that reads the same in every gender.
struct TEveryGenderCase
{
    const char* Name;
    const char16_t* Number;
    const char16_t* Words;
};

// A TEveryGenderCase taken in one gender, a test of its own for each.
using TCaseInGender = std::tuple<TEveryGenderCase, int>;

// One cell of the Units table.
struct TUnitsCellCase
{
    const char* Name;
    int Row;
    int Column;
    const char16_t* Text;
};

// A failing row is shown by its name.
inline void PrintTo(const TSpellingCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}
inline void PrintTo(const TEveryGenderCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}
inline void PrintTo(const TUnitsCellCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

// A row taken in one gender is named by the row and the gender ("One_Feminine").
inline std::string CaseAndGenderName(const testing::TestParamInfo<TCaseInGender>& Info)
{
    static const char* const GenderNames[3] = {"Feminine", "Masculine", "Neuter"};
    return std::string(std::get<0>(Info.param).Name) + "_" + GenderNames[std::get<1>(Info.param)];
}

// Every row of Cases in each of the three genders.
template <size_t N> auto InEveryGender(const TEveryGenderCase (&Cases)[N])
{
    return testing::Combine(testing::ValuesIn(Cases), testing::Values(Feminine, Masculine, Neuter));
}

// A table of rows, each spelled by a TTestSpeller. TCase is a row with Number and Words, and with
// a Gender where the row names one; or a TCaseInGender.
template <class TCase> class TSpellingTest : public testing::TestWithParam<TCase>
{
protected:
    // The row spelled in Language with the given separators gives the row's words: in the row's
    // gender, or else in every gender.
    void ExpectSpelling(int Language, char16_t Thousand = u',', char16_t Decimal = u'.') const
    {
        const TCase& Case = this->GetParam();
        if constexpr (std::is_same_v<TCase, TCaseInGender>)
        {
            const auto& [Row, Gender] = Case;
            EXPECT_EQ(Spell(Language, Gender, Thousand, Decimal, Row.Number), UnicodeString(Row.Words));
        }
        else if constexpr (requires { Case.Gender; })
            EXPECT_EQ(Spell(Language, Case.Gender, Thousand, Decimal, Case.Number), UnicodeString(Case.Words));
        else
            for (int Gender = Feminine; Gender <= Neuter; ++Gender)
                EXPECT_EQ(Spell(Language, Gender, Thousand, Decimal, Case.Number), UnicodeString(Case.Words))
                    << "gender " << Gender;
    }

private:
    static UnicodeString Spell(int Language, int Gender, char16_t Thousand, char16_t Decimal, const char16_t* Number)
    {
        TTestSpeller Speller(Language, Gender, Thousand, Decimal);
        return Speller.Spell(Number);
    }
};

// A table of TUnitsCellCase rows, each read from the built-in words.
class TUnitsCellTest : public testing::TestWithParam<TUnitsCellCase>
{
protected:
    // The cell the row names in Language's Units table holds the row's text.
    void ExpectCell(int Language) const
    {
        const TUnitsCellCase& Case = GetParam();
        const TLanguageWords Words(Language);
        EXPECT_EQ(UnicodeString(Words.Units[Case.Row][Case.Column].View()), UnicodeString(Case.Text));
    }
};

// A cell's word, to compare and join as text.
inline UnicodeString Cell(const TCell& C)
{
    return UnicodeString(C.View());
}

// Column 0 of each row of Table holds the word Expected gives for that row.
template <size_t Rows>
void ExpectColumnZero(const TCell (&Table)[Rows][3], const char16_t* const (&Expected)[Rows], const char* Name)
{
    for (size_t R = 0; R < Rows; ++R)
        EXPECT_EQ(Cell(Table[R][0]), UnicodeString(Expected[R])) << Name << " row " << R;
}
inline void ExpectScales(const TCell (&Scales)[5], const char16_t* const (&Expected)[5])
{
    for (int K = 0; K < 5; ++K)
        EXPECT_EQ(Cell(Scales[K]), UnicodeString(Expected[K])) << "Scales row " << K;
}

// The filled cells of gender column G ("Units 21"), each checked for its blanks: one in front,
// none at the end, none doubled.
inline std::vector<std::string> FilledCells(const TLanguageWords& Words, int G)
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

// Every word begins with exactly one blank and ends without one; columns 1 and 2 stay empty.
inline void ExpectOneLeadingBlankInColumnZeroOnly(const TLanguageWords& Words)
{
    auto Check = [](const TCell& C, const char* Table, int Row, int Column)
    {
        const std::u16string_view Text = C.View();
        if (Column > 0)
        {
            EXPECT_TRUE(Text.empty()) << Table << " row " << Row << " column " << Column;
            return;
        }
        if (Row == 0 && Text.empty())
            return;
        ASSERT_GE(Text.size(), 2u) << Table << " row " << Row;
        EXPECT_TRUE(Text[0] == u' ' && Text[1] != u' ' && Text.back() != u' ' &&
                    Text.find(u"  ") == std::u16string_view::npos)
            << Table << " row " << Row;
    };
    for (int R = 0; R < 100; ++R)
        for (int G = 0; G < 3; ++G)
            Check(Words.Units[R][G], "Units", R, G);
    for (int R = 0; R < 10; ++R)
        for (int G = 0; G < 3; ++G)
        {
            Check(Words.Hundreds[R][G], "Hundreds", R, G);
            Check(Words.HundredsFollowed[R][G], "HundredsFollowed", R, G);
        }
    for (int R = 0; R < 5; ++R)
    {
        for (int G = 0; G < 3; ++G)
            Check(Words.OneScale[R][G], "OneScale", R, G);
        Check(Words.Scales[R], "Scales", R, 0);
    }
    EXPECT_TRUE(Words.Units[0][0].IsEmpty());
    EXPECT_TRUE(Words.Hundreds[0][0].IsEmpty());
    EXPECT_TRUE(Words.Scales[0].IsEmpty());
}

// Row 0 is empty, and the masculine and neuter columns of every table are empty: every gender reads
// column 0.
inline void ExpectOnlyColumnZeroFilled(const TLanguageWords& Words)
{
    EXPECT_TRUE(Words.Units[0][0].IsEmpty());
    EXPECT_TRUE(Words.Hundreds[0][0].IsEmpty());
    for (int G = 1; G < 3; ++G)
    {
        for (int R = 0; R < 100; ++R)
            EXPECT_TRUE(Words.Units[R][G].IsEmpty()) << "Units row " << R << " column " << G;
        for (int R = 0; R < 10; ++R)
            EXPECT_TRUE(Words.Hundreds[R][G].IsEmpty() && Words.HundredsFollowed[R][G].IsEmpty()) << "row " << R;
        for (int R = 0; R < 5; ++R)
            EXPECT_TRUE(Words.OneScale[R][G].IsEmpty()) << "OneScale row " << R << " column " << G;
    }
}
