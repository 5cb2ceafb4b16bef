// Russian (language 19).
// Blanks: every word begins with one blank. Stress: the combining acute U+0301 after the
// stressed vowel, written as an escape so that no editor composes or drops it; words without
// it (" три", " сто") carry none. Gender: one and two, and every compound ending in them, fill
// all three columns; the other Units rows and Hundreds fill column 0 only. Hundreds serves as
// HundredsFollowed too. Scales is never read: the scale words after a count come from the
// plural forms.
#include "WordData.h"
#include "WordRules.h"

namespace
{
// clang-format off
constexpr TCell Ones[10][3] = {
    /* 0 */ {u""},
    /* 1 */ {u" одна\u0301", u" оди\u0301н", u" одно\u0301"},
    /* 2 */ {u" две", u" два", u" два"},
    /* 3 */ {u" три"},
    /* 4 */ {u" четыре"},
    /* 5 */ {u" пять"},
    /* 6 */ {u" шесть"},
    /* 7 */ {u" семь"},
    /* 8 */ {u" во\u0301семь"},
    /* 9 */ {u" де\u0301вять"},
};
constexpr TCell Teens[10] = {
    u" де\u0301сять", u" оди\u0301ннадцать", u" двена\u0301дцать", u" трина\u0301дцать", u" четы\u0301рнадцать",
    u" пятна\u0301дцать", u" шестна\u0301дцать", u" семна\u0301дцать", u" восемна\u0301дцать",
    u" девятна\u0301дцать"};
constexpr TCell Tens[10] = {
    u"", u"", u" двадцать", u" три\u0301дцать", u" со\u0301рок", u" пятьдеся\u0301т", u" шестьдеся\u0301т",
    u" се\u0301мьдесят", u" во\u0301семьдесят", u" девяно\u0301сто"};

constexpr THundredsTable Hundreds = {{
    /* 0 */ {u""},
    /* 1 */ {u" сто"},
    /* 2 */ {u" две\u0301сти"},
    /* 3 */ {u" три\u0301ста"},
    /* 4 */ {u" четы\u0301реста"},
    /* 5 */ {u" пятьсо\u0301т"},
    /* 6 */ {u" шестьсо\u0301т"},
    /* 7 */ {u" семьсо\u0301т"},
    /* 8 */ {u" восемьсо\u0301т"},
    /* 9 */ {u" девятьсо\u0301т"},
}};
// Million and up are read in the masculine column whatever the gender; the 10^12 word sits in
// column 0 so that the masculine reads it by the fallback. Columns 0 and 2 of rows 2 and 3 are
// never read.
constexpr TOneScaleTable OneScale = {{
    /* 0 */ {u" одна\u0301", u" оди\u0301н", u" одно\u0301"},
    /* 1 */ {u" ты\u0301сяча"},
    /* 2 */ {u"", u" оди\u0301н миллио\u0301н"},
    /* 3 */ {u"", u" оди\u0301н миллиа\u0301рд"},
    /* 4 */ {u" триллио\u0301н"},
}};
// clang-format on

// Inside a compound twenty and four take a stress that their own rows lack.
constexpr TCell CompoundTwenty = u" два\u0301дцать";
constexpr TCell CompoundFour = u" четы\u0301ре";

// 21 to 99 off the tens: the tens word, then the unit word of the same column with its own blank.
// Only the units one and two have gendered columns, so only their compounds do.
constexpr TCell TensThenUnit(int T, int U, int G)
{
    return (T == 2 ? CompoundTwenty : Tens[T]) + (U == 4 ? CompoundFour : Ones[U][G]);
}

constexpr TUnitsTable Units = UnitsFromParts(Ones, Teens, Tens, TensThenUnit);
constexpr TScalesTable Scales{};
} // namespace

extern const TLanguageData RussianWords = {
    .LanguageIndex = Language::Russian,
    .ThousandSeparator = u' ',
    .DecimalSeparator = u',',
    .ZeroWord = u"ноль",
    .GroupWord = u"",
    .MinusWord = u"Минус",
    .AndWord = u" и ",
    .ThousandMillionFlag = false,
    .Units = &Units,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &Hundreds,
    .OneScale = &OneScale,
    .Scales = &Scales,
};
