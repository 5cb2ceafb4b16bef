// The registry of built-in languages, in language-index order (the order of the language list).
#include "WordData.h"

namespace
{
constexpr const TLanguageData* Languages[LanguageCount] = {
    &CatalanWords,        //  0
    &ChineseWords,        //  1
    &CzechWords,          //  2
    &DanishWords,         //  3
    &DutchWords,          //  4
    &EnglishGBWords,      //  5
    &EnglishUSWords,      //  6
    &EsperantoWords,      //  7
    &FinnishWords,        //  8
    &FrenchWords,         //  9
    &GermanWords,         // 10
    &HindiWords,          // 11
    &HungarianWords,      // 12
    &ItalianWords,        // 13
    &JapaneseRomajiWords, // 14
    &JapaneseKanjiWords,  // 15
    &NorwegianWords,      // 16
    &PortugueseBrWords,   // 17
    &PortuguesePtWords,   // 18
    &RussianWords,        // 19
    &SerbianWords,        // 20
    &SpanishWords,        // 21
    &SwedishWords,        // 22
};
} // namespace

const TLanguageData* LanguageData(int Index)
{
    return static_cast<unsigned>(Index) < LanguageCount ? Languages[Index] : nullptr;
}
