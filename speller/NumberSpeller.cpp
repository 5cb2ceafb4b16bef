#include "NumberSpeller.h"

#include "Conversions.h"
#include "PluralForms.h"

#include <algorithm>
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

// Removes from the words that start at Start what Kept leaves of them (a trimmed view of them).
void KeepOnly(std::u16string& Out, size_t Start, std::u16string_view Kept)
{
    const auto Lead = static_cast<size_t>(Kept.data() - (Out.data() + Start));
    Out.resize(Start + Lead + Kept.size());
    Out.erase(Start, Lead);
}

// The general speller's words, appended to a string one word at a time, each joined as JoinedAfter
// says: no blank at their start (the minus word stays as stored) and no two blanks side by side.
class TJoinedWords
{
public:
    TJoinedWords(std::u16string& Out, std::u16string_view MinusWord) : FOut(Out)
    {
        FOut += MinusWord;
        FAfterBlank = MinusWord.empty() || MinusWord.back() == u' ';
    }
    void Join(std::u16string_view Word)
    {
        Word = JoinedAfter(Word, FAfterBlank);
        if (Word.empty())
            return;
        FOut += Word;
        FAfterBlank = Word.back() == u' ';
    }
    void Join(const TCell& Word) { Join(Word.View()); }

private:
    std::u16string& FOut;
    bool FAfterBlank;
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

    // Room for the minus word and, for each group, its words and a scale word (a Russian
    // thousand two of them); the string grows on its own should it ever need more.
    const size_t GroupRoom = std::max(UnitsGroup.Longest(), Masculine.Longest()) + 2 * LongestWord;
    const size_t UsedGroups = V >= Powers[4] ? 5 : V >= Powers[3] ? 4 : V >= Powers[2] ? 3 : V >= Powers[1] ? 2 : 1;
    Out.reserve(Out.size() + Words.MinusWord.size() + UsedGroups * GroupRoom);
    TJoinedWords Text(Out, Value < 0 ? std::u16string_view(Words.MinusWord) : std::u16string_view());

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
    const int Groups[4] = {static_cast<int>(V / 1'000'000'000'000), static_cast<int>(V % 1'000'000'000'000 / 100'000'000),
                           static_cast<int>(V % 100'000'000 / 10'000), static_cast<int>(V % 10'000)};
    // Every group word, a single digit's included, is read in gender 0.
    const TGroupWords& Group = Words.GroupWords(Gender::Feminine);
    const auto& Scales = Words.Scales;
    const bool ChineseRule = Words.LanguageIndex == Language::Chinese;
    constexpr char16_t Zero = u'零', Hundred = u'佰', Ten = u'拾';

    const size_t Start = Out.size();
    if (Value < 0)
        Out += Words.MinusWord;
    // The words from Start to Checked have no two equal characters side by side: the search for
    // a doubled zero starts at its last character instead of at the start of the words.
    size_t Checked = Start;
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
                Out += Group[Thousands];
            if (Thousands != 0)
                Out += Scales[1].View();
            Out += Group[G % 1000];
        }
        else
        {
            const int Hundreds = G % 1000 / 100, Tens = G % 100 / 10, Units = G % 10;
            if ((M == 2 || M == 3) && Thousands == 0 && Groups[M - 1] != 0)
                Out += Zero;
            else if (Thousands != 0)
            {
                Out += Group[Thousands];
                Out += Scales[1].View();
            }
            if (Thousands != 0 && Hundreds == 0)
                Out += Zero;
            else if (Hundreds != 0)
            {
                Out += Group[Hundreds];
                Out += Hundred;
            }
            if (Tens != 0)
            {
                Out += Group[Tens];
                Out += Ten;
            }
            else if (Hundreds != 0 || Thousands != 0)
                Out += Zero;
            Out += Group[Units];

            // Two zeros side by side become one (the first such pair of the words, once a group);
            // a zero that ends the group goes.
            size_t I = Checked > Start ? Checked - 1 : Start;
            while (I + 1 < Out.size() && Out[I] != Out[I + 1])
                ++I;
            if (I + 1 < Out.size())
                Out.erase(I, 1);
            Checked = I + 1; // erasing the first of a pair makes no pair before it
            while (Out.size() > Start && Out.back() == Zero)
                Out.pop_back();
            Checked = std::min(Checked, Out.size());
        }
        if (M < 3)
            Out += Scales[4 - M].View();
    }
    // Romaji words bring their own blank: a positive number loses the first one.
    const std::u16string_view Spelled = std::u16string_view(Out).substr(Start);
    if (!Spelled.empty() && Spelled.front() == u' ')
        KeepOnly(Out, Start, TrimmedLeft(Spelled));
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
    const size_t Start = Out.size();
    if (Value < 0)
        Out += Words.MinusWord;
    // The count of a scale is the digits from its unit up to the next (all that is left above the
    // highest); a scale with a count of 0 writes nothing.
    const std::uint64_t V = Magnitude(Value);
    for (size_t I = 0; I < std::size(HindiScales); ++I)
    {
        const std::uint64_t Above = I == 0 ? V / HindiScales[0].Unit : V / HindiScales[I].Unit % 100;
        if (Above == 0)
            continue;
        Out += Group[static_cast<int>(std::min<std::uint64_t>(Above, 1000))];
        Out += HindiScales[I].Word.View();
    }
    Out += Group[static_cast<int>(V % 1000)];
    KeepOnly(Out, Start, Trimmed(std::u16string_view(Out).substr(Start)));
}
