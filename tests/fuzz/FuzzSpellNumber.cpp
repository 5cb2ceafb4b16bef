// SpellNumber on any text, in every language and gender (and the empty record of a language list
// without a selection), with any pair of user separators. It cleans as CleanNumber does; unread
// text and magnitudes from 10^15 give their notes; every other value is spelled from the value
// alone, within the cells: no NUL, bounded length, well-formed UTF-16, the minus word in front of
// the words of the magnitude, and the gender ignored where the language has none.
#include "FuzzSupport.h"
#include "TestSpeller.h"

#include <memory>

using namespace FuzzSupport;

namespace
{
constexpr std::int64_t SpellLimit = 1'000'000'000'000'000;
// Five groups of three cells, a minus word and Russian's extra "one" stay far below this.
constexpr int LongestWords = 1024;

bool SpelledByGroupsOfThree(int Language)
{
    return Language != Language::Chinese && Language != Language::Hindi && Language != Language::JapaneseRomaji &&
           Language != Language::JapaneseKanji;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    TFuzzInput Input(Data, Size);
    const int Language = Input.Pick(-1, 23);
    const int Gender = Input.Pick(-1, 2);
    const char16_t Thousand = Input.Separator();
    const char16_t Decimal = Input.Separator();
    TTestSpeller Speller(Language, Gender, Thousand, Decimal);
    Speller.Note = UntouchedNote;
    UnicodeString Text = Input.Text();
    const UnicodeString Before = Text;

    const UnicodeString Words = Speller.SpellNumber(Text);

    const TCleaned Cleaned = ReferenceClean(Before.View(), Thousand, Decimal);
    FUZZ_REQUIRE(Text.Data() == Cleaned.Text);
    FUZZ_REQUIRE(Speller.Note == (Cleaned.Noted ? CheckSeparatorNote : UntouchedNote));

    const TReferenceReading Reading = ReferenceReading(Cleaned.Text);
    if (!Reading.Complete)
    {
        const std::size_t From = Cleaned.Text.find(Cleaned.Text[Reading.Stop]);
        FUZZ_REQUIRE(Words.Data() == u"(\"" + Cleaned.Text.substr(From) + u"\" is not a valid number)\r\n");
        if (IsWellFormed(Before.View()) && !IsSurrogate(Thousand) && !IsSurrogate(Decimal))
            FUZZ_REQUIRE(IsWellFormed(Words.View()));
        return 0;
    }
    const std::int64_t Value = Reading.Truncated;
    if (Value >= SpellLimit || Value <= -SpellLimit)
    {
        FUZZ_REQUIRE(Words == UnicodeString(u"(out of range)"));
        return 0;
    }
    const TLanguageWords& Record = *Speller.Translator;
    if (Value == 0)
    {
        FUZZ_REQUIRE(Words.Data() == Record.ZeroWord);
        return 0;
    }

    // The words depend on the value alone, however it was written.
    TTestSpeller Plain(Language, Gender);
    FUZZ_REQUIRE(Plain.Spell(DecimalText(Value)) == Words);

    const bool ValidLanguage = Language >= 0 && Language <= 22;
    FUZZ_REQUIRE(Words.Length() <= LongestWords);
    FUZZ_REQUIRE(Words.Data().find(u'\0') == std::u16string::npos);
    FUZZ_REQUIRE(IsWellFormed(Words.View()));
    FUZZ_REQUIRE(!ValidLanguage || !Words.IsEmpty());
    if (SpelledByGroupsOfThree(Language))
    {
        FUZZ_REQUIRE(Words.IsEmpty() || Words[1] > u' ');
        FUZZ_REQUIRE(Words.Pos(u"  ") == 0);
    }
    else
    {
        // These languages have no gender.
        TTestSpeller Feminine(Language, Gender::Feminine);
        FUZZ_REQUIRE(Feminine.Spell(DecimalText(Value)) == Words);
    }

    if (Value < 0)
    {
        const UnicodeString Magnitude = Plain.Spell(DecimalText(-Value));
        const std::u16string& Minus = Record.MinusWord;
        FUZZ_REQUIRE(Words.Data() == Minus + Magnitude.Data() || Words.Data() == Minus + u" " + Magnitude.Data());
    }
    return 0;
}
