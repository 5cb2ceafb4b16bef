#include "LanguageWords.h"

#include "words/WordData.h"

namespace
{
// Copies up to and including the terminating NUL; what follows it in To is never read.
void CopyCell(TCell& To, const TCell& From)
{
    for (int I = 0; I < CellSize; ++I)
    {
        To.Text[I] = From.Text[I];
        if (From.Text[I] == 0)
            break;
    }
    To.Size = From.Size;
}

template <int Rows> void CopyTable(TCell (&To)[Rows][3], const TGenderTable<Rows>& From)
{
    for (int R = 0; R < Rows; ++R)
        for (int G = 0; G < 3; ++G)
            CopyCell(To[R][G], From.Cells[R][G]);
}
} // namespace

TLanguageWords::TLanguageWords(int languageIndex)
{
    const TLanguageData* Data = LanguageData(languageIndex);
    if (!Data)
        return;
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
    for (int K = 0; K < 5; ++K)
        CopyCell(Scales[K], scales.Cells[K]);
}
