// The languages by their index in the language list, and the gender columns of the word tables.
#pragma once

namespace Language
{
// The index of a language: the item of the language list and the row of the registry.
enum Index : int
{
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    EnglishGB,
    EnglishUS,
    Esperanto,
    Finnish,
    French,
    German,
    Hindi,
    Hungarian,
    Italian,
    JapaneseRomaji,
    JapaneseKanji,
    Norwegian,
    PortugueseBr,
    PortuguesePt,
    Russian,
    Serbian,
    Spanish,
    Swedish,
    Count
};
} // namespace Language

namespace Gender
{
// The gender columns of the Units, Hundreds, HundredsFollowed and OneScale tables; -1 stands for
// "the speller's GenderIndex" where a gender is asked for.
enum Column : int
{
    Feminine,
    Masculine,
    Neuter,
    Count
};
} // namespace Gender
