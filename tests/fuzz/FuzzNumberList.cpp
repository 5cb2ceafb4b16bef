// The list spellers on any text, any pair of user separators and any language or country: the
// numbers of a clipboard text on the Integers page, an earlier output spelled again in another
// language, and the amounts of a text on the Currency page. The output is checked against a
// reading made step by step: the text split into lines, each line scanned character by character,
// each number's placement tested and its echo grouped by the rules as written, and its words taken
// from a speller of its own. Well-formed text stays well-formed.
#include "FuzzSupport.h"
#include "ListSpeller.h"
#include "TestSpeller.h"

#include <memory>
#include <vector>

using namespace FuzzSupport;

namespace
{
// The shared test speller whose note shows whether a list said anything at all.
struct TFuzzSpeller : TTestSpeller
{
    TFuzzSpeller() { Note = UntouchedNote; }
};

enum class TList
{
    Numbers,
    Respelled,
    Amounts
};

// Lines as a string list splits them: at CR LF, CR or LF; a break at the end gives no empty line.
std::vector<std::u16string> SplitLines(std::u16string_view Text)
{
    std::vector<std::u16string> Lines;
    std::u16string Line;
    for (std::size_t I = 0; I < Text.size(); ++I)
    {
        if (Text[I] == u'\r' || Text[I] == u'\n')
        {
            if (Text[I] == u'\r' && I + 1 < Text.size() && Text[I + 1] == u'\n')
                ++I;
            Lines.push_back(Line);
            Line.clear();
        }
        else
            Line += Text[I];
    }
    if (!Line.empty())
        Lines.push_back(Line);
    return Lines;
}

// Each line read from left to right: with no number open both separators are skipped; a digit,
// the thousand separator, or the decimal separator where amounts are read, joins the open number;
// anything else closes it, as does the end of the line.
std::vector<std::u16string> ReferenceTokens(std::u16string_view Text, char16_t Thousand, char16_t Decimal,
                                            bool DecimalInNumbers)
{
    std::vector<std::u16string> Tokens;
    for (const std::u16string& Line : SplitLines(Text))
    {
        std::u16string Buffer;
        bool Open = false;
        for (const char16_t Ch : Line)
        {
            const bool Digit = Ch >= u'0' && Ch <= u'9';
            const bool NumberCharacter =
                (Ch == Decimal && !DecimalInNumbers) ? false : Digit || Ch == Thousand || Ch == Decimal;
            if (!Open && (Ch == Thousand || Ch == Decimal))
                continue;
            if (NumberCharacter)
            {
                Buffer += Ch;
                Open = true;
            }
            else if (Open)
            {
                Tokens.push_back(Buffer);
                Buffer.clear();
                Open = false;
            }
        }
        if (Open)
            Tokens.push_back(Buffer);
    }
    return Tokens;
}

// Position p (from 1) of a text of n characters takes a separator when n - p + 1 is a multiple of 4.
bool ReferencePlaced(std::u16string_view Token, char16_t Separator)
{
    const std::size_t N = Token.size();
    for (std::size_t P = 1; P <= N; ++P)
        if (Token[P - 1] == Separator && (N - P + 1) % 4 != 0)
            return false;
    return true;
}

// The separator before the last 3, 6, 9 and 12 characters when the text (a minus sign not
// counted) is longer than 3, 6, 9 and 12; none for a record without a separator.
std::u16string ReferenceGroup(std::u16string Text, char16_t Separator)
{
    if (Separator == 0)
        return Text;
    const std::size_t Counted = Text.size() - (!Text.empty() && Text[0] == u'-' ? 1 : 0);
    for (std::size_t Last = 12; Last >= 3; Last -= 3)
        if (Counted > Last)
            Text.insert(Text.size() - Last, 1, Separator);
    return Text;
}

std::u16string WordsLine(const UnicodeString& Words)
{
    return (Words.IsEmpty() ? std::u16string(u"(not converted)") : Words.Data()) + u"\r\n\r\n";
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    TFuzzInput Input(Data, Size);
    const auto List = static_cast<TList>(Input.Pick(0, 2));
    const int Record = Input.Pick(-1, List == TList::Amounts ? 99 : 22);
    const int Gender = Input.Pick(-1, 2);
    const bool DecimalInNumbers = List == TList::Amounts ? Input.Pick(0, 4) != 0 : Input.Pick(0, 4) == 0;
    const char16_t Thousand = Input.Separator();
    const char16_t Decimal = Input.Separator();
    const UnicodeString Text = Input.Text();

    // Speller under test, and a fresh speller in the same context for each number's words.
    TFuzzSpeller Speller, Reference;
    for (TFuzzSpeller* Each : {&Speller, &Reference})
    {
        if (List == TList::Amounts)
        {
            Each->Currency = std::make_unique<TCountryCurrency>(Record);
            Each->Translator = std::make_unique<TLanguageWords>(Each->Currency->LanguageIndex);
        }
        else
            Each->Translator = std::make_unique<TLanguageWords>(Record);
        Each->GenderIndex = Gender;
        Each->ThousandSeparator = Thousand;
        Each->DecimalSeparator = Decimal;
    }
    const char16_t LanguageThousand = Speller.Translator->ThousandSeparator;
    const char16_t LanguageDecimal = Speller.Translator->DecimalSeparator;

    UnicodeString Output;
    std::u16string Expected;
    const std::vector<std::u16string> Tokens =
        ReferenceTokens(Text.View(), Thousand, Decimal, List == TList::Numbers ? false : DecimalInNumbers);
    switch (List)
    {
    case TList::Numbers:
        Output = Speller.SpellNumberList(Text.View());
        for (const std::u16string& Token : Tokens)
        {
            if (!ReferencePlaced(Token, Thousand))
            {
                Expected += Token + u"\r\n(Misplaced Thousand separator)\r\n\r\n";
                continue;
            }
            Expected += ReferenceGroup(ReferenceClean(Token, Thousand, Decimal).Text, LanguageThousand) + u"\r\n";
            UnicodeString Number(Token);
            Expected += WordsLine(Reference.SpellNumber(Number));
        }
        FUZZ_REQUIRE(Speller.ThousandSeparator == Thousand && Speller.DecimalSeparator == Decimal);
        break;
    case TList::Respelled:
        // The earlier output is read in the pair given, the words in the current language's pair.
        Output = Speller.RespellNumberList(Text.View(), Thousand, Decimal, DecimalInNumbers);
        Reference.ThousandSeparator = LanguageThousand;
        Reference.DecimalSeparator = LanguageDecimal;
        for (const std::u16string& Token : Tokens)
        {
            const std::u16string Echo = ReferenceGroup(ReferenceClean(Token, Thousand, Decimal).Text, LanguageThousand);
            UnicodeString Number(Echo);
            Expected += Echo + u"\r\n" + WordsLine(Reference.SpellNumber(Number));
        }
        if (Tokens.empty())
            FUZZ_REQUIRE(Speller.ThousandSeparator == Thousand && Speller.DecimalSeparator == Decimal);
        else
            FUZZ_REQUIRE(Speller.ThousandSeparator == LanguageThousand && Speller.DecimalSeparator == LanguageDecimal);
        break;
    case TList::Amounts:
        Output = Speller.SpellAmountList(Text.View(), DecimalInNumbers);
        for (const std::u16string& Token : Tokens)
            Expected += WordsLine(Reference.SpellAmount(Token));
        FUZZ_REQUIRE(Speller.ThousandSeparator == Thousand && Speller.DecimalSeparator == Decimal);
        break;
    }
    FUZZ_REQUIRE(Output.Data() == Expected);
    if (Tokens.empty())
        FUZZ_REQUIRE(Speller.Note == UntouchedNote);
    if (IsWellFormed(Text.View()) && !IsSurrogate(Thousand) && !IsSurrogate(Decimal))
        FUZZ_REQUIRE(IsWellFormed(Output.View()));
    return 0;
}
