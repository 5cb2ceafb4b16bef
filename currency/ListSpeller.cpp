#include "ListSpeller.h"

#include "NumberText.h"

#include <string>
#include <utility>

namespace
{
constexpr std::u16string_view LineBreak = u"\r\n";

// Room for a number's three lines, so that a long list grows its output a few times only.
constexpr size_t TypicalEntry = 96;

// One line of the output, with its line break.
void AddLine(std::u16string& Output, std::u16string_view Line)
{
    Output += Line;
    Output += LineBreak;
}

// The words of a number and the empty line after them; words that came out empty are noted.
void AddWords(std::u16string& Output, const UnicodeString& Words)
{
    AddLine(Output, Words.IsEmpty() ? std::u16string_view(u"(not converted)") : Words.View());
    Output += LineBreak;
}
} // namespace

UnicodeString TListSpeller::RegroupDigits(UnicodeString& Text)
{
    CleanNumber(Text);
    const char16_t LanguageSeparator = Translator ? Translator->ThousandSeparator : 0;
    Text = GroupDigits(Text, LanguageSeparator);
    if (LanguageSeparator != ThousandSeparator)
        SetStatusNote(u" *** Note the differences between your input format and the output numbers.");
    else
        SetStatusNote(UnicodeString());
    return Text;
}

UnicodeString TListSpeller::SpellNumberList(std::u16string_view Text)
{
    const auto Tokens = NumberTokens(Text, ThousandSeparator, DecimalSeparator, false);
    std::u16string Output;
    Output.reserve(Tokens.size() * TypicalEntry);
    for (const std::u16string_view Token : Tokens)
    {
        if (!ThousandSeparatorsPlaced(Token, ThousandSeparator))
        {
            AddLine(Output, Token);
            AddLine(Output, u"(Misplaced Thousand separator)");
            Output += LineBreak;
            continue;
        }
        UnicodeString Echo(Token);
        AddLine(Output, RegroupDigits(Echo).View());
        UnicodeString Number(Token);
        SpellNumber(Number, ResultText);
        AddWords(Output, ResultText);
    }
    return UnicodeString(std::move(Output));
}

UnicodeString TListSpeller::RespellNumberList(std::u16string_view Text, char16_t OldThousand, char16_t OldDecimal,
                                              bool DecimalInNumbers)
{
    ThousandSeparator = OldThousand;
    DecimalSeparator = OldDecimal;
    const char16_t NewThousand = Translator ? Translator->ThousandSeparator : 0;
    const char16_t NewDecimal = Translator ? Translator->DecimalSeparator : 0;
    const auto Tokens = NumberTokens(Text, OldThousand, OldDecimal, DecimalInNumbers);
    std::u16string Output;
    Output.reserve(Tokens.size() * TypicalEntry);
    for (const std::u16string_view Token : Tokens)
    {
        // The echo is read in the old format, the words from the echo in the new one.
        ThousandSeparator = OldThousand;
        DecimalSeparator = OldDecimal;
        UnicodeString Number(Token);
        AddLine(Output, RegroupDigits(Number).View());
        ThousandSeparator = NewThousand;
        DecimalSeparator = NewDecimal;
        SpellNumber(Number, ResultText);
        AddWords(Output, ResultText);
    }
    return UnicodeString(std::move(Output));
}

UnicodeString TListSpeller::SpellAmountList(std::u16string_view Text, bool DecimalInNumbers)
{
    const auto Tokens = NumberTokens(Text, ThousandSeparator, DecimalSeparator, DecimalInNumbers);
    std::u16string Output;
    Output.reserve(Tokens.size() * TypicalEntry);
    for (const std::u16string_view Token : Tokens)
    {
        ResultText = SpellAmount(UnicodeString(Token));
        AddWords(Output, ResultText);
    }
    return UnicodeString(std::move(Output));
}
