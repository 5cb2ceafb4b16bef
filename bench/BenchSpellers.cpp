// Throughput of the spellers. SpellNumber (from text, as the program spells a typed number) runs
// against ICU's rule-based spellout on the same fixed pseudo-random numbers, for every language ICU
// also spells, and beside a floor that only writes the digits and copies a text; SpellAmount runs
// for a few countries. One run, then a table of the ratios.
#include "TestSpeller.h"

#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
struct TLanguage
{
    // The speller's own language number, handed to TTestSpeller; it is not the position in this
    // array.
    int Index;
    // Only labels the rows of the ratio table and the skip message.
    const char* Name;
    // The ICU locale whose spellout is compared, and the middle part of both benchmark names,
    // which the table later rebuilds to look the results up.
    const char* IcuLocale;
};

// Japanese (romaji) has no ICU counterpart; ICU's Japanese spellout writes kanji.
// clang-format off
constexpr TLanguage Languages[] = {
    {0, "Catalan", "ca"},           {1, "Chinese", "zh"},
    {2, "Czech", "cs"},             {3, "Danish", "da"},
    {4, "Dutch", "nl"},             {5, "English (GB)", "en_GB"},
    {6, "English (US)", "en_US"},   {7, "Esperanto", "eo"},
    {8, "Finnish", "fi"},           {9, "French", "fr"},
    {10, "German", "de"},           {11, "Hindi", "hi"},
    {12, "Hungarian", "hu"},        {13, "Italian", "it"},
    {15, "Japanese (kanji)", "ja"}, {16, "Norwegian", "nb"},
    {17, "Portuguese (Br)", "pt_BR"}, {18, "Portuguese (Pt)", "pt_PT"},
    {19, "Russian", "ru"},          {20, "Serbian", "sr"},
    {21, "Spanish", "es"},          {22, "Swedish", "sv"},
};
// clang-format on

struct TCountry
{
    // Passed to TTestSpeller::TCountry to pick the currency.
    int Index;
    // Forms the benchmark name "SpellAmount/<Name>" and the table row, so each name must differ
    // from the others for the lookup to find its own run.
    const char* Name;
};

// Each entry registers one SpellAmount benchmark.
constexpr TCountry Countries[] = {
    {96, "United States"}, {36, "France"},  {75, "Russia"}, {26, "Czech Republc"},
    {20, "China"},         {11, "Bolivia"}, {47, "India"},
};

// Every benchmark steps through these inputs one per iteration and wraps back to the first, so
// runs longer than 4096 iterations repeat the same numbers.
constexpr int InputCount = 4096;
// The three generators use Seed, Seed + 1 and Seed + 2, so each input set has its own sequence and
// that sequence is the same on every run.
constexpr std::uint64_t Seed = 20261214;

// Values and Texts run in parallel: Texts[i] is the plain decimal text of Values[i]. SpellNumber
// reads Texts while ICU and the floor read Values, so every side spells the same numbers.
struct TInputs
{
    const char* Name;
    std::vector<std::int64_t> Values;
    std::vector<UnicodeString> Texts;
};

// Repeated multiplication; N of zero or less gives 1. Callers pass at most 15, which fits in
// int64.
std::int64_t Power10(int N)
{
    std::int64_t P = 1;
    while (N-- > 0)
        P *= 10;
    return P;
}

// mt19937_64 gives the same sequence everywhere; the modulo bias is far below the noise.
TInputs MakeInputs(const char* Name, bool UpToFifteenDigits)
{
    std::mt19937_64 Random(Seed + (UpToFifteenDigits ? 1 : 0));
    TInputs Inputs{Name, {}, {}};
    for (int I = 0; I < InputCount; ++I)
    {
        std::int64_t Value;
        if (UpToFifteenDigits)
        {
            // The digit count is drawn first and the value then falls uniformly inside that
            // length, so each length from 1 to 15 is equally common instead of nearly all values
            // having 15 digits. Digits = 3: Low = 100, range 900, so the value lies in 100..999;
            // Digits = 1 has Low = 0, so 0..9 can occur.
            const int Digits = 1 + static_cast<int>(Random() % 15);
            const std::int64_t Low = Digits == 1 ? 0 : Power10(Digits - 1);
            Value = Low + static_cast<std::int64_t>(Random() % static_cast<std::uint64_t>(Power10(Digits) - Low));
        }
        else
            Value = static_cast<std::int64_t>(Random() % 1'000'000);
        Inputs.Values.push_back(Value);
        // std::to_string gives digits only, with no separators, so the speller's cleaning has
        // nothing to remove.
        Inputs.Texts.push_back(UnicodeString::FromUtf8(std::to_string(Value)));
    }
    return Inputs;
}

// Amounts as a user of that country types them: its own separators, grouped digits, all subunit digits.
std::vector<UnicodeString> MakeAmounts(const TCountryCurrency& Country)
{
    std::mt19937_64 Random(Seed + 2);
    std::vector<UnicodeString> Amounts;
    // Three fraction digits when a unit holds 1000 subunits, otherwise two.
    const int FractionDigits = Country.SubunitsPerUnit == 1000 ? 3 : 2;
    for (int I = 0; I < InputCount; ++I)
    {
        // The whole part is taken modulo 10^Digits, so it can have fewer digits than drawn: Digits
        // = 4 may give 57, and 0 is possible.
        const int Digits = 1 + static_cast<int>(Random() % 12);
        std::string Whole = std::to_string(Random() % static_cast<std::uint64_t>(Power10(Digits)));
        std::u16string Text;
        for (size_t D = 0; D < Whole.size(); ++D)
        {
            // A separator goes before digit D when the digits left from D on are a multiple of
            // three. "1234567": size 7, so D = 1 (6 left) and D = 4 (3 left) get one, giving
            // "1,234,567" with a comma separator.
            if (D > 0 && (Whole.size() - D) % 3 == 0)
                Text += Country.ThousandSeparator;
            Text += static_cast<char16_t>(Whole[D]);
        }
        // The decimal separator and every fraction digit are always written, even when the whole
        // part is 0.
        Text += Country.DecimalSeparator;
        for (int D = 0; D < FractionDigits; ++D)
            Text += static_cast<char16_t>(u'0' + Random() % 10);
        Amounts.push_back(UnicodeString(Text));
    }
    return Amounts;
}

// Reused: each side writes its words into one string kept across calls (SpellNumber's overload for
// callers that spell many numbers, ICU's format appending to a cleared string); otherwise each call
// makes a new one.
void SpellNumberBench(benchmark::State& State, int Language, const TInputs* Inputs, bool Reused)
{
    // One speller per benchmark, built before the timed loop so its construction is not counted.
    TTestSpeller Speller(Language, Gender::Masculine);
    size_t I = 0;
    UnicodeString Text, Words;
    for (auto _ : State)
    {
        // The caller's copy of the number (SpellNumber cleans it in place), in room kept from the last one.
        Text.Data().assign(Inputs->Texts[I].View());
        if (Reused)
        {
            // This overload writes into Words, which keeps its storage from the previous
            // iteration.
            Speller.SpellNumber(Text, Words);
            benchmark::DoNotOptimize(Words);
        }
        else
            benchmark::DoNotOptimize(Speller.SpellNumber(Text));
        // Wraps to the first input once all have been used.
        if (++I == Inputs->Texts.size())
            I = 0;
    }
    // One number per iteration, so items per second equals numbers spelled per second.
    State.SetItemsProcessed(State.iterations());
}

// What no speller can beat: the digits of the same value written out, and a new string holding a
// 60-character text, about the length of the words of a 1-15 digit number.
void FloorBench(benchmark::State& State, const TInputs* Inputs)
{
    const std::u16string Words(60, u'w');
    size_t I = 0;
    for (auto _ : State)
    {
        char Digits[24];
        // Any int64 needs at most 20 characters, so the 24-byte buffer always holds the digits.
        const auto End = std::to_chars(Digits, Digits + sizeof Digits, Inputs->Values[I]).ptr;
        benchmark::DoNotOptimize(End);
        // The copy stands for the allocation and fill of a fresh words string.
        std::u16string Copy(Words);
        benchmark::DoNotOptimize(Copy);
        if (++I == Inputs->Values.size())
            I = 0;
    }
    State.SetItemsProcessed(State.iterations());
}

void IcuBench(benchmark::State& State, const char* Locale, const TInputs* Inputs, bool Reused)
{
    UErrorCode Status = U_ZERO_ERROR;
    // Built once outside the loop, so loading the rules is not timed.
    const icu::RuleBasedNumberFormat Format(icu::URBNF_SPELLOUT, icu::Locale(Locale), Status);
    if (U_FAILURE(Status))
    {
        // A run that ends in an error is left out by the reporter, so Find gives 0 for it and its
        // table row is skipped.
        State.SkipWithError(u_errorName(Status));
        return;
    }
    size_t I = 0;
    icu::UnicodeString Kept;
    for (auto _ : State)
    {
        if (Reused)
        {
            // format appends to the string it is given, so Kept must be emptied first or it would
            // grow with every iteration.
            Kept.remove();
            Format.format(Inputs->Values[I], Kept);
            benchmark::DoNotOptimize(Kept);
        }
        else
        {
            // A new string each iteration, the counterpart of SpellNumber returning a new string.
            icu::UnicodeString Words;
            Format.format(Inputs->Values[I], Words);
            benchmark::DoNotOptimize(Words);
        }
        if (++I == Inputs->Values.size())
            I = 0;
    }
    State.SetItemsProcessed(State.iterations());
}

void SpellAmountBench(benchmark::State& State, int CountryIndex)
{
    // The separators are taken from the country's currency before the amounts are made.
    // MakeAmounts writes with the same currency separators, so the speller reads them as the
    // user's own.
    TTestSpeller Speller(TTestSpeller::TCountry{CountryIndex});
    Speller.ThousandSeparator = Speller.Currency->ThousandSeparator;
    Speller.DecimalSeparator = Speller.Currency->DecimalSeparator;
    // Made before the timed loop, so generating the amounts is not timed.
    const std::vector<UnicodeString> Amounts = MakeAmounts(*Speller.Currency);
    size_t I = 0;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Speller.SpellAmount(Amounts[I]));
        if (++I == Amounts.size())
            I = 0;
    }
    State.SetItemsProcessed(State.iterations());
}

// Keeps the CPU time per item of every run for the table printed after the console report.
class TTableReporter : public benchmark::ConsoleReporter
{
public:
    // CPU seconds per iteration, keyed by benchmark name; as each iteration spells one item, this
    // is also the time per item.
    std::map<std::string, double> SecondsPerItem;

    void ReportRuns(const std::vector<Run>& Runs) override
    {
        // Only plain iteration runs are kept, not aggregates such as means from repetitions, and
        // only those without error and with iterations, which also rules out dividing by zero. A
        // later run with the same name overwrites an earlier one.
        for (const Run& R : Runs)
            if (R.run_type == Run::RT_Iteration && !R.error_occurred && R.iterations > 0)
                SecondsPerItem[R.benchmark_name()] = R.cpu_accumulated_time / static_cast<double>(R.iterations);
        // Forwards to the console reporter so the usual report is still printed.
        ConsoleReporter::ReportRuns(Runs);
    }
};

// Turns seconds per item into a rate: 2.5e-7 s gives 4 000 000 per second, printed "4.00M/s"; 2e-6
// s gives 500 000, printed "500.0k/s". Callers only pass values above zero.
std::string Rate(double SecondsPerItem)
{
    char Buffer[32];
    const double PerSecond = 1.0 / SecondsPerItem;
    if (PerSecond >= 1e6)
        std::snprintf(Buffer, sizeof Buffer, "%.2fM/s", PerSecond / 1e6);
    else
        std::snprintf(Buffer, sizeof Buffer, "%.1fk/s", PerSecond / 1e3);
    return Buffer;
}

// The actual locale ICU loaded: a language without spellout rules falls back to the root rules.
bool IcuSpells(const char* Locale)
{
    UErrorCode Status = U_ZERO_ERROR;
    const icu::RuleBasedNumberFormat Format(icu::URBNF_SPELLOUT, icu::Locale(Locale), Status);
    if (U_FAILURE(Status))
        return false;
    // Asks the loaded formatter which locale it really used; the requested locale alone would not
    // reveal a fallback.
    const icu::Locale Actual = Format.getLocale(ULOC_ACTUAL_LOCALE, Status);
    return U_SUCCESS(Status) && std::string(Actual.getName()) != "" && std::string(Actual.getName()) != "root";
}
} // namespace

int main(int argc, char** argv)
{
    // Benchmarks are registered with pointers to these sets and to the Languages entries, so both
    // must live until the runs end, which they do here in main.
    const TInputs Sets[] = {MakeInputs("1-15 digits", true), MakeInputs("below 10^6", false)};
    std::vector<const TLanguage*> Compared;
    for (const TLanguage& Language : Languages)
    {
        // A language ICU cannot spell gets neither benchmark and is left out of Compared, so the
        // table never looks it up.
        if (!IcuSpells(Language.IcuLocale))
        {
            std::printf("ICU has no spellout rules for %s (%s): not compared\n", Language.Name, Language.IcuLocale);
            continue;
        }
        Compared.push_back(&Language);
        for (const TInputs& Set : Sets)
        {
            // Names read "SpellNumber/<locale>/<set>" and "ICU/<locale>/<set>", with "/reused"
            // appended for the reused variant; the table below rebuilds exactly these strings, so
            // the two places must change together.
            const std::string Suffix = std::string("/") + Language.IcuLocale + "/" + Set.Name;
            for (const bool Reused : {false, true})
            {
                const std::string Kind = Reused ? "/reused" : "";
                // RegisterBenchmark passes the trailing arguments on to SpellNumberBench after the
                // State.
                benchmark::RegisterBenchmark(("SpellNumber" + Suffix + Kind).c_str(), SpellNumberBench, Language.Index,
                                             &Set, Reused);
                benchmark::RegisterBenchmark(("ICU" + Suffix + Kind).c_str(), IcuBench, Language.IcuLocale, &Set,
                                             Reused);
            }
        }
    }
    // The floor depends only on the input set, so one per set serves every language.
    for (const TInputs& Set : Sets)
        benchmark::RegisterBenchmark((std::string("Floor/") + Set.Name).c_str(), FloorBench, &Set);
    for (const TCountry& Country : Countries)
        benchmark::RegisterBenchmark((std::string("SpellAmount/") + Country.Name).c_str(), SpellAmountBench,
                                     Country.Index);

    // Called after registration, so a benchmark filter on the command line applies to all the
    // benchmarks above; an argument it does not recognize ends the program with status 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TTableReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();

    // A name with no result, because it was filtered out or failed, gives 0, which every use below
    // treats as absent.
    const auto Find = [&](const std::string& Name)
    {
        const auto At = Reporter.SecondsPerItem.find(Name);
        return At == Reporter.SecondsPerItem.end() ? 0.0 : At->second;
    };
    std::printf("\n%-18s %-12s %12s %12s %8s %10s %9s\n", "language", "inputs", "SpellNumber", "ICU", "ratio",
                "x floor", "reused");
    double Lowest = 0, LowestReused = 0, HighestFloorRatio = 0;
    for (const TLanguage* Language : Compared)
        for (const TInputs& Set : Sets)
        {
            const std::string Suffix = std::string("/") + Language->IcuLocale + "/" + Set.Name;
            const double Ours = Find("SpellNumber" + Suffix), Icu = Find("ICU" + Suffix);
            const double Floor = Find(std::string("Floor/") + Set.Name);
            // A row needs both sides; missing either one, the pair is skipped.
            if (Ours == 0 || Icu == 0)
                continue;
            // Ratio is ICU's time over SpellNumber's, so above 1 means SpellNumber is faster: ICU
            // at 3 µs and SpellNumber at 1 µs give 3.0x. FloorRatio is how many floor times
            // SpellNumber takes.
            const double Ratio = Icu / Ours, FloorRatio = Floor > 0 ? Ours / Floor : 0;
            const double OursReused = Find("SpellNumber" + Suffix + "/reused"),
                         IcuReused = Find("ICU" + Suffix + "/reused");
            // 0 when the reused SpellNumber run is absent.
            const double RatioReused = OursReused > 0 ? IcuReused / OursReused : 0;
            // 0 marks "no value yet": the first ratio is taken as is, later ones only lower it.
            Lowest = Lowest == 0 ? Ratio : std::min(Lowest, Ratio);
            LowestReused = LowestReused == 0 ? RatioReused : std::min(LowestReused, RatioReused);
            HighestFloorRatio = std::max(HighestFloorRatio, FloorRatio);
            std::printf("%-18s %-12s %12s %12s %7.1fx %9.1fx %8.1fx\n", Language->Name, Set.Name, Rate(Ours).c_str(),
                        Rate(Icu).c_str(), Ratio, FloorRatio, RatioReused);
        }
    // The floor's own rate per set, printed once beneath the table.
    for (const TInputs& Set : Sets)
        if (const double Floor = Find(std::string("Floor/") + Set.Name); Floor > 0)
            std::printf("floor (to_chars and a 60-character copy), %s: %s\n", Set.Name, Rate(Floor).c_str());
    if (HighestFloorRatio > 0)
        std::printf("SpellNumber at most %.1fx the floor's time\n", HighestFloorRatio);
    if (Lowest > 0)
        std::printf("lowest ratio: %.1fx (each call a new string), %.1fx (both reusing their string)\n", Lowest,
                    LowestReused);
    // SpellAmount has no ICU counterpart here, so its table shows only the rate per country.
    std::printf("\n%-18s %12s\n", "SpellAmount", "amounts");
    for (const TCountry& Country : Countries)
        if (const double Seconds = Find(std::string("SpellAmount/") + Country.Name); Seconds > 0)
            std::printf("%-18s %12s\n", Country.Name, Rate(Seconds).c_str());
    return 0;
}
