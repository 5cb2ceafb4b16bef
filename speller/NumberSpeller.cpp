#include "NumberSpeller.h"

#include "Conversions.h"
#include "PluralForms.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>

namespace
{
constexpr std::int64_t SpellLimit = 1'000'000'000'000'000; // 10^15
constexpr int MostDigits = 18;                             // read exactly in 64 bits

constexpr int Chinese = 1, Czech = 2, Hindi = 11, JapaneseRomaji = 14, JapaneseKanji = 15, Russian = 19,
              Serbian = 20;
constexpr int Masculine = 1, Feminine = 0;

// Words of the speller's own are cells too, so that they are written like the table words.
constexpr TCell NoWord;
constexpr TCell RussianOneFeminine = u" одна\u0301";
constexpr TCell SerbianThousandFew = u" хиљаде", SerbianThousandMany = u" хиљада";
constexpr TCell SerbianBillionFew = u" милијарде", SerbianBillionMany = u" милијарди";

bool IsOutOfRange(std::int64_t Value)
{
    return Value >= SpellLimit || Value <= -SpellLimit; // INT64_MIN stands for any overflow
}

// The group words of a single digit 1 to 9 in gender 0 (the empty cell for 0), without the
// checks a group of 0 to 999 needs.
const TCell& DigitCell(const TLanguageWords& Words, int D)
{
    return D == 0 ? NoWord : GenderCell(Words.Units[D], 0);
}

std::u16string_view TrimLeading(std::u16string_view Words)
{
    while (!Words.empty() && Words.front() <= u' ')
        Words.remove_prefix(1);
    return Words;
}
} // namespace

// The words of one call. A std::u16string grown word by word costs more than the words
// themselves, so they go into a buffer sized for the longest result and the string is made
// once, at its exact size. Only assertions check the room: each speller asserts how many cells
// (or single characters) it joins at most, and a cell holds at most LongestWord units.
class TNumberSpeller::TWords
{
public:
    static constexpr size_t MostCells = 32;
    static constexpr size_t MinusRoom = 2 * LongestWord;

    // The caller's stack holds the buffer, so that the writing position can stay in a register.
    struct TBuffer
    {
        char16_t Text[MinusRoom + MostCells * LongestWord];
    };

    // The minus word is the one text of unbounded length: a long one moves the words to the heap.
    TWords(TBuffer& Buffer, std::u16string_view MinusWord) : FText(Buffer.Text), FCapacity(std::size(Buffer.Text))
    {
        if (MinusWord.size() > MinusRoom)
        {
            FCapacity = MinusWord.size() + MostCells * LongestWord;
            FHeap = std::make_unique<char16_t[]>(FCapacity);
            FText = FHeap.get();
        }
        std::copy(MinusWord.begin(), MinusWord.end(), FText);
        FSize = MinusWord.size();
        FAfterBlank = MinusWord.empty() || MinusWord.back() == u' ';
    }

    // Appends Word. Joined drops its leading blank at the start and after a blank, so the words
    // come out trimmed and single-spaced without a pass of their own.
    void Join(const TCell& Word, bool Joined = true)
    {
        assert(FSize + LongestWord <= FCapacity);
        const bool DropBlank = Joined && Word.Size != 0 && Word.Text[0] == u' ' && FAfterBlank;
        // The whole cell is copied: a copy of fixed size is a few moves, one of the word's own
        // length a loop. Only the word's units are kept.
        std::memcpy(FText + FSize, Word.Text + DropBlank, LongestWord * sizeof(char16_t));
        FSize += Word.Size - DropBlank;
        // Taken from the cell, not read back from the text: the next word need not wait for
        // this one to be stored.
        if (Word.Size != 0)
            FAfterBlank = Word.Text[Word.Size - 1] == u' ';
    }
    void Join(TGroupCells Group, bool Joined = true)
    {
        Join(*Group.Hundreds, Joined);
        Join(*Group.Units, Joined);
    }
    void Append(char16_t Ch)
    {
        assert(FSize < FCapacity);
        FText[FSize++] = Ch;
        FAfterBlank = Ch == u' ';
    }
    void Erase(size_t At)
    {
        std::copy(FText + At + 1, FText + FSize, FText + At);
        --FSize;
        FAfterBlank = FSize == 0 || FText[FSize - 1] == u' ';
    }
    void PopBack()
    {
        --FSize;
        FAfterBlank = FSize == 0 || FText[FSize - 1] == u' ';
    }

    std::u16string_view View() const { return {FText, FSize}; }

private:
    std::unique_ptr<char16_t[]> FHeap;
    char16_t* FText;
    size_t FCapacity;
    size_t FSize = 0;
    bool FAfterBlank = true; // the text is empty or ends with a blank
};

bool TNumberSpeller::CleanAndRead(UnicodeString& Text, std::int64_t& Whole)
{
    Whole = 0;
    std::u16string& S = Text.Data();
    // The cleaned text is found by its bounds first and then moved to the front in one pass
    // that drops the thousand separators.
    size_t First = 0, Last = S.size();
    while (Last > First && S[Last - 1] <= u' ')
        --Last;
    while (First < Last && S[First] <= u' ')
        ++First;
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
    std::int64_t Whole;
    // Unreadable text comes back as its unread rest in quotes; read again, it stops at the
    // opening quote, so the note quotes the whole cleaned text.
    if (!CleanAndRead(Text, Whole))
        return UnicodeString(u"(\"" + Text.Data() + u"\" is not a valid number)\r\n");
    if (IsOutOfRange(Whole))
        return UnicodeString(u"(out of range)");
    if (!Translator)
        return {};
    if (Whole == 0)
        return UnicodeString(Translator->ZeroWord);

    const int Language = LanguageIndex();
    if (Language == Chinese || Language == JapaneseRomaji || Language == JapaneseKanji)
        return SpellChineseJapanese(Whole);
    if (Language == Hindi)
        return SpellHindi(Whole);

    // The groups of three digits, lowest first: Groups[K] counts 1000^K. Each is taken from the
    // magnitude on its own, by constants, so the five are worked out side by side.
    constexpr std::int64_t Powers[5] = {1, 1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000};
    const std::int64_t Magnitude = Whole < 0 ? -Whole : Whole;
    int Groups[5];
    for (int K = 0; K < 5; ++K)
        Groups[K] = static_cast<int>(Magnitude / Powers[K] % 1000);

    // At most three cells a group: hundreds, units and the scale word (or Russian's feminine one
    // before the thousand word).
    static_assert(5 * 3 <= TWords::MostCells);
    TWords::TBuffer Buffer;
    TWords Words(Buffer, Whole < 0 ? std::u16string_view(Translator->MinusWord) : std::u16string_view());

    // Zero groups write nothing, so every group from the highest down is visited; "what
    // follows" a group is then a test of the groups below it.
    bool ThousandMillions = false;
    const bool Flag = Translator->ThousandMillionFlag;
    for (int K = 4; K >= 0; --K)
    {
        const int W = Groups[K];
        if (W == 0)
            continue;
        if (K == 3)
            ThousandMillions = Flag && Groups[2] != 0; // a millions group follows
        if (W == 1)
        {
            switch (K)
            {
            case 0:
                Words.Join(OneScaleCell(0));
                break;
            case 1:
                // Russian: a bare thousand only when nothing follows it.
                if (Language == Russian && Groups[0] != 0)
                    Words.Join(RussianOneFeminine);
                Words.Join(OneScaleCell(1));
                break;
            case 2:
                if (ThousandMillions)
                {
                    Words.Join(GroupCells(1, Masculine));
                    Words.Join(ScaleCell(2, 0));
                }
                else
                    Words.Join(OneScaleCell(2));
                break;
            case 3:
                Words.Join(OneScaleCell(ThousandMillions ? 1 : 3));
                break;
            default:
                Words.Join(OneScaleCell(4));
                break;
            }
        }
        else
        {
            const int Gender = K == 0 ? -1 : (K == 1 && Language == Russian ? Feminine : Masculine);
            Words.Join(GroupCells(W, Gender));
            if (K == 3)
                Words.Join(ScaleCell(ThousandMillions ? 1 : 3, W));
            else if (K > 0)
                Words.Join(ScaleCell(K, W));
        }
    }
    return UnicodeString(Words.View());
}

TNumberSpeller::TGroupCells TNumberSpeller::GroupCells(int N, int Gender) const
{
    TGroupCells Cells{&NoWord, &NoWord};
    if (N <= 0 || N > 999 || !Translator)
        return Cells;
    const int G = Gender == -1 ? GenderIndex : Gender;
    if (N >= 100)
    {
        const auto& Table = N % 100 == 0 ? Translator->Hundreds : Translator->HundredsFollowed;
        Cells.Hundreds = &GenderCell(Table[N / 100], G);
    }
    const int R = N % 100;
    if (R != 0)
    {
        // Russian teens do not agree in gender: they always read the first column.
        const bool RussianTeen = LanguageIndex() == Russian && R >= 10 && R <= 19 && R != 11;
        Cells.Units = RussianTeen ? &Translator->Units[R][0] : &GenderCell(Translator->Units[R], G);
    }
    return Cells;
}

UnicodeString TNumberSpeller::SpellGroup(const int& N, int Gender)
{
    const TGroupCells Cells = GroupCells(N, Gender);
    std::u16string Words(Cells.Hundreds->View());
    Words += Cells.Units->View();
    return UnicodeString(std::move(Words));
}

const TCell& TNumberSpeller::OneScaleCell(int K) const
{
    if (K < 0 || K > 4 || !Translator)
        return NoWord;
    // Russian million and up are masculine nouns whatever the chosen gender.
    const int G = LanguageIndex() == Russian && K >= 2 ? Masculine : GenderIndex;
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
    case Czech:
        return CzechScaleCell(K, Count);
    case Russian:
        return RussianScaleCell(K, Count);
    case Serbian:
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
    if (!Translator)
        return {};
    const std::int64_t V = Value < 0 ? -Value : Value;
    const std::int64_t Groups[4] = {V / 1'000'000'000'000, V % 1'000'000'000'000 / 100'000'000,
                                    V % 100'000'000 / 10'000, V % 10'000};
    // At most eight cells or characters a group of four digits: in Chinese a zero, or a digit and
    // its sign, for each of the thousands, hundreds and tens, then the units digit and the scale
    // word (Japanese joins five: the thousands digit, the thousand word, the hundreds and units
    // of 0 to 999, the scale word).
    static_assert(4 * 8 <= TWords::MostCells);
    TWords::TBuffer Buffer;
    TWords Text(Buffer, Value < 0 ? std::u16string_view(Translator->MinusWord) : std::u16string_view());
    const auto& Scales = Translator->Scales;
    const bool ChineseRule = LanguageIndex() == Chinese;
    constexpr char16_t Zero = u'零', Hundred = u'佰', Ten = u'拾';
    // The text before Checked has no two equal characters side by side: the search for a
    // doubled zero starts at its last character instead of at the start of the text.
    size_t Checked = 0;

    for (int M = 0; M < 4; ++M)
    {
        const int G = static_cast<int>(Groups[M]);
        if (G == 0)
            continue;
        const int T = G / 1000;
        if (!ChineseRule)
        {
            if (T >= 2)
                Text.Join(DigitCell(*Translator, T), false);
            if (T != 0)
                Text.Join(Scales[1], false);
            Text.Join(GroupCells(G % 1000, 0), false);
        }
        else
        {
            const int H = G % 1000 / 100, D = G % 100 / 10, U = G % 10;
            if ((M == 2 || M == 3) && T == 0 && Groups[M - 1] != 0)
                Text.Append(Zero);
            else if (T != 0)
            {
                Text.Join(DigitCell(*Translator, T), false);
                Text.Join(Scales[1], false);
            }
            if (T != 0 && H == 0)
                Text.Append(Zero);
            else if (H != 0)
            {
                Text.Join(DigitCell(*Translator, H), false);
                Text.Append(Hundred);
            }
            if (D != 0)
            {
                Text.Join(DigitCell(*Translator, D), false);
                Text.Append(Ten);
            }
            else if (H != 0 || T != 0)
                Text.Append(Zero);
            Text.Join(DigitCell(*Translator, U), false);

            // Two zeros side by side become one (the first such pair of the text, once a group);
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
            Text.Join(Scales[4 - M], false);
    }
    const std::u16string_view Words = Text.View();
    return UnicodeString(!Words.empty() && Words.front() == u' ' ? TrimLeading(Words) : Words);
}

UnicodeString TNumberSpeller::SpellHindi(std::int64_t Value)
{
    struct TScale
    {
        std::int64_t Unit;
        TCell Word;
    };
    // The nukta of the thousand word is the combining U+093C, not a precomposed letter.
    static constexpr TScale HindiScales[6] = {
        {10'000'000'000'000, u" नील"}, {100'000'000'000, u" खरब"}, {1'000'000'000, u" अरब"},
        {10'000'000, u" करोड"},        {100'000, u" लाख"},         {1'000, u" हज\u093Cार"},
    };
    if (!Translator)
        return {};
    // For each scale its count (hundreds and units cells) and its word, then a group of 0 to 999.
    static_assert(std::size(HindiScales) * 3 + 2 <= TWords::MostCells);
    TWords::TBuffer Buffer;
    TWords Text(Buffer, Value < 0 ? std::u16string_view(Translator->MinusWord) : std::u16string_view());
    // The count of a scale is the digits from its unit up to the next; a scale with a count
    // of 0 writes nothing. The counts are worked out by constants, none waiting for another.
    const std::int64_t V = Value < 0 ? -Value : Value;
    int Counts[std::size(HindiScales)];
    for (size_t I = 0; I < std::size(HindiScales); ++I)
        Counts[I] = static_cast<int>(I == 0 ? V / HindiScales[0].Unit : V / HindiScales[I].Unit % 100);
    for (size_t I = 0; I < std::size(HindiScales); ++I)
        if (Counts[I] != 0)
        {
            Text.Join(GroupCells(Counts[I], 0), false);
            Text.Join(HindiScales[I].Word, false);
        }
    Text.Join(GroupCells(static_cast<int>(V % 1000), 0), false);
    std::u16string_view Words = Text.View();
    while (!Words.empty() && Words.back() <= u' ')
        Words.remove_suffix(1);
    return UnicodeString(TrimLeading(Words));
}
