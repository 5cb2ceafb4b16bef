// One language's number words: separators, the zero, minus and linking words, and five tables.
#pragma once

#include "LanguageIndex.h"
#include "WordCell.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TGroupWords;

class TLanguageWords
{
public:
    // Index 0 to 22 fills the record from the built-in words of that language. Any other index
    // (-1 is what a language list without a selection gives) leaves every word empty, every
    // cell empty and LanguageIndex at -1, so the spellers read it safely and spell nothing.
    explicit TLanguageWords(int languageIndex);

    void Fill(int languageIndex, char16_t thousandSeparator, char16_t decimalSeparator, const std::u16string& zeroWord,
              const std::u16string& groupWord, const std::u16string& minusWord, const std::u16string& andWord,
              bool thousandMillionFlag, const TUnitsTable& units, const THundredsTable& hundreds,
              const THundredsTable& hundredsFollowed, const TOneScaleTable& oneScale, const TScalesTable& scales);

    int LanguageIndex = -1;
    char16_t ThousandSeparator = 0;
    char16_t DecimalSeparator = 0;
    std::u16string ZeroWord;
    std::u16string GroupWord;
    std::u16string MinusWord;
    std::u16string AndWord;
    bool ThousandMillionFlag = false;
    TCell Units[100][3]{};
    TCell Hundreds[10][3]{};
    TCell HundredsFollowed[10][3]{};
    TCell OneScale[5][3]{};
    TCell Scales[5]{};

    // The words of every group 0 to 999 in gender column G (outside 0 to 2: column 0), made from the
    // tables above the first time they are asked for. The tables are not to change afterwards
    // except through Fill, which drops them.
    const TGroupWords& GroupWords(int G) const
    {
        const auto Column = static_cast<size_t>(G < 0 || G >= Gender::Count ? Gender::Feminine : G);
        if (const TGroupWords* Words = FDerived.Columns[Column].get())
            return *Words;
        return BuildGroupWords(Column);
    }

private:
    const TGroupWords& BuildGroupWords(size_t Column) const;

    // Derived from the tables, so a copy of the record starts without them and builds its own.
    struct TDerived
    {
        std::array<std::shared_ptr<const TGroupWords>, Gender::Count> Columns;
        TDerived() = default;
        TDerived(const TDerived&) {}
        TDerived& operator=(const TDerived&)
        {
            Columns = {};
            return *this;
        }
    };
    mutable TDerived FDerived;
};

// The cell of Row for gender G with the fallback every reader applies: column G if filled,
// else column G - 1 if G > 0 and that is filled, else column 0. A G outside 0 to 2 reads column 0.
inline const TCell& GenderCell(const TCell (&Row)[3], int G)
{
    if (G < 0 || G > 2)
        G = 0;
    if (!Row[G].IsEmpty())
        return Row[G];
    if (G > 0 && !Row[G - 1].IsEmpty())
        return Row[G - 1];
    return Row[0];
}

// The cells a group of 0 to 999 is written with in gender column G, hundreds then units; either may
// be the empty cell, and both are for 0 or a number outside 0 to 999.
struct TGroupCells
{
    const TCell* Hundreds;
    const TCell* Units;
};
TGroupCells GroupCells(const TLanguageWords& Words, int N, int G);

// The words of the groups 0 to 999 of one record in one gender column, each group's hundreds and
// units already joined, so that a speller writes a group with one append. In the languages that
// separate their words the units word drops its leading blank after a hundreds word ending in a
// blank, as the general speller joins them; Chinese, Japanese and Hindi join their cells as they stand.
class TGroupWords
{
public:
    TGroupWords(const TLanguageWords& Words, int G);

    // The words of N; nothing for 0 or a number outside 0 to 999.
    std::u16string_view operator[](int N) const
    {
        if (N <= 0 || N > 999)
            return {};
        const auto Group = static_cast<size_t>(N);
        return std::u16string_view(FText.data() + FStart[Group], FStart[Group + 1] - FStart[Group]);
    }
    // The length of the longest group's words, a bound for reserving room.
    size_t Longest() const { return FLongest; }

private:
    std::u16string FText;                     // the words of 1 to 999, one after another
    std::array<std::uint32_t, 1001> FStart{}; // where the words of N start in FText; N + 1 ends them
    size_t FLongest = 0;
};
