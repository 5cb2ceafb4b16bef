// Amounts the fuzz targets found breaking a promise: well-formed text in, well-formed text out.
#include "PrintTo.h"
#include "TestSpeller.h"
#include "WellFormed.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace
{
constexpr int Bolivia = 11, UnitedStates = 96;

struct TFindingCase
{
    int Country;
    char16_t Thousand;
    char16_t Decimal;
    const char16_t* Amount;
    const char* Name;
};

class FuzzFindingTest : public ::testing::TestWithParam<TFindingCase>
{
};

// The fraction is cut after two (or three) UTF-16 units; a character above U+FFFF there must not
// leave half of its pair in the echo.
TEST_P(FuzzFindingTest, OutputStaysWellFormed)
{
    const TFindingCase& Case = GetParam();
    TTestSpeller Speller(TTestSpeller::TCountry{Case.Country}, Case.Thousand, Case.Decimal);
    const UnicodeString Output = Speller.SpellAmount(Case.Amount);
    EXPECT_TRUE(IsWellFormed(Output.View())) << ::testing::PrintToString(Output);
}

constexpr TFindingCase Findings[] = {
    {UnitedStates, u',', u'.', u"5.1\U0001F600", "HundredSubunits_PairAfterOneDigit"},
    {UnitedStates, u',', u'.', u"5.\U0001F600", "HundredSubunits_PairFirst"},
    {Bolivia, u'.', u',', u"3,12\U0001F600", "ThousandSubunits_PairAfterTwoDigits"},
};

INSTANTIATE_TEST_SUITE_P(SplitPairs, FuzzFindingTest, ::testing::ValuesIn(Findings),
                         [](const auto& Info) { return std::string(Info.param.Name); });
} // namespace
