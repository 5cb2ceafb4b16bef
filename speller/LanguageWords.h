// One language's number words: separators, the zero, minus and linking words, and five tables.
#pragma once

#include "WordCell.h"

#include <string>

class TLanguageWords
{
public:
    // Index 0 to 22 fills the record from the built-in words of that language. Any other index
    // (-1 is what a language list without a selection gives) leaves every word empty, every
    // cell empty and LanguageIndex at -1, so the spellers read it safely and spell nothing.
    explicit TLanguageWords(int languageIndex);

    void Fill(int languageIndex, char16_t thousandSeparator, char16_t decimalSeparator, const std::u16string& zeroWord,
              const std::u16string& groupWord, const std::u16string& minusWord, const std::u16string& andWord,
              bool thousandMillionFlag, const TUnitsTable& units, const THundredsTable& hundreds,
              const THundredsTable& hundredsFollowed, const TOneScaleTable& oneScale, const TScalesTable& scales);

    int LanguageIndex = -1;
    char16_t ThousandSeparator = 0;
    char16_t DecimalSeparator = 0;
    std::u16string ZeroWord;
    std::u16string GroupWord;
    std::u16string MinusWord;
    std::u16string AndWord;
    bool ThousandMillionFlag = false;
    TCell Units[100][3]{};
    TCell Hundreds[10][3]{};
    TCell HundredsFollowed[10][3]{};
    TCell OneScale[5][3]{};
    TCell Scales[5]{};
};

// The cell of Row for gender G with the fallback every reader applies: column G if filled,
// else column G - 1 if G > 0 and that is filled, else column 0. A G outside 0 to 2 reads column 0.
inline const TCell& GenderCell(const TCell (&Row)[3], int G)
{
    if (G < 0 || G > 2)
        G = 0;
    if (!Row[G].IsEmpty())
        return Row[G];
    if (G > 0 && !Row[G - 1].IsEmpty())
        return Row[G - 1];
    return Row[0];
}
