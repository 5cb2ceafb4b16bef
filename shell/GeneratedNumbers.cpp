/*
 * Reads the Generate dialog's texts into limits and counts, counts and walks number lists, draws
 * bounded random numbers from a Mersenne Twister, and gathers number lines for a file that
 * replaces its target only whole. The seed is shared state: SetRandomSeedForTests fixes it for
 * every TRandomNumbers built afterwards. TNumberFileWriter needs Open before any Write or Close.
 */
#include "GeneratedNumbers.h"

#include "Conversions.h"

#include <charconv>
#include <cmath>
#include <ctime>

namespace
{
// The C library's white space in the "C" locale.
bool IsWhiteSpace(char16_t Ch)
{
    return Ch == u' ' || (Ch >= u'\t' && Ch <= u'\r');
}

std::u16string_view SkipWhiteSpace(std::u16string_view Text)
{
    std::size_t Start = 0;
    while (Start < Text.size() && IsWhiteSpace(Text[Start]))
        ++Start;
    return Text.substr(Start);
}

std::optional<std::uint32_t> FixedSeed;

std::uint32_t JobSeed()
{
    // Seconds since the epoch, cut to 32 bits.
    return FixedSeed ? *FixedSeed : static_cast<std::uint32_t>(std::time(nullptr));
}

constexpr std::uint64_t Range31 = std::uint64_t{1} << 31;
constexpr std::uint64_t Range62 = std::uint64_t{1} << 62;

// A longest line: '-', 19 digits, CR LF.
constexpr std::size_t LongestLine = 22;
constexpr std::size_t BufferSize = std::size_t{1} << 20;
} // namespace

std::optional<std::int64_t> ReadGenerateLimit(std::u16string_view Text)
{
    // Read as a double, as the dialog's value always was: every 14-digit integer is exact.
    const double Value = static_cast<double>(ReadNumber(SkipWhiteSpace(Text)).Value);
    // 2^63: neither it nor the most negative 64-bit value has a magnitude that fits.
    constexpr double Limit = 9223372036854775808.0;
    // Written as a negated comparison so that a NaN fails too.
    if (!(std::fabs(Value) < Limit))
        return std::nullopt;
    // The cast truncates toward zero: 12.9 gives 12, and -12.9 gives -12.
    return static_cast<std::int64_t>(Value);
}

std::optional<std::int32_t> ReadGenerateCount(std::u16string_view Text)
{
    Text = SkipWhiteSpace(Text);
    std::size_t At = 0;
    bool Negative = false;
    if (At < Text.size() && (Text[At] == u'+' || Text[At] == u'-'))
        Negative = Text[At++] == u'-';
    constexpr std::int64_t Largest = 2147483647;
    std::int64_t Magnitude = 0;
    for (; At < Text.size() && Text[At] >= u'0' && Text[At] <= u'9'; ++At)
    {
        Magnitude = Magnitude * 10 + (Text[At] - u'0');
        // Checked after each digit, so no run of digits can overflow the 64-bit sum: 2147483648
        // fails at its last digit.
        if (Magnitude > Largest)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(Negative ? -Magnitude : Magnitude);
}

std::int64_t ListCount(std::int64_t From, std::int64_t To, std::int32_t Step)
{
    // The difference is taken unsigned so that it stays exact when it exceeds the signed range.
    // For example, From 1, To 10 and Step 3 give 9 / 3 = 3.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(To) - static_cast<std::uint64_t>(From)) /
                                     static_cast<std::uint64_t>(Step));
}

// ---- Random numbers

TRandomNumbers::TRandomNumbers(std::int64_t Lower, std::int64_t Upper)
    : FGenerator(JobSeed()), FLower(Lower),
      FWidth(static_cast<std::uint64_t>(Upper) - static_cast<std::uint64_t>(Lower) + 1), FDraws(FWidth <= Range31   ? 1
                                                                                                : FWidth <= Range62 ? 2
                                                                                                                    : 3)
{
}

std::int64_t TRandomNumbers::Next()
{
    // Joins FDraws 31-bit draws, and any bits shifted past 64 fall away; the modulo then folds the
    // result into the width.
    std::uint64_t Drawn = Draw31();
    for (int Draw = 1; Draw < FDraws; ++Draw)
        Drawn = (Drawn << 31) | Draw31();
    // Adding unsigned and casting back lands in the signed range: Lower -5, width 11 and remainder
    // 7 give 2.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(FLower) + Drawn % FWidth);
}

void SetRandomSeedForTests(std::optional<std::uint32_t> Seed)
{
    FixedSeed = Seed;
}

// ---- The number file

TNumberFileWriter::TNumberFileWriter() : FBuffer(new char[BufferSize])
{
}

TNumberFileWriter::~TNumberFileWriter() = default;

bool TNumberFileWriter::Open(const UnicodeString& Path)
{
    FFile = std::make_unique<TFileReplacement>(Path.ToUtf8());
    FUsed = 0;
    return FFile->IsOpen();
}

void TNumberFileWriter::Write(std::int64_t Number)
{
    // Room for a whole longest line is checked first, so to_chars and the CR LF always fit.
    if (BufferSize - FUsed < LongestLine)
        Flush();
    char* const Line = FBuffer.get() + FUsed;
    char* End = std::to_chars(Line, Line + LongestLine, Number).ptr;
    *End++ = '\r';
    *End++ = '\n';
    FUsed += static_cast<std::size_t>(End - Line);
}

bool TNumberFileWriter::Close()
{
    Flush();
    // A full disk would leave a shortened list that passes for the whole: it goes with the failure.
    return FFile->Commit();
}

UnicodeString TNumberFileWriter::Reason() const
{
    return FFile->Reason();
}

void TNumberFileWriter::Flush()
{
    // A failed write shows only when Close commits the file.
    FFile->Write(FBuffer.get(), FUsed);
    FUsed = 0;
}
