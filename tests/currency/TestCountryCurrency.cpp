// The currency record: built from a country index, empty for an index outside the list.
#include "CountryCurrency.h"
#include "PrintTo.h"
#include "TestSpeller.h"

#include <gtest/gtest.h>

namespace
{
TEST(CountryCurrencyTest, FirstAndLastRows)
{
    // Row 0 starts the country list. Its unit and subunit names begin with a blank, and its
    // conjunction has a blank on each side.
    const TCountryCurrency Andorra(0);
    EXPECT_EQ(Andorra.CountryIndex, 0);
    EXPECT_EQ(Andorra.LanguageIndex, 0);
    EXPECT_EQ(Andorra.ThousandSeparator, u'.');
    EXPECT_EQ(Andorra.DecimalSeparator, u',');
    EXPECT_EQ(Andorra.Symbol, u"EUR");
    EXPECT_EQ(Andorra.UnitSingular, u" euro");
    EXPECT_EQ(Andorra.UnitPlural, u" euros");
    EXPECT_EQ(Andorra.Conjunction, u" et ");
    EXPECT_EQ(Andorra.UnitGender, 1);
    EXPECT_EQ(Andorra.SubunitSingular, u" cent");
    EXPECT_EQ(Andorra.SubunitPlural, u" cents");
    EXPECT_EQ(Andorra.SubunitsPerUnit, 100);
    EXPECT_EQ(Andorra.SubunitGender, 1);

    const TCountryCurrency Zimbabwe(99);
    EXPECT_EQ(Zimbabwe.CountryIndex, 99);
    EXPECT_EQ(Zimbabwe.LanguageIndex, 6);
    EXPECT_EQ(Zimbabwe.Symbol, u"Z$");
    EXPECT_EQ(Zimbabwe.UnitPlural, u" Zimbabwe dollars");
}

TEST(CountryCurrencyTest, EveryRowKnowsItsIndex)
{
    // Every index from 0 to CountryCount - 1 builds a record whose CountryIndex is that same
    // index.
    for (int Index = 0; Index < CountryCount; ++Index)
        EXPECT_EQ(TCountryCurrency(Index).CountryIndex, Index);
}

TEST(CountryCurrencyTest, IndexOutsideTheListGivesEmptyTexts)
{
    // -1 is a country list without a selection.
    for (const int Index : {-1, 100, 1 << 30})
    {
        const TCountryCurrency Record(Index);
        EXPECT_TRUE(Record.Symbol.empty() && Record.UnitSingular.empty() && Record.UnitPlural.empty() &&
                    Record.Conjunction.empty() && Record.SubunitSingular.empty() && Record.SubunitPlural.empty())
            << Index;
        EXPECT_NE(Record.LanguageIndex, 0) << "no language may pass for Catalan";
    }
}

TEST(CountryCurrencyTest, FillReplacesTheWordsAnAmountIsSpelledWith)
{
    // Country 96 is set up with ',' as the user's thousands separator and '.' as the user's
    // decimal separator.
    TTestSpeller Speller(TTestSpeller::TCountry{96}, u',', u'.'); // United States
    TCountryCurrency& Record = *Speller.Currency;
    // Fill overwrites the record in place with swapped separators and new names, and keeps the
    // other values. SpellAmount then echoes the amount with the record's '.' and ','. It also uses
    // the plural " crowns" for 2,000 and the singular " penny" for 1.
    Record.Fill(Record.CountryIndex, Record.LanguageIndex, u'.', u',', u"X", u" crown", u" crowns", u" ",
                Record.UnitGender, u" penny", u" pence", 100, Record.SubunitGender);
    EXPECT_EQ(Speller.SpellAmount(u"2,000.01"), UnicodeString(u"2.000,01\r\ntwo thousand crowns and one penny"));
}
} // namespace
