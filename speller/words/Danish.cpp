// Danish (language 3).
// Blanks: every word begins with one blank, none ends with one. Gender: column 0 only; every gender reads it.
// One is " en" on its own, " et" before hundrede, and absent before tusind.
#include "WordData.h"
#include "WordRules.h"

namespace
{
// clang-format off
constexpr TCell Ones[10] = {
    u"", u" en", u" to", u" tre", u" fire", u" fem", u" seks", u" syv", u" otte", u" ni"};
constexpr TCell Teens[10] = {
    u" ti", u" elleve", u" tolv", u" tretten", u" fjorten", u" femten", u" seksten", u" sytten", u" atten",
    u" nitten"};
constexpr TCell Tens[10] = {
    u"", u"", u" tyve", u" tredive", u" fyrre", u" halvtreds", u" tres", u" halvfjerds", u" firs", u" halvfems"};

constexpr THundredsTable Hundreds = {{
    /* 0 */ {u""},               {u" et hundrede"},   {u" to hundrede"},   {u" tre hundrede"}, {u" fire hundrede"},
    /* 5 */ {u" fem hundrede"},  {u" seks hundrede"}, {u" syv hundrede"},  {u" otte hundrede"}, {u" ni hundrede"},
}};
constexpr TOneScaleTable OneScale = {{
    {u" en"}, {u" tusind"}, {u" en million"}, {u" en milliard"}, {u" en billion"},
}};
constexpr TScalesTable Scales = {{u"", u" tusind", u" millioner", u" milliarder", u" billioner"}};
// clang-format on

// Rows 21 to 99 off the tens say the unit first: " en" + " og" + " tyve" is " en og tyve".
constexpr TCell UnitBeforeTens(int T, int U)
{
    return Ones[U] + TCell(u" og") + Tens[T];
}

constexpr TUnitsTable Units = UnitsFromParts(Ones, Teens, Tens, UnitBeforeTens);
// Followed by more, a hundreds word takes " og": " et hundrede og".
constexpr THundredsTable HundredsFollowed = HundredsFollowedBy(Hundreds, u" og");
} // namespace

extern const TLanguageData DanishWords = {
    .LanguageIndex = Language::Danish,
    .ThousandSeparator = u'.',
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
