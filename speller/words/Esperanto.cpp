// Esperanto (language 7).
// Blanks: every word begins with one blank, so words stand apart. Gender: column 0 only; every
// gender reads it. Hundreds serves as HundredsFollowed too. The letter of "naü" is U+00FC.
#include "WordData.h"
#include "WordRules.h"

namespace
{
// clang-format off
//                          0    1        2       3        4         5         6        7        8       9
constexpr TCell Ones[10] = {u"", u" unu", u" du", u" tri", u" kvar", u" kvin", u" ses", u" sep", u" ok", u" naü"};

constexpr TOneScaleTable OneScale = {{
    {u" unu"}, {u" mil"}, {u" unu miliono"}, {u" unu miliardo"}, {u" unu duiliono"},
}};
constexpr TScalesTable Scales = {{u"", u" mil", u" milionoj", u" miliardoj", u" duilionoj"}};
// clang-format on

// The tens word is the digit and "dek" in one word (" dudek"), ten alone " dek"; a unit digit
// follows as a word of its own (" dudek unu", " dek unu").
constexpr TUnitsTable EsperantoUnits()
{
    TUnitsTable Table;
    for (int N = 1; N < 100; ++N)
    {
        const int T = N / 10, U = N % 10;
        const TCell TensWord = T == 0 ? TCell() : (T == 1 ? TCell(u" dek") : Ones[T] + TCell(u"dek"));
        Table.Cells[N][0] = TensWord + Ones[U];
    }
    return Table;
}

// One hundred is " cent" alone; 2 to 9 hundreds are the digit and "cent" in one word.
constexpr TCell DigitAndCent(int H)
{
    return H == 1 ? TCell(u" cent") : Ones[H] + TCell(u"cent");
}

constexpr TUnitsTable Units = EsperantoUnits();
constexpr THundredsTable Hundreds = HundredsFromRule(DigitAndCent);
} // namespace

extern const TLanguageData EsperantoWords = {
    .LanguageIndex = Language::Esperanto,
    .ThousandSeparator = u'.',
    .DecimalSeparator = u',',
    .ZeroWord = u"nulo",
    .GroupWord = u",",
    .MinusWord = u"minus",
    .AndWord = u" ",
    .ThousandMillionFlag = false,
    .Units = &Units,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &Hundreds,
    .OneScale = &OneScale,
    .Scales = &Scales,
};
