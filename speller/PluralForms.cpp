// Czech and Russian scale words and currency nouns, each in its one, few and many form.
// The Russian forms carry the stress as the combining acute U+0301 after the stressed vowel.
#include "PluralForms.h"
#include "Conversions.h"
#include "NumberSpeller.h"

#include <array>
#include <string_view>

namespace
{
using TForms = std::array<std::u16string_view, 3>; // one, few, many
// The scale words are cells, as the speller writes them next to the table words.
using TScaleForms = std::array<TCell, 3>;

// clang-format off
constexpr TScaleForms CzechScales[5] = {
    {},
    {u" tisíc", u" tisíce", u" tisíc"},
    {u" milión", u" milióny", u" miliónů"},
    {u" miliarda", u" miliardy", u" miliard"},
    {u" bilion", u" biliony", u" bilionů"},
};
constexpr TScaleForms RussianScales[5] = {
    {},
    {u" ты\u0301сяча", u" ты\u0301сячи", u" ты\u0301сяч"},
    {u" миллио\u0301н", u" миллио\u0301на", u" миллио\u0301нов"},
    {u" миллиа\u0301рд", u" миллиа\u0301рда", u" миллиа\u0301рдов"},
    {u" триллио\u0301н", u" триллио\u0301на", u" триллио\u0301нов"},
};
constexpr TForms CzechKoruna = {u" koruna česká", u" koruny české", u" korun českých"};
constexpr TForms CzechHaler = {u" haléř", u" haléře", u" haléřů"};
constexpr TForms RussianRuble = {u" рубль", u" рубля\u0301", u" рубле\u0301й"};
constexpr TForms RussianKopek = {u" копейка", u" копейки", u" копеек"};
// clang-format on

template <typename TForm> const TForm& FormOf(const std::array<TForm, 3>& Forms, std::int64_t N)
{
    return Forms[static_cast<size_t>(PluralCategory(N))];
}

const TCell& ScaleForm(const TScaleForms (&Table)[5], int K, int Count)
{
    static constexpr TCell NoWord;
    return K < 1 || K > 4 ? NoWord : FormOf(Table[K], Count);
}

// Below 2 (one, zero, every negative count) a noun takes its one form.
std::u16string_view NounForm(const TForms& Forms, std::int64_t Count)
{
    return Count < 2 ? Forms[0] : FormOf(Forms, Count);
}

// The count of a noun arrives as text; text that is not a whole number counts as 0.
std::int64_t CountOf(const UnicodeString& Count)
{
    return StrToInt64Def(Count.View(), 0);
}
} // namespace

TPluralCategory PluralCategory(std::int64_t N)
{
    const std::int64_t R10 = N % 10, R100 = N % 100;
    const bool Teen = R100 >= 10 && R100 <= 19;
    if (R10 == 1 && !Teen)
        return TPluralCategory::One;
    if (R10 >= 2 && R10 <= 4 && !Teen)
        return TPluralCategory::Few;
    return TPluralCategory::Many;
}

const TCell& CzechScaleCell(int K, int Count)
{
    return ScaleForm(CzechScales, K, Count);
}

const TCell& RussianScaleCell(int K, int Count)
{
    return ScaleForm(RussianScales, K, Count);
}

UnicodeString TNumberSpeller::CzechScaleWord(int K, int Count) const
{
    return UnicodeString(CzechScaleCell(K, Count).View());
}

UnicodeString TNumberSpeller::RussianScaleWord(int K, int Count) const
{
    return UnicodeString(RussianScaleCell(K, Count).View());
}

std::u16string_view CzechKorunaForm(std::int64_t Count)
{
    return NounForm(CzechKoruna, Count);
}

std::u16string_view CzechHalerForm(std::int64_t Count)
{
    // No haléř at all reads as the few form.
    return Count == 0 ? CzechHaler[1] : NounForm(CzechHaler, Count);
}

std::u16string_view RussianRubleForm(std::int64_t Count)
{
    return NounForm(RussianRuble, Count);
}

std::u16string_view RussianKopekForm(std::int64_t Count)
{
    return NounForm(RussianKopek, Count);
}

UnicodeString TNumberSpeller::CzechKorunaWord(const UnicodeString& Count) const
{
    return UnicodeString(CzechKorunaForm(CountOf(Count)));
}

UnicodeString TNumberSpeller::CzechHalerWord(const UnicodeString& Count) const
{
    return UnicodeString(CzechHalerForm(CountOf(Count)));
}

UnicodeString TNumberSpeller::RussianRubleWord(const UnicodeString& Count) const
{
    return UnicodeString(RussianRubleForm(CountOf(Count)));
}

UnicodeString TNumberSpeller::RussianKopekWord(const UnicodeString& Count) const
{
    return UnicodeString(RussianKopekForm(CountOf(Count)));
}
