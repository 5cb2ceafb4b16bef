// Chinese (language 1).
// No blanks: the words compound. Gender: column 0 only. The Chinese speller reads only the
// digits 1 to 9 (formal forms) and the scale characters; every other cell stays empty.
#include "WordData.h"

namespace
{
// clang-format off
constexpr TUnitsTable Units = {{
    /* 0 */ {u""}, {u"壹"}, {u"貳"}, {u"叄"}, {u"肆"}, {u"伍"}, {u"陸"}, {u"柒"}, {u"捌"}, {u"玖"},
}};
constexpr TScalesTable Scales = {{u"", u"仟", u"万", u"億", u"兆"}}; // 10^3, 10^4, 10^8, 10^12
// clang-format on
constexpr THundredsTable Hundreds{};
constexpr TOneScaleTable OneScale{};
} // namespace

extern const TLanguageData ChineseWords = {
    .LanguageIndex = Language::Chinese,
    .ThousandSeparator = u',',
    .DecimalSeparator = u'.',
    .ZeroWord = u"零",
    .GroupWord = u"",
    .MinusWord = u"負",
    .AndWord = u"",
    .ThousandMillionFlag = false,
    .Units = &Units,
    .Hundreds = &Hundreds,
    .HundredsFollowed = &Hundreds,
    .OneScale = &OneScale,
    .Scales = &Scales,
};
