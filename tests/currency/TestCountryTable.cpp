// The country table as a whole: the counts it is known to have catch a slip in any row.
#include "CountryCurrency.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
std::vector<TCountryCurrency> AllCountries()
{
    // Builds one record for each index in list order, so a record's position in the vector equals
    // its CountryIndex.
    std::vector<TCountryCurrency> Records;
    for (int Index = 0; Index < CountryCount; ++Index)
        Records.emplace_back(Index);
    return Records;
}

std::string NameOf(int Index)
{
    // NameOf gives a country's list name as UTF-8, for use in failure messages and in sets of
    // names.
    return UnicodeString(CountryName(Index)).ToUtf8();
}

TEST(CountryTableTest, RowsPerLanguage)
{
    // Counting rows per LanguageIndex checks the whole language column. A row moved to another
    // language changes two counts, and an index with no entry adds a key that fails the
    // comparison.
    std::map<int, int> Rows;
    for (const auto& Country : AllCountries())
        ++Rows[Country.LanguageIndex];
    // English (US) 25, French 23, Spanish 20, Portuguese (Pt) 6, English (GB) 5, German 3, Dutch 2,
    // Italian 2, one row for each other language, none for Esperanto (7).
    const std::map<int, int> Expected = {
        {6, 25}, {9, 23}, {21, 20}, {18, 6}, {5, 5},  {10, 3}, {4, 2},  {13, 2}, {0, 1},  {1, 1},  {2, 1},
        {3, 1},  {8, 1},  {11, 1},  {12, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {19, 1}, {20, 1}, {22, 1},
    };
    EXPECT_EQ(Rows, Expected);
}

TEST(CountryTableTest, SeparatorPairs)
{
    std::map<std::pair<char16_t, char16_t>, int> Pairs;
    for (const auto& Country : AllCountries())
        ++Pairs[{Country.ThousandSeparator, Country.DecimalSeparator}];
    // The four separator pairs add up to 37 + 35 + 26 + 2 = 100 rows, the whole list. The two
    // apostrophe rows are also checked by index, so a swap with another row shows.
    const std::map<std::pair<char16_t, char16_t>, int> Expected = {
        {{u'.', u','}, 37}, {{u',', u'.'}, 35}, {{u' ', u','}, 26}, {{u'\'', u'.'}, 2}};
    EXPECT_EQ(Pairs, Expected);
    EXPECT_EQ(TCountryCurrency(56).ThousandSeparator, u'\'') << "Liechtenstein";
    EXPECT_EQ(TCountryCurrency(89).ThousandSeparator, u'\'') << "Switzerland";
}

TEST(CountryTableTest, GendersAndSubunitCounts)
{
    std::set<std::string> FeminineUnits, ThousandSubunits;
    for (const auto& Country : AllCountries())
    {
        // UnitGender is 0 for exactly the four countries listed below and 1 for every other row.
        // Every SubunitGender is 1, and SubunitsPerUnit is 100 everywhere except one row with
        // 1000. The names are compared exactly as CountryName gives them.
        if (Country.UnitGender == 0)
            FeminineUnits.insert(NameOf(Country.CountryIndex));
        else
            EXPECT_EQ(Country.UnitGender, 1) << NameOf(Country.CountryIndex);
        EXPECT_EQ(Country.SubunitGender, 1) << NameOf(Country.CountryIndex);
        if (Country.SubunitsPerUnit == 1000)
            ThousandSubunits.insert(NameOf(Country.CountryIndex));
        else
            EXPECT_EQ(Country.SubunitsPerUnit, 100) << NameOf(Country.CountryIndex);
    }
    EXPECT_EQ(FeminineUnits,
              (std::set<std::string>{"Czech Republc", "Honduras", "San Marino", "Sao Tome and Principe"}));
    EXPECT_EQ(ThousandSubunits, std::set<std::string>{"Bolivia"});
}

TEST(CountryTableTest, SymbolsSharedWhereTheCurrencyIs)
{
    std::set<std::u16string> Symbols;
    std::map<std::u16string, int> Uses;
    for (const auto& Country : AllCountries())
    {
        Symbols.insert(Country.Symbol);
        ++Uses[Country.Symbol];
    }
    // The 100 rows share 70 distinct symbols. The three named symbols are checked to appear in
    // more than one row.
    EXPECT_EQ(Symbols.size(), 70u);
    EXPECT_GT(Uses[u"EUR"], 1);
    EXPECT_GT(Uses[u"CFAF"], 1);
    EXPECT_GT(Uses[u"EC$"], 1);
}

// Each of the four names must be non-empty. Either all four begin with a blank or none does, and
// only the two listed countries have none.
TEST(CountryTableTest, OnlyChinaAndJapanKanjiCompoundTheirNames)
{
    std::set<std::string> WithoutBlank;
    for (const auto& Country : AllCountries())
    {
        const std::u16string* Names[] = {&Country.UnitSingular, &Country.UnitPlural, &Country.SubunitSingular,
                                         &Country.SubunitPlural};
        int Blanked = 0;
        for (const auto* Name : Names)
        {
            // ASSERT ends the test before [0] is read from an empty name.
            ASSERT_FALSE(Name->empty()) << NameOf(Country.CountryIndex);
            Blanked += (*Name)[0] == u' ' ? 1 : 0;
        }
        if (Blanked == 0)
            WithoutBlank.insert(NameOf(Country.CountryIndex));
        else
            EXPECT_EQ(Blanked, 4) << NameOf(Country.CountryIndex);
    }
    EXPECT_EQ(WithoutBlank, (std::set<std::string>{"China", "Japan (kanji)"}));
}

TEST(CountryTableTest, CountryNamesInListOrder)
{
    // Spot checks spread across the list pin the index order. Beyond the ends CountryName gives an
    // empty view, and 100 distinct names show that no two rows share a name.
    EXPECT_EQ(NameOf(0), "Andorra");
    EXPECT_EQ(NameOf(11), "Bolivia");
    EXPECT_EQ(NameOf(20), "China");
    EXPECT_EQ(NameOf(26), "Czech Republc");
    EXPECT_EQ(NameOf(36), "France");
    EXPECT_EQ(NameOf(52), "Japan (romaji)");
    EXPECT_EQ(NameOf(53), "Japan (kanji)");
    EXPECT_EQ(NameOf(75), "Russia");
    EXPECT_EQ(NameOf(87), "St. Vicent and Grenadines");
    EXPECT_EQ(NameOf(99), "Zimbabwe");
    EXPECT_TRUE(CountryName(100).empty());
    EXPECT_TRUE(CountryName(-1).empty());
    std::set<std::u16string_view> Names;
    for (int Index = 0; Index < CountryCount; ++Index)
        Names.insert(CountryName(Index));
    EXPECT_EQ(Names.size(), 100u);
}

TEST(CountryTableTest, RussianPluralCarriesItsStressAsACombiningAccent)
{
    const TCountryCurrency Russia(75);
    EXPECT_EQ(Russia.UnitPlural, u" рубле\u0301й");
    // The stress is a separate combining character, so the text is one UTF-16 unit longer than its
    // blank and letters.
    EXPECT_EQ(Russia.UnitPlural.size(), 8u); // blank, six letters, the accent
}
} // namespace
