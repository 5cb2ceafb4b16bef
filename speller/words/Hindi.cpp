// Hindi (language 11).
// Blanks: every word begins with one blank. Gender: column 0 only; every gender reads it.
// The dotted letter (rows 38, 48, 67, 68) is U+0921 followed by the combining nukta U+093C,
// written as an escape so that no editor composes it. OneScale and Scales are never read:
// the Hindi speller has scale words of its own.
#include "WordData.h"
#include "WordRules.h"

namespace
{
// clang-format off
constexpr TUnitsTable Units = {{
    /*  0 */ {u""}, {u" एक"}, {u" दो"}, {u" तीन"}, {u" चार"}, {u" पांच"}, {u" छः"}, {u" सात"}, {u" आठ"}, {u" नौ"},
    /* 10 */ {u" दस"}, {u" ग्यारह"}, {u" बारह"}, {u" तेरह"}, {u" चौदह"}, {u" पंद्रह"}, {u" सोलह"}, {u" सत्रह"}, {u" अट्ठारह"}, {u" उन्निस"},
    /* 20 */ {u" बीस"}, {u" इक्कीस"}, {u" बाईस"}, {u" तेईस"}, {u" चौबीस"}, {u" पच्चीस"}, {u" छब्बीस"}, {u" सत्ताईस"}, {u" अट्ठाईस"}, {u" उनतीस"},
    /* 30 */ {u" तीस"}, {u" इकतीस"}, {u" बत्तीस"}, {u" तैंतीस"}, {u" चौंतीस"}, {u" पैंतीस"}, {u" छ्त्तीस"}, {u" सैंतीस"}, {u" अड\u093Cतीस"}, {u" उनतालीस"},
    /* 40 */ {u" चालीस"}, {u" इकतालीस"}, {u" बयालीस"}, {u" तैंतालीस"}, {u" चौंतालीस"}, {u" पैंतालीस"}, {u" छियालीस"}, {u" सैंतालीस"}, {u" अड\u093Cतालीस"}, {u" उनचास"},
    /* 50 */ {u" पचास"}, {u" इक्याबन"}, {u" बावन"}, {u" तिरेपन"}, {u" चौबन"}, {u" पचपन"}, {u" छप्पन"}, {u" सत्तावन"}, {u" अट्ठावन"}, {u" उनसठ"},
    /* 60 */ {u" साठ"}, {u" इकसठ"}, {u" बासठ"}, {u" तिरसठ"}, {u" चौंसठ"}, {u" पैंसठ"}, {u" छियासठ"}, {u" सड\u093Cसठ"}, {u" अड\u093Cसठ"}, {u" उनहत्तर"},
    /* 70 */ {u" सत्तर"}, {u" इकहत्तर"}, {u" बहत्तर"}, {u" तिहत्तर"}, {u" चौहत्तर"}, {u" पचहत्तर"}, {u" छिहत्तर"}, {u" सतहत्तर"}, {u" अठहत्तर"}, {u" उनासी"},
    /* 80 */ {u" अस्सी"}, {u" इक्यासी"}, {u" बयासी"}, {u" तिरासी"}, {u" चौरासी"}, {u" पचासी"}, {u" छियासी"}, {u" सतासी"}, {u" अठासी"}, {u" नवासी"},
    /* 90 */ {u" नब्बे"}, {u" इक्यानबे"}, {u" बानवे"}, {u" तिरानवे"}, {u" चौरानवे"}, {u" पचानवे"}, {u" छियानवे"}, {u" सत्तानवे"}, {u" अट्ठानवे"}, {u" निन्यानवे"},
}};
// clang-format on

// Row d is the word for d, then " सौ"; exact hundreds say one hundred without the one.
constexpr TCell DigitThenSau(int D)
{
    return Units.Cells[D][0] + TCell(u" सौ");
}

constexpr THundredsTable HundredsFollowed = HundredsFromRule(DigitThenSau);
constexpr THundredsTable Hundreds = WithCell(HundredsFollowed, 1, 0, u" सौ");
constexpr TOneScaleTable OneScale{};
constexpr TScalesTable Scales{};
} // namespace

extern const TLanguageData HindiWords = {
    .LanguageIndex = Language::Hindi,
    .ThousandSeparator = u',',
    .DecimalSeparator = u'.',
    .ZeroWord = u"\u0936\u0941\u0928\u094D\u092F",
    .GroupWord = u"",
    .MinusWord = u"घटाना",
    .AndWord = u", ",
    .ThousandMillionFlag = true,
    .Units = &Units,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &HundredsFollowed,
    .OneScale = &OneScale,
    .Scales = &Scales,
};
