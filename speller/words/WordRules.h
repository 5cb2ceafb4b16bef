// The rules that build word tables at compile time from a language's parts: the language files
// give the words and their own compound rule, these fill the rows.
#pragma once

#include "WordCell.h"

// Units rows 1 to 99 where the units have a word per gender (an empty column reads the one before
// it): 1 to 9 are the Ones row, every column of it; 10 to 19 the Teens and the tens rows the Tens,
// column 0 only; the rows off the tens from 21 up are Compound(T, U, G), the cell for 10 * T + U in
// column G, asked for column 0 and for every column in which the unit U has a word of its own.
template <typename TCompound>
constexpr TUnitsTable UnitsFromParts(const TCell (&Ones)[10][3], const TCell (&Teens)[10], const TCell (&Tens)[10],
                                     TCompound Compound)
{
    TUnitsTable Table;
    for (int N = 1; N < 100; ++N)
    {
        const int T = N / 10, U = N % 10;
        if (N < 10)
            for (int G = 0; G < 3; ++G)
                Table.Cells[N][G] = Ones[U][G];
        else if (N < 20)
            Table.Cells[N][0] = Teens[U];
        else if (U == 0)
            Table.Cells[N][0] = Tens[T];
        else
            for (int G = 0; G < 3; ++G)
                if (G == 0 || !Ones[U][G].IsEmpty())
                    Table.Cells[N][G] = Compound(T, U, G);
    }
    return Table;
}

// The same for a language whose units have one word for every gender: column 0 only, the rows off
// the tens from 21 up being Compound(T, U), the cell for 10 * T + U.
template <typename TCompound>
constexpr TUnitsTable UnitsFromParts(const TCell (&Ones)[10], const TCell (&Teens)[10], const TCell (&Tens)[10],
                                     TCompound Compound)
{
    TCell OnesInColumnZero[10][3]{};
    for (int U = 0; U < 10; ++U)
        OnesInColumnZero[U][0] = Ones[U];
    return UnitsFromParts(OnesInColumnZero, Teens, Tens, [&](int T, int U, int) { return Compound(T, U); });
}

// Hundreds rows 1 to 9 in column 0: row H is Hundred(H), the word for H hundred.
template <typename THundred> constexpr THundredsTable HundredsFromRule(THundred Hundred)
{
    THundredsTable Table;
    for (int H = 1; H < 10; ++H)
        Table.Cells[H][0] = Hundred(H);
    return Table;
}

// The hundreds followed by more: every word of Hundreds, then Link (" og", " and").
constexpr THundredsTable HundredsFollowedBy(const THundredsTable& Hundreds, const TCell& Link)
{
    THundredsTable Table;
    for (int H = 1; H < 10; ++H)
        for (int G = 0; G < 3; ++G)
            if (!Hundreds.Cells[H][G].IsEmpty())
                Table.Cells[H][G] = Hundreds.Cells[H][G] + Link;
    return Table;
}

// A copy of Table in which the cell of Row and column G is Word: a table that differs from another
// in one word only.
template <int Rows> constexpr TGenderTable<Rows> WithCell(TGenderTable<Rows> Table, int Row, int G, const TCell& Word)
{
    Table.Cells[Row][G] = Word;
    return Table;
}
