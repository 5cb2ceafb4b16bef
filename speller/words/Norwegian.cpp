// Norwegian (language 16).
// Blanks: every word begins with one blank, none ends with one. Gender: column 0 only; every gender reads it.
// One is " en" within a number and before million and up, " ett" alone and before hundre and tusen.
#include "WordData.h"
#include "WordRules.h"

namespace
{
// clang-format off
constexpr TCell Ones[10] = {
    u"", u" en", u" to", u" tre", u" fire", u" fem", u" seks", u" syv", u" åtte", u" ni"};
constexpr TCell Teens[10] = {
    u" ti", u" elleve", u" tolv", u" tretten", u" fjorten", u" femten", u" seksten", u" søtten", u" atten",
    u" nitten"};
constexpr TCell Tens[10] = {
    u"", u"", u" tyve", u" tretti", u" førti", u" femti", u" seksti", u" sytti", u" åtti", u" nitti"};

constexpr THundredsTable Hundreds = {{
    /* 0 */ {u""},             {u" ett hundre"},  {u" to hundre"},  {u" tre hundre"},  {u" fire hundre"},
    /* 5 */ {u" fem hundre"},  {u" seks hundre"}, {u" syv hundre"}, {u" åtte hundre"}, {u" ni hundre"},
}};
constexpr TOneScaleTable OneScale = {{
    {u" ett"}, {u" ett tusen"}, {u" en million"}, {u" en milliard"}, {u" en billion"},
}};
constexpr TScalesTable Scales = {{u"", u" tusen", u" millioner", u" milliarder", u" billioner"}};
// clang-format on

// Rows 21 to 99 off the tens: a tens prefix run into the unit (" tjue" + "en"). Twenty alone is
// " tyve", but its compounds take " tjue"; from 31 up the prefix is the tens word itself.
constexpr TCell TensThenUnit(int T, int U)
{
    return (T == 2 ? TCell(u" tjue") : Tens[T]) + Ones[U].WithoutFirst();
}

constexpr TUnitsTable Units = UnitsFromParts(Ones, Teens, Tens, TensThenUnit);
// Followed by more, a hundreds word takes " og": " ett hundre og".
constexpr THundredsTable HundredsFollowed = HundredsFollowedBy(Hundreds, u" og");
} // namespace

extern const TLanguageData NorwegianWords = {
    .LanguageIndex = Language::Norwegian,
    .ThousandSeparator = u' ',
    .DecimalSeparator = u',',
    .ZeroWord = u"null",
    .GroupWord = u",",
    .MinusWord = u"minus",
    .AndWord = u" og ",
    .ThousandMillionFlag = false,
    .Units = &Units,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &HundredsFollowed,
    .OneScale = &OneScale,
    .Scales = &Scales,
};
