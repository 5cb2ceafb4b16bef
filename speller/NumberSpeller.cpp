#include "NumberSpeller.h"

#include "Conversions.h"
#include "PluralForms.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace
{
constexpr std::int64_t SpellLimit = 1'000'000'000'000'000; // 10^15
constexpr size_t MostDigits = 18;                          // read exactly in 64 bits

// Words of the speller's own are cells too, so that they are written like the table words.
constexpr TCell NoWord;
constexpr TCell RussianOneFeminine = u" одна\u0301";
constexpr TCell SerbianThousandFew = u" хиљаде", SerbianThousandMany = u" хиљада";
constexpr TCell SerbianBillionFew = u" милијарде", SerbianBillionMany = u" милијарди";

bool IsOutOfRange(std::int64_t Value)
{
    return Value >= SpellLimit || Value <= -SpellLimit; // INT64_MIN stands for any overflow
}

// The magnitude of any value, the most negative one included.
std::uint64_t Magnitude(std::int64_t Value)
{
    const auto Bits = static_cast<std::uint64_t>(Value);
    return Value < 0 ? 0 - Bits : Bits;
}

// Copies a word of two or more characters. Kept out of line so that the copy is the C library's,
// which is quicker on short words than the string instruction the compiler would put in its place.
[[gnu::noinline]] char16_t* CopyWord(char16_t* To, std::u16string_view Word)
{
    std::memcpy(To, Word.data(), Word.size() * sizeof(char16_t));
    return To + Word.size();
}

// The words of one call, written into room known to be large enough and then made into a string
// at their exact length. Each speller works out the most its words can take from the record's own
// lengths: the room is the caller's stack buffer when that is enough, else the heap. A write beyond
// the room is refused in every build.
class TWordWriter
{
public:
    static constexpr size_t LocalRoom = 1024;
    using TLocal = std::array<char16_t, LocalRoom>;

    TWordWriter(TLocal& Local, size_t Most)
    {
        if (Most > Local.size())
        {
            FHeap.resize(Most);
            FBegin = FHeap.data();
            FEnd = FBegin + Most;
        }
        else
        {
            FBegin = Local.data();
            FEnd = FBegin + Local.size();
        }
        FAt = FBegin;
    }

    // Appends Word as it stands.
    void Put(std::u16string_view Word)
    {
        // An empty word may have no characters to point at, which a block copy must not be given.
        if (Word.empty())
            return;
        if (Word.size() == 1)
            return Put(Word.front());
        if (Word.size() > static_cast<size_t>(FEnd - FAt))
            throw std::length_error("number words longer than their room");
        FAt = CopyWord(FAt, Word);
    }
    // A single character (Chinese digits, signs and zeros) is stored, not copied as a block.
    void Put(char16_t Ch)
    {
        if (FAt == FEnd)
            throw std::length_error("number words longer than their room");
        *FAt++ = Ch;
    }
    // Appends Word joined as the general speller joins (JoinedAfter): no blank at the start of the
    // words and no two blanks side by side.
    void Join(std::u16string_view Word)
    {
        Word = JoinedAfter(Word, FAt == FBegin || FAt[-1] == u' ');
        Put(Word);
    }
    void Join(const TCell& Word) { Join(Word.View()); }

    std::u16string_view View() const { return {FBegin, static_cast<size_t>(FAt - FBegin)}; }
    void Erase(size_t At)
    {
        if (At < View().size())
            FAt = std::copy(FBegin + At + 1, FAt, FBegin + At);
    }
    void PopBack()
    {
        if (FAt != FBegin)
            --FAt;
    }

private:
    std::u16string FHeap;
    char16_t* FBegin;
    char16_t* FEnd;
    char16_t* FAt;
};
} // namespace

bool TNumberSpeller::CleanAndRead(UnicodeString& Text, std::int64_t& Whole)
{
    Whole = 0;
    std::u16string& S = Text.Data();
    // The cleaned text is found by its bounds first and then moved to the front in one pass
    // that drops the thousand separators.
    const std::u16string_view Kept = Trimmed(S);
    size_t First = static_cast<size_t>(Kept.data() - S.data()), Last = First + Kept.size();
    if (First < Last && (S[First] == DecimalSeparator || S[First] == ThousandSeparator))
        ++First;
    // A lone separator leaves nothing to test at the end: it cleans to the empty text.
    if (First < Last && (S[Last - 1] == ThousandSeparator || S[Last - 1] == DecimalSeparator))
        --Last;
    // The same pass reads a text of digits alone, as typed numbers and generated lists mostly
    // are; anything else is left to the full reading below.
    const char16_t Separator = ThousandSeparator; // a copy: the text's units could alias the member
    size_t Size = 0;
    bool DigitsOnly = true;
    std::uint64_t Digits = 0; // unsigned: junk and long texts may wrap it, harmlessly
    for (size_t I = First; I < Last; ++I)
    {
        const char16_t Ch = S[I];
        if (Ch == Separator)
            continue;
        S[Size++] = Ch;
        const unsigned Digit = Ch - unsigned{u'0'}; // wraps around below '0'
        DigitsOnly = DigitsOnly && Digit <= 9;
        Digits = Digits * 10 + Digit; // the value while DigitsOnly, for up to 18 digits
    }
    S.resize(Size);
    // The full reading finds the same value in such a text, and no disagreement to note.
    if (DigitsOnly && Size > 0 && Size <= MostDigits)
    {
        Whole = static_cast<std::int64_t>(Digits);
        return true;
    }

    const TNumberReading Reading = ReadNumber(S);
    if (Reading.Stop < S.size())
    {
        S.erase(0, Reading.Stop);
        S.insert(S.begin(), u'"');
        S.push_back(u'"');
        return false;
    }
    Whole = TruncToInt64(Reading.Value);
    if (!Reading.Plain && Whole != StrToInt64Def(S, 0))
        SetStatusNote(u"*** Check your \"Thousand separator\"");
    return true;
}

UnicodeString& TNumberSpeller::CleanNumber(UnicodeString& Text)
{
    std::int64_t Whole;
    CleanAndRead(Text, Whole);
    return Text;
}

UnicodeString TNumberSpeller::SpellNumber(UnicodeString& Text)
{
    UnicodeString Words;
    SpellNumber(Text, Words);
    return Words;
}

void TNumberSpeller::SpellNumber(UnicodeString& Text, UnicodeString& Words)
{
    Words.Data().clear();
    AppendNumberWords(Text, Words.Data());
}

void TNumberSpeller::AppendNumberWords(UnicodeString& Text, std::u16string& Out)
{
    std::int64_t Whole;
    // Unreadable text comes back as its unread rest in quotes; read again, it stops at the
    // opening quote, so the note quotes the whole cleaned text.
    if (!CleanAndRead(Text, Whole))
    {
        Out += u"(\"";
        Out += Text.View();
        Out += u"\" is not a valid number)\r\n";
        return;
    }
    if (IsOutOfRange(Whole))
    {
        Out += u"(out of range)";
        return;
    }
    if (!Translator)
        return;
    if (Whole == 0)
    {
        Out += Translator->ZeroWord;
        return;
    }
    switch (LanguageIndex())
    {
    case Language::Chinese:
    case Language::JapaneseRomaji:
    case Language::JapaneseKanji:
        AppendChineseJapanese(Whole, Out);
        break;
    case Language::Hindi:
        AppendHindi(Whole, Out);
        break;
    default:
        AppendGeneralWords(Whole, Out);
        break;
    }
}

void TNumberSpeller::AppendGeneralWords(std::int64_t Value, std::u16string& Out) const
{
    const TLanguageWords& Words = *Translator;
    const int Language = Words.LanguageIndex;
    // The groups of three digits, lowest first: Groups[K] counts 1000^K.
    constexpr std::uint64_t Powers[5] = {1, 1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000};
    const std::uint64_t V = Magnitude(Value);
    int Groups[5];
    for (size_t K = 0; K < 5; ++K)
        Groups[K] = static_cast<int>(V / Powers[K] % 1000);

    // The units group is in the chosen gender, every higher one masculine but the Russian
    // thousands, which are feminine (две тысячи).
    const TGroupWords& UnitsGroup = Words.GroupWords(GenderIndex);
    const TGroupWords& Masculine = Words.GroupWords(Gender::Masculine);
    const TGroupWords& Thousands = Language == Language::Russian ? Words.GroupWords(Gender::Feminine) : Masculine;

    // For each group its words and at most two more words: a scale word, or a Russian thousand's
    // two (одна тысяча), or the "one" and the million word after a thousand millions.
    const size_t GroupRoom =
        std::max({UnitsGroup.Longest(), Masculine.Longest(), Thousands.Longest()}) + 2 * LongestWord;
    TWordWriter::TLocal Local;
    TWordWriter Text(Local, Words.MinusWord.size() + std::size(Groups) * GroupRoom);
    if (Value < 0)
        Text.Put(Words.MinusWord);

    // Zero groups write nothing, so every group from the highest down is visited; "what
    // follows" a group is then a test of the groups below it.
    bool ThousandMillions = false;
    for (int K = 4; K >= 0; --K)
    {
        const int W = Groups[K];
        if (W == 0)
            continue;
        if (K == 3)
            ThousandMillions = Words.ThousandMillionFlag && Groups[2] != 0; // a millions group follows
        if (W == 1)
        {
            switch (K)
            {
            case 0:
                Text.Join(OneScaleCell(0));
                break;
            case 1:
                // Russian: a bare thousand only when nothing follows it.
                if (Language == Language::Russian && Groups[0] != 0)
                    Text.Join(RussianOneFeminine);
                Text.Join(OneScaleCell(1));
                break;
            case 2:
                // After a thousand millions: "one" and the plural million word (mil un millones).
                if (ThousandMillions)
                {
                    Text.Join(Masculine[1]);
                    Text.Join(ScaleCell(2, 0));
                }
                else
                    Text.Join(OneScaleCell(2));
                break;
            case 3:
                Text.Join(OneScaleCell(ThousandMillions ? 1 : 3));
                break;
            default:
                Text.Join(OneScaleCell(4));
                break;
            }
        }
        else if (K == 0)
            Text.Join(UnitsGroup[W]);
        else
        {
            Text.Join(K == 1 ? Thousands[W] : Masculine[W]);
            Text.Join(ScaleCell(K == 3 && ThousandMillions ? 1 : K, W));
        }
    }
    Out += Text.View();
}

UnicodeString TNumberSpeller::SpellGroup(const int& N, int Gender)
{
    if (!Translator)
        return {};
    const TGroupCells Cells = GroupCells(*Translator, N, Gender == -1 ? GenderIndex : Gender);
    std::u16string Words(Cells.Hundreds->View());
    Words += Cells.Units->View();
    return UnicodeString(std::move(Words));
}

const TCell& TNumberSpeller::OneScaleCell(int K) const
{
    if (K < 0 || K > 4 || !Translator)
        return NoWord;
    // Russian million and up are masculine nouns whatever the chosen gender.
    const int G = LanguageIndex() == Language::Russian && K >= 2 ? int{Gender::Masculine} : GenderIndex;
    return GenderCell(Translator->OneScale[K], G);
}

UnicodeString TNumberSpeller::OneScaleWord(int K)
{
    return UnicodeString(OneScaleCell(K).View());
}

const TCell& TNumberSpeller::ScaleCell(int K, int Count) const
{
    if (K < 0 || K > 4 || !Translator)
        return NoWord;
    switch (LanguageIndex())
    {
    case Language::Czech:
        return CzechScaleCell(K, Count);
    case Language::Russian:
        return RussianScaleCell(K, Count);
    case Language::Serbian:
        if (K == 1)
            return Count <= 4 ? SerbianThousandFew : SerbianThousandMany;
        if (K == 3)
            return Count <= 4 ? SerbianBillionFew : SerbianBillionMany;
        break;
    default:
        break;
    }
    return Translator->Scales[K];
}

UnicodeString TNumberSpeller::ScaleWord(int K, int Count)
{
    return UnicodeString(ScaleCell(K, Count).View());
}

UnicodeString TNumberSpeller::SpellChineseJapanese(const std::int64_t& Value)
{
    std::u16string Words;
    if (Translator)
        AppendChineseJapanese(Value, Words);
    return UnicodeString(std::move(Words));
}

void TNumberSpeller::AppendChineseJapanese(std::int64_t Value, std::u16string& Out) const
{
    const TLanguageWords& Words = *Translator;
    const std::uint64_t V = Magnitude(Value);
    // The groups of four digits from the highest: 兆 (10^12), 億 (10^8), 万 (10^4) and the last.
    const int Groups[4] = {static_cast<int>(V / 1'000'000'000'000),
                           static_cast<int>(V % 1'000'000'000'000 / 100'000'000),
                           static_cast<int>(V % 100'000'000 / 10'000), static_cast<int>(V % 10'000)};
    // Every group word, a single digit's included, is read in gender 0.
    const TGroupWords& Group = Words.GroupWords(Gender::Feminine);
    const auto& Scales = Words.Scales;
    const bool ChineseRule = Words.LanguageIndex == Language::Chinese;
    constexpr char16_t Zero = u'零', Hundred = u'佰', Ten = u'拾';

    // A group writes at most four group words (the digits), the thousand sign, three characters of
    // its own and its scale word.
    TWordWriter::TLocal Local;
    TWordWriter Text(Local, Words.MinusWord.size() + std::size(Groups) * (4 * Group.Longest() + 2 * LongestWord + 3));
    if (Value < 0)
        Text.Put(Words.MinusWord);
    // The words before Checked have no two equal characters side by side: the search for a doubled
    // zero starts at its last character instead of at the start of the words.
    size_t Checked = 0;
    for (size_t M = 0; M < 4; ++M)
    {
        const int G = Groups[M];
        if (G == 0)
            continue;
        const int Thousands = G / 1000;
        if (!ChineseRule)
        {
            // Japanese says a thousands digit of one by the thousand word alone.
            if (Thousands >= 2)
                Text.Put(Group[Thousands]);
            if (Thousands != 0)
                Text.Put(Scales[1].View());
            Text.Put(Group[G % 1000]);
        }
        else
        {
            const int Hundreds = G % 1000 / 100, Tens = G % 100 / 10, Units = G % 10;
            if ((M == 2 || M == 3) && Thousands == 0 && Groups[M - 1] != 0)
                Text.Put(Zero);
            else if (Thousands != 0)
            {
                Text.Put(Group[Thousands]);
                Text.Put(Scales[1].View());
            }
            if (Thousands != 0 && Hundreds == 0)
                Text.Put(Zero);
            else if (Hundreds != 0)
            {
                Text.Put(Group[Hundreds]);
                Text.Put(Hundred);
            }
            if (Tens != 0)
            {
                Text.Put(Group[Tens]);
                Text.Put(Ten);
            }
            else if (Hundreds != 0 || Thousands != 0)
                Text.Put(Zero);
            Text.Put(Group[Units]);

            // Two zeros side by side become one (the first such pair of the words, once a group);
            // a zero that ends the group goes.
            const std::u16string_view Done = Text.View();
            size_t I = Checked > 0 ? Checked - 1 : 0;
            while (I + 1 < Done.size() && Done[I] != Done[I + 1])
                ++I;
            if (I + 1 < Done.size())
                Text.Erase(I);
            Checked = I + 1; // erasing the first of a pair makes no pair before it
            while (!Text.View().empty() && Text.View().back() == Zero)
                Text.PopBack();
            Checked = std::min(Checked, Text.View().size());
        }
        if (M < 3)
            Text.Put(Scales[4 - M].View());
    }
    // Romaji words bring their own blank: a positive number loses the first one.
    const std::u16string_view Spelled = Text.View();
    Out += !Spelled.empty() && Spelled.front() == u' ' ? TrimmedLeft(Spelled) : Spelled;
}

UnicodeString TNumberSpeller::SpellHindi(std::int64_t Value)
{
    std::u16string Words;
    if (Translator)
        AppendHindi(Value, Words);
    return UnicodeString(std::move(Words));
}

void TNumberSpeller::AppendHindi(std::int64_t Value, std::u16string& Out) const
{
    struct TScale
    {
        std::uint64_t Unit;
        TCell Word;
    };
    // The nukta of the thousand word is the combining U+093C, not a precomposed letter.
    static constexpr TScale HindiScales[6] = {
        {10'000'000'000'000, u" नील"}, {100'000'000'000, u" खरब"}, {1'000'000'000, u" अरब"},
        {10'000'000, u" करोड"},        {100'000, u" लाख"},         {1'000, u" हज\u093Cार"},
    };
    const TLanguageWords& Words = *Translator;
    const TGroupWords& Group = Words.GroupWords(Gender::Feminine);
    // Each scale its count and its word, then a group of 0 to 999.
    TWordWriter::TLocal Local;
    TWordWriter Text(Local, Words.MinusWord.size() + std::size(HindiScales) * (Group.Longest() + LongestWord) +
                                Group.Longest());
    if (Value < 0)
        Text.Put(Words.MinusWord);
    // The count of a scale is the digits from its unit up to the next (all that is left above the
    // highest); a scale with a count of 0 writes nothing.
    // The counts are worked out first, each by its constant unit, none waiting for another.
    const std::uint64_t V = Magnitude(Value);
    std::uint64_t Counts[std::size(HindiScales)];
    for (size_t I = 0; I < std::size(HindiScales); ++I)
        Counts[I] = I == 0 ? V / HindiScales[0].Unit : V / HindiScales[I].Unit % 100;
    for (size_t I = 0; I < std::size(HindiScales); ++I)
        if (Counts[I] != 0)
        {
            Text.Put(Group[static_cast<int>(std::min<std::uint64_t>(Counts[I], 1000))]);
            Text.Put(HindiScales[I].Word.View());
        }
    Text.Put(Group[static_cast<int>(V % 1000)]);
    Out += Trimmed(Text.View());
}
