// Italian (language 13).
// Blanks: every word begins with one blank, none ends with one. Gender: column 0 in every word; the
// masculine and neuter columns only for one (Units 1, 21, 31 ... 91, OneScale row 0); an empty
// cell reads the column before it. Hundreds serves as HundredsFollowed too.
// "diece", "diciasette", "dicianove", "due cento" and "billón" are spelled so on purpose.
#include "WordData.h"
#include "WordRules.h"

namespace
{
// clang-format off
constexpr TCell Ones[10][3] = {
    /* 0 */ {u""},
    /* 1 */ {u" una", u" un", u" uno"},
    /* 2 */ {u" due"},
    /* 3 */ {u" tre"},
    /* 4 */ {u" quattro"},
    /* 5 */ {u" cinque"},
    /* 6 */ {u" sei"},
    /* 7 */ {u" sette"},
    /* 8 */ {u" otto"},
    /* 9 */ {u" nove"},
};
constexpr TCell Teens[10] = {
    u" diece", u" undici", u" dodici", u" tredici", u" quattordici", u" quindici", u" sedici", u" diciasette",
    u" diciotto", u" dicianove"};
constexpr TCell Tens[10] = {
    u"", u"", u" venti", u" trenta", u" quaranta", u" cinquanta", u" sessanta", u" settanta", u" ottanta", u" novanta"};

constexpr THundredsTable Hundreds = {{
    /* 0 */ {u""},             {u" cento"},    {u" due cento"},  {u" trecento"},  {u" quattrocento"},
    /* 5 */ {u" cinquecento"}, {u" seicento"}, {u" settecento"}, {u" ottocento"}, {u" novecento"},
}};
constexpr TOneScaleTable OneScale = {{
    /* 0 */ {u" una", u" un", u" uno"},
    /* 1 */ {u" mille"},
    /* 2 */ {u" un milione"},
    /* 3 */ {u" un miliardo"},
    /* 4 */ {u" un billón"},
}};
constexpr TScalesTable Scales = {{u"", u" mila", u" milioni", u" miliardi", u" billoni"}};
// clang-format on

constexpr bool BeginsWithVowel(const TCell& Word)
{
    const char16_t First = Word.Text[0];
    return First == u'a' || First == u'e' || First == u'i' || First == u'o' || First == u'u';
}

// 21 to 99 off the tens: the tens word and the unit word as one word ("ventidue"); before a unit
// that begins with a vowel the tens drop their last letter ("ventuno", "trentotto"). The one has a
// word in every gender, the other units in column 0 only.
constexpr TCell TensAndUnitTogether(int T, int U, int G)
{
    const TCell Unit = Ones[U][G].WithoutFirst();
    return (BeginsWithVowel(Unit) ? Tens[T].WithoutLast() : Tens[T]) + Unit;
}

constexpr TUnitsTable Units = UnitsFromParts(Ones, Teens, Tens, TensAndUnitTogether);
} // namespace

extern const TLanguageData ItalianWords = {
    .LanguageIndex = Language::Italian,
    .ThousandSeparator = u'.',
    .DecimalSeparator = u',',
    .ZeroWord = u"zero",
    .GroupWord = u"",
    .MinusWord = u"meno ",
    .AndWord = u" e ",
    .ThousandMillionFlag = false,
    .Units = &Units,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &Hundreds,
    .OneScale = &OneScale,
    .Scales = &Scales,
};
