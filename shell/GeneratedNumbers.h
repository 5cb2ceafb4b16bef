// The numbers the Generate command makes: the dialog's values read from their texts, the list from
// From to To by an increment, random draws between two limits, and the file of bare numbers.
#pragma once

#include "UnicodeString.h"
#include "WholeFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

// From or To (Lower or Upper limit): leading white space is skipped and the leading decimal number
// (sign, digits, '.' fraction, exponent) is read as a double, truncated toward zero; a text without a
// number reads as 0. Empty when the value or its magnitude lies beyond the signed 64-bit range.
std::optional<std::int64_t> ReadGenerateLimit(std::u16string_view Text);

// Increment or How many: leading white space, an optional sign, decimal digits up to the first other
// character; no digits read as 0. Empty when the magnitude passes 2^31 - 1.
std::optional<std::int32_t> ReadGenerateCount(std::u16string_view Text);

// The number of increments from From to To (a list has one entry more). Step > 0, From <= To.
std::int64_t ListCount(std::int64_t From, std::int64_t To, std::int32_t Step);

// Hands Take each number From, From + Step, ... that is at most To; the list ends before a step
// would pass the 64-bit range. Step > 0, From <= To.
template <class TTake> void ForEachListNumber(std::int64_t From, std::int64_t To, std::int32_t Step, TTake&& Take)
{
    for (std::int64_t Number = From;; Number += Step)
    {
        Take(Number);
        if (static_cast<std::uint64_t>(To) - static_cast<std::uint64_t>(Number) < static_cast<std::uint64_t>(Step))
            return;
    }
}

// Independent draws between two limits, both included. Every job seeds anew with the current time
// in whole seconds, so two jobs started within one second draw the same numbers.
class TRandomNumbers
{
public:
    TRandomNumbers(std::int64_t Lower, std::int64_t Upper);
    std::int64_t Next();

private:
    // A value from 0 to 2^31 - 1.
    std::uint64_t Draw31() { return FGenerator() >> 1; }

    std::mt19937 FGenerator;
    std::int64_t FLower;
    std::uint64_t FWidth; // Upper - Lower + 1, at most 2^63
    int FDraws;           // 31-bit draws joined for one number: enough bits to reach every value of the range
};

// Makes every later random job start from Seed instead of the clock; an empty Seed goes back to the
// clock. Called by tests only.
void SetRandomSeedForTests(std::optional<std::uint32_t> Seed);

// Writes one number a line: decimal digits, a '-' first for a negative number, CR LF after every
// line, ASCII, no signature. Lines are gathered in a large buffer and written in big blocks. The file
// is replaced only whole (TFileReplacement): until Close succeeds, an old file at the path stays.
class TNumberFileWriter
{
public:
    TNumberFileWriter();
    ~TNumberFileWriter();
    TNumberFileWriter(const TNumberFileWriter&) = delete;
    TNumberFileWriter& operator=(const TNumberFileWriter&) = delete;

    // Makes the new file beside Path; false when it cannot be made.
    bool Open(const UnicodeString& Path);
    void Write(std::int64_t Number);
    // Writes what is left and gives the file its name. False when a write failed: nothing is left
    // behind, and Reason() tells why.
    bool Close();
    // The system's reason for the first failure ("No space left on device").
    UnicodeString Reason() const;

private:
    void Flush();

    std::unique_ptr<TFileReplacement> FFile;
    std::unique_ptr<char[]> FBuffer;
    std::size_t FUsed = 0;
};
