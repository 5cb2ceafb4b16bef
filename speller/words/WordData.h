// The built-in, read-only words of one language, as the record's constructor receives them.
#pragma once

#include "LanguageIndex.h"
#include "WordCell.h"

#include <string_view>

struct TLanguageData
{
    int LanguageIndex;
    char16_t ThousandSeparator;
    char16_t DecimalSeparator;
    std::u16string_view ZeroWord;
    std::u16string_view GroupWord;
    std::u16string_view MinusWord;
    std::u16string_view AndWord;
    bool ThousandMillionFlag;
    const TUnitsTable* Units;
    const THundredsTable* Hundreds;
    const THundredsTable* HundredsFollowed;
    const TOneScaleTable* OneScale;
    const TScalesTable* Scales;
};

// One per language, defined in the language's own file; Languages.cpp lists them by index.
extern const TLanguageData CatalanWords, ChineseWords, CzechWords, DanishWords, DutchWords, EnglishGBWords,
    EnglishUSWords, EsperantoWords, FinnishWords, FrenchWords, GermanWords, HindiWords, HungarianWords, ItalianWords,
    JapaneseRomajiWords, JapaneseKanjiWords, NorwegianWords, PortugueseBrWords, PortuguesePtWords, RussianWords,
    SerbianWords, SpanishWords, SwedishWords;

constexpr int LanguageCount = Language::Count;

// The data of language Index (0 to 22), nullptr for any other index.
const TLanguageData* LanguageData(int Index);
