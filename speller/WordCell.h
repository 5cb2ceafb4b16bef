// A word cell: 30 UTF-16 units holding a NUL-terminated text of at most 29 characters.
#pragma once

#include <cstddef>
#include <string_view>

constexpr int CellSize = 30;
constexpr size_t LongestWord = CellSize - 1; // the longest text a cell holds

struct TCell
{
    char16_t Text[CellSize]{};
    unsigned char Size = 0; // length of Text up to its NUL

    constexpr TCell() = default;
    constexpr TCell(std::u16string_view Word)
    {
        // A word that does not fit stops the build when the table is constexpr.
        if (Word.size() >= CellSize)
            throw "word longer than a cell";
        for (size_t I = 0; I < Word.size(); ++I)
            Text[I] = Word[I];
        Size = static_cast<unsigned char>(Word.size());
    }
    template <size_t N> constexpr TCell(const char16_t (&Word)[N]) : TCell(std::u16string_view(Word, N - 1))
    {
        static_assert(N <= CellSize, "word longer than a cell");
    }

    constexpr std::u16string_view View() const { return {Text, Size}; }
    constexpr bool IsEmpty() const { return Text[0] == 0; }

    // Joins two words into one cell, as the rule-built rows of a table are made.
    friend constexpr TCell operator+(const TCell& Left, const TCell& Right)
    {
        const auto L = Left.View(), R = Right.View();
        if (L.size() + R.size() >= CellSize)
            throw "word longer than a cell";
        TCell Out = Left;
        for (size_t I = 0; I < R.size(); ++I)
            Out.Text[L.size() + I] = R[I];
        Out.Size = static_cast<unsigned char>(L.size() + R.size());
        return Out;
    }
    // The word without its first character (a leading blank, where the rule drops it).
    constexpr TCell WithoutFirst() const { return IsEmpty() ? *this : TCell(View().substr(1)); }
    // The word without its last character (Swedish "tjugo" without its final "o").
    constexpr TCell WithoutLast() const { return IsEmpty() ? *this : TCell(View().substr(0, View().size() - 1)); }

    friend constexpr bool operator==(const TCell& Left, const TCell& Right) { return Left.View() == Right.View(); }
};

// How the general speller joins a word to the words before it: the word's leading blank goes when
// it would stand at the start or after a blank, so the words come out trimmed and single-spaced.
constexpr std::u16string_view JoinedAfter(std::u16string_view Word, bool AtStartOrAfterBlank)
{
    if (AtStartOrAfterBlank && !Word.empty() && Word.front() == u' ')
        Word.remove_prefix(1);
    return Word;
}

// Rows of cells, one column per gender (0 feminine, 1 masculine, 2 neuter).
template <int Rows> struct TGenderTable
{
    TCell Cells[Rows][3]{};
};
using TUnitsTable = TGenderTable<100>;   // 0 to 99
using THundredsTable = TGenderTable<10>; // exact hundreds, or hundreds followed by more
using TOneScaleTable = TGenderTable<5>;  // exactly one of 1000^k
struct TScalesTable                      // name of 1000^k after a count; no gender
{
    TCell Cells[5]{};
};
