#include "NumberSpeller.h"

#include "Conversions.h"
#include "PluralForms.h"

namespace
{
constexpr std::int64_t Powers[5] = {1, 1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000};
constexpr std::int64_t SpellLimit = 1'000'000'000'000'000; // 10^15

constexpr int Chinese = 1, Czech = 2, Hindi = 11, JapaneseRomaji = 14, JapaneseKanji = 15, Russian = 19,
              Serbian = 20;
constexpr int Masculine = 1, Feminine = 0;

// Joins a word: its leading blank is dropped at the start and after a blank, so the words come
// out trimmed and single-spaced without a pass of their own.
void Join(std::u16string& Out, std::u16string_view Word, bool Joined = true)
{
    if (Joined && !Word.empty() && Word.front() == u' ' && (Out.empty() || Out.back() == u' '))
        Word.remove_prefix(1);
    Out += Word;
}

void TrimLeading(std::u16string& Words)
{
    size_t First = 0;
    while (First < Words.size() && Words[First] <= u' ')
        ++First;
    Words.erase(0, First);
}

bool IsOutOfRange(std::int64_t Value)
{
    return Value >= SpellLimit || Value <= -SpellLimit; // INT64_MIN stands for any overflow
}
} // namespace

bool TNumberSpeller::CleanAndRead(UnicodeString& Text, std::int64_t& Whole)
{
    Whole = 0;
    std::u16string& S = Text.Data();
    size_t Last = S.size();
    while (Last > 0 && S[Last - 1] <= u' ')
        --Last;
    S.erase(Last);
    size_t First = 0;
    while (First < S.size() && S[First] <= u' ')
        ++First;
    S.erase(0, First);
    if (S.empty())
        return true;

    if (S.front() == DecimalSeparator || S.front() == ThousandSeparator)
        S.erase(0, 1);
    // A lone separator leaves nothing to test at the end: it cleans to the empty text.
    if (S.empty())
        return true;
    if (S.back() == ThousandSeparator || S.back() == DecimalSeparator)
        S.pop_back();
    if (!S.empty())
        std::erase(S, ThousandSeparator);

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

    std::u16string Words;
    Words.reserve(160);
    std::int64_t Value = Whole;
    if (Value < 0)
    {
        Words = Translator->MinusWord;
        Value = -Value;
    }

    int K = 4;
    while (Powers[K] > Value)
        --K;
    bool ThousandMillions = false;
    const bool Flag = Translator->ThousandMillionFlag;
    for (;; --K)
    {
        const int W = static_cast<int>(Value / Powers[K]);
        const std::int64_t R = Value % Powers[K];
        Value = R;
        if (W == 1)
        {
            switch (K)
            {
            case 0:
                AppendOneScaleWord(Words, 0, true);
                break;
            case 1:
                // Russian: a bare thousand only when nothing follows it.
                if (Language == Russian && R != 0)
                    Join(Words, u" одна\u0301");
                AppendOneScaleWord(Words, 1, true);
                break;
            case 2:
                if (ThousandMillions)
                {
                    AppendGroup(Words, 1, Masculine, true);
                    AppendScaleWord(Words, 2, 0, true);
                }
                else
                    AppendOneScaleWord(Words, 2, true);
                break;
            case 3:
                ThousandMillions = Flag && R >= Powers[2];
                AppendOneScaleWord(Words, ThousandMillions ? 1 : 3, true);
                break;
            default:
                AppendOneScaleWord(Words, 4, true);
                break;
            }
        }
        else if (W > 1)
        {
            const int Gender = K == 0 ? -1 : (K == 1 && Language == Russian ? Feminine : Masculine);
            AppendGroup(Words, W, Gender, true);
            if (K == 3)
            {
                ThousandMillions = Flag && R >= Powers[2];
                AppendScaleWord(Words, ThousandMillions ? 1 : 3, W, true);
            }
            else if (K > 0)
                AppendScaleWord(Words, K, W, true);
        }
        if (R == 0 || K == 0)
            break;
    }

    return UnicodeString(std::move(Words));
}

void TNumberSpeller::AppendGroup(std::u16string& Out, int N, int Gender, bool Joined) const
{
    if (N <= 0 || N > 999 || !Translator)
        return;
    const int G = Gender == -1 ? GenderIndex : Gender;
    if (N >= 100)
    {
        const auto& Table = N % 100 == 0 ? Translator->Hundreds : Translator->HundredsFollowed;
        Join(Out, GenderCell(Table[N / 100], G).View(), Joined);
    }
    const int R = N % 100;
    if (R != 0)
    {
        // Russian teens do not agree in gender: they always read the first column.
        const bool RussianTeen = LanguageIndex() == Russian && R >= 10 && R <= 19 && R != 11;
        Join(Out, RussianTeen ? Translator->Units[R][0].View() : GenderCell(Translator->Units[R], G).View(), Joined);
    }
}

UnicodeString TNumberSpeller::SpellGroup(const int& N, int Gender)
{
    std::u16string Out;
    AppendGroup(Out, N, Gender);
    return UnicodeString(std::move(Out));
}

void TNumberSpeller::AppendOneScaleWord(std::u16string& Out, int K, bool Joined) const
{
    if (K < 0 || K > 4 || !Translator)
        return;
    // Russian million and up are masculine nouns whatever the chosen gender.
    const int G = LanguageIndex() == Russian && K >= 2 ? Masculine : GenderIndex;
    Join(Out, GenderCell(Translator->OneScale[K], G).View(), Joined);
}

UnicodeString TNumberSpeller::OneScaleWord(int K)
{
    std::u16string Out;
    AppendOneScaleWord(Out, K);
    return UnicodeString(std::move(Out));
}

void TNumberSpeller::AppendScaleWord(std::u16string& Out, int K, int Count, bool Joined) const
{
    if (K < 0 || K > 4 || !Translator)
        return;
    switch (LanguageIndex())
    {
    case Czech:
        Join(Out, CzechScaleText(K, Count), Joined);
        return;
    case Russian:
        Join(Out, RussianScaleText(K, Count), Joined);
        return;
    case Serbian:
        if (K == 1)
        {
            Join(Out, Count <= 4 ? u" хиљаде" : u" хиљада", Joined);
            return;
        }
        if (K == 3)
        {
            Join(Out, Count <= 4 ? u" милијарде" : u" милијарди", Joined);
            return;
        }
        break;
    default:
        break;
    }
    Join(Out, Translator->Scales[K].View(), Joined);
}

UnicodeString TNumberSpeller::ScaleWord(int K, int Count)
{
    std::u16string Out;
    AppendScaleWord(Out, K, Count);
    return UnicodeString(std::move(Out));
}

UnicodeString TNumberSpeller::SpellChineseJapanese(const std::int64_t& Value)
{
    std::u16string Text;
    if (!Translator)
        return {};
    Text.reserve(96);
    std::int64_t V = Value;
    if (Value < 0)
    {
        Text = Translator->MinusWord;
        V = -Value;
    }
    const std::int64_t Groups[4] = {V / 1'000'000'000'000, V % 1'000'000'000'000 / 100'000'000,
                                    V % 100'000'000 / 10'000, V % 10'000};
    const auto& Scales = Translator->Scales;
    const bool ChineseRule = LanguageIndex() == Chinese;
    constexpr char16_t Zero = u'零', Hundred = u'佰', Ten = u'拾';

    for (int M = 0; M < 4; ++M)
    {
        const int G = static_cast<int>(Groups[M]);
        if (G == 0)
            continue;
        const int T = G / 1000;
        if (!ChineseRule)
        {
            if (T >= 2)
                AppendGroup(Text, T, 0);
            if (T != 0)
                Text += Scales[1].View();
            AppendGroup(Text, G % 1000, 0);
        }
        else
        {
            const int H = G % 1000 / 100, D = G % 100 / 10, U = G % 10;
            if ((M == 2 || M == 3) && T == 0 && Groups[M - 1] != 0)
                Text += Zero;
            else if (T != 0)
            {
                AppendGroup(Text, T, 0);
                Text += Scales[1].View();
            }
            if (T != 0 && H == 0)
                Text += Zero;
            else if (H != 0)
            {
                AppendGroup(Text, H, 0);
                Text += Hundred;
            }
            if (D != 0)
            {
                AppendGroup(Text, D, 0);
                Text += Ten;
            }
            else if (H != 0 || T != 0)
                Text += Zero;
            AppendGroup(Text, U, 0);

            // Two zeros side by side become one; a zero that ends the group goes.
            for (size_t I = 0; I + 1 < Text.size(); ++I)
                if (Text[I] == Text[I + 1])
                {
                    Text.erase(I, 1);
                    break;
                }
            while (!Text.empty() && Text.back() == Zero)
                Text.pop_back();
        }
        if (M < 3)
            Text += Scales[4 - M].View();
    }
    if (!Text.empty() && Text.front() == u' ')
        TrimLeading(Text);
    return UnicodeString(std::move(Text));
}

UnicodeString TNumberSpeller::SpellHindi(std::int64_t Value)
{
    struct TScale
    {
        std::int64_t Unit;
        std::u16string_view Word;
    };
    // The nukta of the thousand word is the combining U+093C, not a precomposed letter.
    static constexpr TScale HindiScales[6] = {
        {10'000'000'000'000, u" नील"}, {100'000'000'000, u" खरब"}, {1'000'000'000, u" अरब"},
        {10'000'000, u" करोड"},        {100'000, u" लाख"},         {1'000, u" हज\u093Cार"},
    };
    if (!Translator)
        return {};
    std::u16string Text;
    Text.reserve(160);
    std::int64_t V = Value;
    if (Value < 0)
    {
        Text = Translator->MinusWord;
        V = -Value;
    }
    for (const auto& Scale : HindiScales)
        if (V >= Scale.Unit)
        {
            AppendGroup(Text, static_cast<int>(V / Scale.Unit), 0);
            Text += Scale.Word;
            V %= Scale.Unit;
        }
    AppendGroup(Text, static_cast<int>(V), 0);
    while (!Text.empty() && Text.back() <= u' ')
        Text.pop_back();
    TrimLeading(Text);
    return UnicodeString(std::move(Text));
}
