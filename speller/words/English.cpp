// English (GB) (language 5) and English (US) (language 6).
// Blanks: every word begins with one blank. Gender: column 0 only; every gender reads it.
// The two differ only in Units rows 21 to 99 off the tens (blank against hyphen) and in
// HundredsFollowed (" one hundred and" against the plain Hundreds words).
#include "WordData.h"
#include "WordRules.h"

namespace
{
// clang-format off
constexpr TCell Ones[10] = {
    u"", u" one", u" two", u" three", u" four", u" five", u" six", u" seven", u" eight", u" nine"};
constexpr TCell Teens[10] = {
    u" ten", u" eleven", u" twelve", u" thirteen", u" fourteen", u" fifteen", u" sixteen", u" seventeen",
    u" eighteen", u" nineteen"};
constexpr TCell Tens[10] = {
    u"", u"", u" twenty", u" thirty", u" forty", u" fifty", u" sixty", u" seventy", u" eighty", u" ninety"};

constexpr THundredsTable Hundreds = {{
    /* 0 */ {u""},              {u" one hundred"},   {u" two hundred"},   {u" three hundred"}, {u" four hundred"},
    /* 5 */ {u" five hundred"}, {u" six hundred"},   {u" seven hundred"}, {u" eight hundred"}, {u" nine hundred"},
}};
constexpr TOneScaleTable OneScale = {{
    {u" one"}, {u" one thousand"}, {u" one million"}, {u" one billion"}, {u" one trillion"},
}};
constexpr TScalesTable Scales = {{u"", u" thousand", u" million", u" billion", u" trillion"}};
// clang-format on

// Rows 21 to 99 off the tens: the tens word, then the unit word. GB keeps the unit's own
// blank (" twenty one"); US puts a hyphen in its place (" twenty-one").
constexpr TCell GBTensThenUnit(int T, int U)
{
    return Tens[T] + Ones[U];
}
constexpr TCell USTensThenUnit(int T, int U)
{
    return Tens[T] + TCell(u"-") + Ones[U].WithoutFirst();
}

constexpr TUnitsTable GBUnits = UnitsFromParts(Ones, Teens, Tens, GBTensThenUnit);
constexpr TUnitsTable USUnits = UnitsFromParts(Ones, Teens, Tens, USTensThenUnit);
// GB hundreds followed by more take " and": " one hundred and"; US ones read the Hundreds words.
constexpr THundredsTable GBHundredsFollowed = HundredsFollowedBy(Hundreds, u" and");
} // namespace

extern const TLanguageData EnglishGBWords = {
    .LanguageIndex = Language::EnglishGB,
    .ThousandSeparator = u',',
    .DecimalSeparator = u'.',
    .ZeroWord = u"zero",
    .GroupWord = u",",
    .MinusWord = u"minus",
    .AndWord = u" and ",
    .ThousandMillionFlag = false,
    .Units = &GBUnits,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &GBHundredsFollowed,
    .OneScale = &OneScale,
    .Scales = &Scales,
};
extern const TLanguageData EnglishUSWords = {
    .LanguageIndex = Language::EnglishUS,
    .ThousandSeparator = u',',
    .DecimalSeparator = u'.',
    .ZeroWord = u"zero",
    .GroupWord = u",",
    .MinusWord = u"minus",
    .AndWord = u" and ",
    .ThousandMillionFlag = false,
    .Units = &USUnits,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &Hundreds,
    .OneScale = &OneScale,
    .Scales = &Scales,
};
