// The registry of built-in languages, in language-index order (the order of the language list).
#include "WordData.h"

namespace
{
// In language-index order; each record also names its own index, and the tests hold the two together.
constexpr const TLanguageData* Registry[LanguageCount] = {
    &CatalanWords,      &ChineseWords,   &CzechWords,          &DanishWords,        &DutchWords,     &EnglishGBWords,
    &EnglishUSWords,    &EsperantoWords, &FinnishWords,        &FrenchWords,        &GermanWords,    &HindiWords,
    &HungarianWords,    &ItalianWords,   &JapaneseRomajiWords, &JapaneseKanjiWords, &NorwegianWords, &PortugueseBrWords,
    &PortuguesePtWords, &RussianWords,   &SerbianWords,        &SpanishWords,       &SwedishWords,
};
} // namespace

const TLanguageData* LanguageData(int Index)
{
    return Index >= 0 && Index < LanguageCount ? Registry[Index] : nullptr;
}
