/*
 * Helpers for numbers typed as text: checking where thousand separators stand, putting them into a
 * digit string, and cutting a text into runs of number characters. The tokens are views into the
 * given text, so that text must outlive them.
 */
#include "NumberText.h"

// True when each Separator has 3, 7, 11, ... characters after it, as in "1,234"; a text without
// one passes.
bool ThousandSeparatorsPlaced(std::u16string_view Text, char16_t Separator)
{
    const size_t Length = Text.size();
    for (size_t Index = 0; Index < Length; ++Index)
        if (Text[Index] == Separator && (Length - Index) % 4 != 0)
            return false;
    return true;
}

UnicodeString GroupDigits(const UnicodeString& Number, char16_t Separator)
{
    if (Separator == 0)
        return Number;
    const std::u16string_view Text = Number.View();
    const size_t Sign = !Text.empty() && Text.front() == u'-' ? 1 : 0;
    const size_t Counted = Text.size() - Sign;
    constexpr size_t MostSeparators = 4;
    size_t Separators = 0;
    // At most four separators, one per full group of three beyond the first: "-1234567" counts 7
    // digits, 7 > 3 and 7 > 6 give two, so "-1,234,567".
    while (Separators < MostSeparators && Counted > 3 * (Separators + 1))
        ++Separators;

    std::u16string Echo;
    Echo.reserve(Text.size() + Separators);
    // The characters before the first separator, then one group of three after each separator.
    size_t Next = Text.size() - 3 * Separators;
    Echo.append(Text.substr(0, Next));
    for (size_t Group = 0; Group < Separators; ++Group, Next += 3)
    {
        Echo += Separator;
        Echo.append(Text.substr(Next, 3));
    }
    return UnicodeString(std::move(Echo));
}

bool IsNumberCharacter(char16_t Ch, char16_t Thousand, char16_t Decimal, bool DecimalInNumbers)
{
    // Tested first, so a Decimal equal to Thousand is still refused when decimals are not wanted.
    if (Ch == Decimal && !DecimalInNumbers)
        return false;
    return (Ch >= u'0' && Ch <= u'9') || Ch == Thousand || Ch == Decimal;
}

std::vector<std::u16string_view> NumberTokens(std::u16string_view Text, char16_t Thousand, char16_t Decimal,
                                              bool DecimalInNumbers)
{
    std::vector<std::u16string_view> Tokens;
    size_t Start = 0;
    bool Open = false;
    for (size_t Index = 0; Index < Text.size(); ++Index)
    {
        const char16_t Ch = Text[Index];
        // A line break ends a line whatever the separators are.
        const bool LineEnd = Ch == u'\r' || Ch == u'\n';
        // Separators before a number start no token; once a token is open they stay in it, a
        // trailing one included.
        if (!Open && !LineEnd && (Ch == Thousand || Ch == Decimal))
            continue;
        if (!LineEnd && IsNumberCharacter(Ch, Thousand, Decimal, DecimalInNumbers))
        {
            if (!Open)
                Start = Index;
            Open = true;
        }
        else if (Open)
        {
            Tokens.push_back(Text.substr(Start, Index - Start));
            Open = false;
        }
    }
    if (Open)
        Tokens.push_back(Text.substr(Start));
    return Tokens;
}
