/*
 * Builds a language's word record from its static data and derives from it, for each gender
 * column, the words of every number from 1 to 999 as one joined text. The constructor looks the
 * language up and copies its strings and cell tables through Fill; an unknown index leaves the
 * record as constructed. GroupCells picks the hundreds cell and the units cell of a number below
 * 1000. TGroupWords joins those cells for all 999 numbers into one string with start offsets.
 * BuildGroupWords caches such a table per column in FDerived, which Fill clears.
 */
#include "LanguageWords.h"

#include "words/WordData.h"

#include <algorithm>
#include <limits>

namespace
{
// Copies up to and including the terminating NUL; what follows it in To is never read.
void CopyCell(TCell& To, const TCell& From)
{
    // CellSize bounds the loop, so a cell with no NUL copies at most CellSize characters.
    for (int I = 0; I < CellSize; ++I)
    {
        To.Text[I] = From.Text[I];
        if (From.Text[I] == 0)
            break;
    }
    // Size is copied apart from the text, whatever the loop copied.
    To.Size = From.Size;
}

template <int Rows> void CopyTable(TCell (&To)[Rows][3], const TGenderTable<Rows>& From)
{
    for (int R = 0; R < Rows; ++R)
        for (int G = 0; G < 3; ++G)
            CopyCell(To[R][G], From.Cells[R][G]);
}

// Chinese, Japanese and Hindi join their group cells as they stand.
bool JoinsCellsAsTheyStand(int Language)
{
    return Language == Language::Chinese || Language == Language::JapaneseRomaji ||
           Language == Language::JapaneseKanji || Language == Language::Hindi;
}
} // namespace

TLanguageWords::TLanguageWords(int languageIndex)
{
    const TLanguageData* Data = LanguageData(languageIndex);
    // With no data for the index, Fill is skipped and every field keeps its default value.
    if (!Data)
        return;
    // The tables are dereferenced, so each table pointer in the language data must be set.
    Fill(Data->LanguageIndex, Data->ThousandSeparator, Data->DecimalSeparator, std::u16string(Data->ZeroWord),
         std::u16string(Data->GroupWord), std::u16string(Data->MinusWord), std::u16string(Data->AndWord),
         Data->ThousandMillionFlag, *Data->Units, *Data->Hundreds, *Data->HundredsFollowed, *Data->OneScale,
         *Data->Scales);
}

void TLanguageWords::Fill(int languageIndex, char16_t thousandSeparator, char16_t decimalSeparator,
                          const std::u16string& zeroWord, const std::u16string& groupWord,
                          const std::u16string& minusWord, const std::u16string& andWord, bool thousandMillionFlag,
                          const TUnitsTable& units, const THundredsTable& hundreds,
                          const THundredsTable& hundredsFollowed, const TOneScaleTable& oneScale,
                          const TScalesTable& scales)
{
    LanguageIndex = languageIndex;
    ThousandSeparator = thousandSeparator;
    DecimalSeparator = decimalSeparator;
    ZeroWord = zeroWord;
    GroupWord = groupWord;
    MinusWord = minusWord;
    AndWord = andWord;
    ThousandMillionFlag = thousandMillionFlag;
    CopyTable(Units, units);
    CopyTable(Hundreds, hundreds);
    CopyTable(HundredsFollowed, hundredsFollowed);
    CopyTable(OneScale, oneScale);
    // The five scale cells have no gender columns, unlike the tables above.
    for (int K = 0; K < 5; ++K)
        CopyCell(Scales[K], scales.Cells[K]);
    // The cached group words were built from the old tables, so they are dropped here.
    FDerived.Columns = {};
}

const TGroupWords& TLanguageWords::BuildGroupWords(size_t Column) const
{
    auto& Words = FDerived.Columns[Column];
    // Each call builds a fresh table and replaces the cached one for that column.
    Words = std::make_shared<const TGroupWords>(*this, static_cast<int>(Column));
    return *Words;
}

TGroupCells GroupCells(const TLanguageWords& Words, int N, int G)
{
    // A static empty cell keeps both pointers valid when a part is absent.
    static constexpr TCell NoWord;
    TGroupCells Cells{&NoWord, &NoWord};
    // Zero, negatives and numbers above 999 give two empty cells.
    if (N <= 0 || N > 999)
        return Cells;
    // For 305, Hundreds is 3 and Rest is 5: HundredsFollowed[3] and Units[5]. For 300, Hundreds[3]
    // is taken and the units stay empty.
    const int Hundreds = N / 100, Rest = N % 100;
    if (Hundreds != 0)
    {
        const auto& Table = Rest == 0 ? Words.Hundreds : Words.HundredsFollowed;
        Cells.Hundreds = &GenderCell(Table[Hundreds], G);
    }
    if (Rest != 0)
    {
        // Russian teens do not agree in gender: they always read the first column.
        const bool RussianTeen = Words.LanguageIndex == Language::Russian && Rest >= 10 && Rest <= 19 && Rest != 11;
        // Units is indexed by the whole remainder, so it needs a row for each of 1 to 99.
        Cells.Units = RussianTeen ? &Words.Units[Rest][Gender::Feminine] : &GenderCell(Words.Units[Rest], G);
    }
    return Cells;
}

TGroupWords::TGroupWords(const TLanguageWords& Words, int G)
{
    const bool AsTheyStand = JoinsCellsAsTheyStand(Words.LanguageIndex);
    // 1000 entries of at most two cells each bound the text, and the static_assert below keeps
    // every offset within a uint32.
    FText.reserve(1000 * 2 * LongestWord);
    for (int N = 1; N <= 999; ++N)
    {
        const TGroupCells Cells = GroupCells(Words, N, G);
        const std::u16string_view Hundreds = Cells.Hundreds->View();
        // A hundreds cell ending in a blank tells JoinedAfter that the units follow a space.
        const bool AfterBlank = !AsTheyStand && !Hundreds.empty() && Hundreds.back() == u' ';
        const std::u16string_view Units = JoinedAfter(Cells.Units->View(), AfterBlank);
        const size_t Start = FText.size();
        FText += Hundreds;
        FText += Units;
        // The entry for N runs from FStart[N] up to the next start; FStart[1000] closes entry 999.
        FStart[static_cast<size_t>(N)] = static_cast<std::uint32_t>(Start);
        FLongest = std::max(FLongest, FText.size() - Start);
    }
    FStart[1000] = static_cast<std::uint32_t>(FText.size());
    static_assert(1000 * 2 * LongestWord <= std::numeric_limits<std::uint32_t>::max());
    FText.shrink_to_fit();
}
