// The numbers behind the Generate command without the window: reading the dialog's texts, the list
// near the end of the 64-bit range, random draws over wide ranges, and the number file's writer.
#include "ShellTestSupport.h"

#include "Exception.h"
#include "GeneratedNumbers.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace
{
// Tests the number helpers without opening a window. ReadGenerateLimit and ReadGenerateCount turn
// dialog text into an optional value. ForEachListNumber and ListCount walk a range up to its upper
// end. TRandomNumbers draws within limits from the seed given by SetRandomSeedForTests, and
// TNumberFileWriter writes lines to a file and reports write failures from Close. Only the random
// tests share state: the seed that their fixture sets before each test and clears after it.
constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();

// One row type serves both reading tables; the count reader's 32-bit result is widened to 64 bits
// before it is compared.
struct TReadCase
{
    const char16_t* Text;
    std::optional<std::int64_t> Value; // empty: refused
};

// googletest finds this through argument-dependent lookup, so a failing row is named by its text
// converted to UTF-8.
void PrintTo(const TReadCase& Row, std::ostream* Out)
{
    *Out << UnicodeString(Row.Text).ToUtf8();
}

TEST(ReadGenerateLimitTest, ReadsTheLeadingNumberAsADoubleTruncated)
{
    // The text is read as a leading floating-point number and truncated toward zero: "-12.9" gives
    // -12, "1e3" gives 1000, and "1e" stops at the "e" and gives 1. Leading blanks, a plus sign
    // and trailing letters are accepted, and text with no number reads as 0. A magnitude above the
    // 64-bit maximum is refused, so -2^63 is refused even though int64 holds it.
    const TReadCase Cases[] = {
        {u"12.9", 12},
        {u"-12.9", -12},
        {u"1e3", 1000},
        {u"  \t7", 7},
        {u"+5x", 5},
        {u"abc", 0},
        {u"", 0},
        {u"-", 0},
        {u"1e", 1},
        {u"99999999999999", 99999999999999},
        {u"9.2e18", 9200000000000000000},
        {u"1e19", std::nullopt},
        {u"-1e19", std::nullopt},
        {u"-9223372036854775808", std::nullopt}, // its magnitude does not fit
        {u"1e999", std::nullopt},
    };
    for (const TReadCase& Row : Cases)
        EXPECT_EQ(ReadGenerateLimit(Row.Text), Row.Value) << testing::PrintToString(Row);
}

TEST(ReadGenerateCountTest, ReadsLeadingDigitsWithinThirtyOneBits)
{
    // Only an optional sign and leading decimal digits count, so "2.5" gives 2 and "1e3" gives 1.
    // The accepted range is symmetric, ±(2^31 − 1): -2147483648 is refused even though int32 holds
    // it.
    const TReadCase Cases[] = {
        {u"2.5", 2},
        {u"-4", -4},
        {u" +3", 3},
        {u"1e3", 1},
        {u"x", 0},
        {u"", 0},
        {u"2147483647", 2147483647},
        {u"-2147483647", -2147483647},
        {u"2147483648", std::nullopt},
        {u"-2147483648", std::nullopt},
        {u"99999999999999", std::nullopt},
    };
    for (const TReadCase& Row : Cases)
    {
        // Widening keeps an empty result empty, so a refusal still compares equal to a row with
        // nullopt.
        const std::optional<std::int32_t> Read = ReadGenerateCount(Row.Text);
        EXPECT_EQ(Read ? std::optional<std::int64_t>(*Read) : std::nullopt, Row.Value) << testing::PrintToString(Row);
    }
}

// Collects the numbers ForEachListNumber hands to its callback, in order, so a whole list can be
// compared at once.
std::vector<std::int64_t> ListOf(std::int64_t From, std::int64_t To, std::int32_t Step)
{
    std::vector<std::int64_t> Numbers;
    ForEachListNumber(From, To, Step, [&Numbers](std::int64_t Number) { Numbers.push_back(Number); });
    return Numbers;
}

TEST(ListNumbersTest, StopsAtToAndBeforeTheEndOfTheRange)
{
    // The next step after 9 would be 12, which passes To = 10, so the list ends at 9.
    EXPECT_EQ(ListOf(0, 10, 3), (std::vector<std::int64_t>{0, 3, 6, 9}));
    EXPECT_EQ(ListOf(7, 7, 1), (std::vector<std::int64_t>{7}));
    // The number after Int64Max − 1 would be Int64Max + 3, which lies beyond int64, so the list
    // stops there instead of wrapping to a negative value.
    EXPECT_EQ(ListOf(Int64Max - 5, Int64Max, 4), (std::vector<std::int64_t>{Int64Max - 5, Int64Max - 1}));
    // A step that lands exactly on Int64Max still includes it.
    EXPECT_EQ(ListOf(Int64Max - 2, Int64Max, 1).back(), Int64Max);
    // ListCount gives (To − From) / Step, one fewer than the numbers listed: 5 / 4 = 1 here, and
    // 200000 / 2 = 100000 below.
    EXPECT_EQ(ListCount(Int64Max - 5, Int64Max, 4), 1);
    EXPECT_EQ(ListCount(0, 200000, 2), 100000);
}

// A fixed seed for the test, the clock again afterwards.
class RandomNumbersTest : public ::testing::Test
{
protected:
    // The fixed seed makes every draw in these tests repeat from run to run.
    void SetUp() override { SetRandomSeedForTests(20261214); }
    void TearDown() override { SetRandomSeedForTests(std::nullopt); }

    // The largest of Count draws, all checked to lie within the limits.
    static std::int64_t LargestDraw(std::int64_t Lower, std::int64_t Upper, int Count)
    {
        TRandomNumbers Random(Lower, Upper);
        // Starting at Lower keeps the result inside the limits even when Count is zero.
        std::int64_t Largest = Lower;
        for (int Drawn = 0; Drawn < Count; ++Drawn)
        {
            const std::int64_t Number = Random.Next();
            EXPECT_GE(Number, Lower);
            EXPECT_LE(Number, Upper);
            Largest = std::max(Largest, Number);
        }
        return Largest;
    }
};

TEST_F(RandomNumbersTest, EqualLimitsGiveTheLimit)
{
    // Equal limits leave a range of one number, so every draw must return it.
    TRandomNumbers Random(42, 42);
    for (int Drawn = 0; Drawn < 5; ++Drawn)
        EXPECT_EQ(Random.Next(), 42);
}

TEST_F(RandomNumbersTest, EveryJobStartsFromItsSeed)
{
    // Both generators are built after the same SetUp, so identical sequences show that each one
    // starts from the seed.
    TRandomNumbers First(1, 1000000), Second(1, 1000000);
    for (int Drawn = 0; Drawn < 20; ++Drawn)
        EXPECT_EQ(First.Next(), Second.Next());
}

TEST_F(RandomNumbersTest, WideRangesReachBeyondOneDraw)
{
    // A range of 2^32 numbers, one above 2^62 and the whole non-negative range: draws beyond 2^31, 2^62.
    EXPECT_GT(LargestDraw(0, (std::int64_t{1} << 32) - 1, 1000), std::int64_t{1} << 31);
    EXPECT_GT(LargestDraw(0, Int64Max, 1000), std::int64_t{1} << 62);
    // This range of 1001 numbers ends at Int64Max, so an offset added to Lower must not overflow,
    // and the draws must reach the top hundred.
    EXPECT_GT(LargestDraw(Int64Max - 1000, Int64Max, 1000), Int64Max - 100);
}

TEST(NumberFileWriterTest, RefusesAPathThatCannotBeOpened)
{
    TNumberFileWriter File;
    // Open reports a missing folder by returning false.
    EXPECT_FALSE(File.Open(u"/nonexistent-folder/numbers.txt"));
}

TEST(NumberFileWriterTest, AFullDiskIsReportedNotPassedOver)
{
    TNumberFileWriter File;
    // Open succeeds here; the error appears only when written data reaches the device. Close must
    // therefore return false and keep the system's error text in Reason.
    ASSERT_TRUE(File.Open(u"/dev/full"));
    for (std::int64_t Number = 0; Number < 200000; ++Number)
        File.Write(Number);
    EXPECT_FALSE(File.Close());
    EXPECT_EQ(File.Reason(), UnicodeString(u"No space left on device"));
}

TEST(NumberFileWriterTest, WritesDigitsAndCrLfPastTheBuffer)
{
    const std::string Path = UseFreshConfigFolder() + "/numbers.txt";
    std::string Expected;
    {
        TNumberFileWriter File;
        ASSERT_TRUE(File.Open(UnicodeString::FromUtf8(Path)));
        for (std::int64_t Number :
             {std::int64_t{0}, std::int64_t{-17}, Int64Max, std::numeric_limits<std::int64_t>::min()})
        {
            File.Write(Number);
            Expected += std::to_string(Number) + "\r\n";
        }
        // Enough lines to pass the buffer several times.
        for (std::int64_t Number = 1000000000000; Number < 1000000200000; ++Number)
        {
            File.Write(Number);
            Expected += std::to_string(Number) + "\r\n";
        }
        // Close writes out the last partial buffer before the file is read back.
        File.Close();
    }
    // Each line is the number exactly as std::to_string prints it, followed by CR LF.
    EXPECT_EQ(ReadTextFile(Path), Expected);
}
} // namespace
