// Japanese (romaji) (language 14) and Japanese (kanji) (language 15), side by side.
// Blanks: every romaji word begins with one blank; kanji words have none and compound.
// Gender: column 0 only. Hundreds serves as HundredsFollowed too. OneScale is never read.
#include "WordData.h"
#include "WordRules.h"

namespace
{
// clang-format off
//                                   0     1        2       3        4        5       6         7         8         9
constexpr TCell RomajiDigits[10] = {u"", u" iti", u" ni", u" san", u" yon", u" go", u" roku", u" nana", u" hati", u" kyuu"};
constexpr TCell KanjiDigits[10]  = {u"", u"壱",   u"弐",  u"参",   u"四",   u"五",  u"六",    u"七",    u"八",    u"九"};

constexpr THundredsTable RomajiHundreds = {{
    /* 0 */ {u""},    {u" hyaku"},    {u" ni hyaku"}, {u" san byaku"}, {u" yon hyaku"},
    /* 5 */ {u" go hyaku"}, {u" roppyaku"}, {u" nana hyaku"}, {u" happyaku"}, {u" kyuu hyaku"},
}};
constexpr TScalesTable RomajiScales = {{u"", u" sen", u" man", u" oku", u" chou"}};
constexpr TScalesTable KanjiScales  = {{u"", u"千", u"万", u"億", u"兆"}};
// clang-format on

// 10 is the ten word; 11 to 19 the ten word then the digit; the tens 20 to 90 the digit then
// the ten word; 21 to 99 the tens word then the digit.
constexpr TUnitsTable JapaneseUnits(const TCell (&Digits)[10], const TCell& Ten)
{
    TUnitsTable Table;
    for (int N = 1; N < 100; ++N)
    {
        const int T = N / 10, U = N % 10;
        const TCell TensWord = T == 0 ? TCell() : (T == 1 ? Ten : Digits[T] + Ten);
        Table.Cells[N][0] = TensWord + Digits[U];
    }
    return Table;
}

// One hundred has no digit; 2 to 9 hundreds are the digit then the hundred word.
constexpr TCell KanjiHundred(int H)
{
    return H == 1 ? TCell(u"百") : KanjiDigits[H] + TCell(u"百");
}

constexpr TUnitsTable RomajiUnits = JapaneseUnits(RomajiDigits, u" zyuu");
constexpr TUnitsTable KanjiUnits = JapaneseUnits(KanjiDigits, u"拾");
constexpr THundredsTable KanjiHundreds = HundredsFromRule(KanjiHundred);
constexpr TOneScaleTable OneScale{};
} // namespace

extern const TLanguageData JapaneseRomajiWords = {
    .LanguageIndex = Language::JapaneseRomaji,
    .ThousandSeparator = u',',
    .DecimalSeparator = u'.',
    .ZeroWord = u"rei",
    .GroupWord = u"",
    .MinusWord = u"mainasu",
    .AndWord = u", ",
    .ThousandMillionFlag = false,
    .Units = &RomajiUnits,
    .Hundreds = &RomajiHundreds,
    .HundredsFollowed = &RomajiHundreds,
    .OneScale = &OneScale,
    .Scales = &RomajiScales,
};
extern const TLanguageData JapaneseKanjiWords = {
    .LanguageIndex = Language::JapaneseKanji,
    .ThousandSeparator = u',',
    .DecimalSeparator = u'.',
    .ZeroWord = u"〇",
    .GroupWord = u"",
    .MinusWord = u"マイナス",
    .AndWord = u"",
    .ThousandMillionFlag = false,
    .Units = &KanjiUnits,
    .Hundreds = &KanjiHundreds,
    .HundredsFollowed = &KanjiHundreds,
    .OneScale = &OneScale,
    .Scales = &KanjiScales,
};
