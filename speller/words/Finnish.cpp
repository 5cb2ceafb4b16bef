// Finnish (language 8).
// Blanks: words below a million compound without blanks ("kaksituhatta"); only the million,
// 10^9 and 10^12 words begin with one blank. Gender: column 0 only; every gender reads it.
// Hundreds serves as HundredsFollowed too.
#include "WordData.h"
#include "WordRules.h"

namespace
{
// clang-format off
constexpr TCell Ones[10] = {
    u"", u"yksi", u"kaksi", u"kolme", u"neljä", u"viisi", u"kuusi", u"seitsemän", u"kahdeksan", u"yhdeksän"};
// The form a digit takes inside a compound: as alone, but for 8 "kahdesan".
constexpr TCell Stems[10] = {
    u"", u"yksi", u"kaksi", u"kolme", u"neljä", u"viisi", u"kuusi", u"seitsemän", u"kahdesan", u"yhdeksän"};

constexpr TOneScaleTable OneScale = {{
    {u"yksi"}, {u"tuhat"}, {u" miljoona"}, {u" miljardi"}, {u" biljoona"},
}};
constexpr TScalesTable Scales = {{u"", u"tuhatta", u" miljoonaa", u" miljardia", u" biljoonaa"}};
// clang-format on

// 10 is "kymmenen"; 11 to 19 the digit then "toista" (the 8 keeps "kahdeksan" here); the tens
// 20 to 90 the digit's stem then "kymmentä"; 21 to 99 the tens word then the unit's stem.
constexpr TUnitsTable FinnishUnits()
{
    TUnitsTable Table;
    for (int N = 1; N < 100; ++N)
    {
        const int T = N / 10, U = N % 10;
        TCell& Cell = Table.Cells[N][0];
        if (T == 0)
            Cell = Ones[U];
        else if (N == 10)
            Cell = u"kymmenen";
        else if (T == 1)
            Cell = Ones[U] + TCell(u"toista");
        else
            Cell = Stems[T] + TCell(u"kymmentä") + Stems[U];
    }
    return Table;
}

// One hundred is "sata"; 2 to 9 hundreds are the digit's stem then "sataa".
constexpr TCell StemAndSataa(int H)
{
    return H == 1 ? TCell(u"sata") : Stems[H] + TCell(u"sataa");
}

constexpr TUnitsTable Units = FinnishUnits();
constexpr THundredsTable Hundreds = HundredsFromRule(StemAndSataa);
} // namespace

extern const TLanguageData FinnishWords = {
    .LanguageIndex = Language::Finnish,
    .ThousandSeparator = u' ',
    .DecimalSeparator = u',',
    .ZeroWord = u"nolla",
    .GroupWord = u",",
    .MinusWord = u"miinus ",
    .AndWord = u", ",
    .ThousandMillionFlag = false,
    .Units = &Units,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &Hundreds,
    .OneScale = &OneScale,
    .Scales = &Scales,
};
