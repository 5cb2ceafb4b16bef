// CleanNumber on any text, in any language and gender, with any pair of user separators: the text
// comes back cleaned exactly as the plain step-by-step reading says, with the thousand-separator
// note exactly when the two readings differ, and well-formed when it went in well-formed (with
// separators that are whole characters).
#include "FuzzSupport.h"
#include "TestSpeller.h"

#include <memory>

using namespace FuzzSupport;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    TFuzzInput Input(Data, Size);
    TTestSpeller Speller;
    Speller.Note = UntouchedNote;
    Speller.SetLanguage(Input.Pick(-1, 23));
    Speller.GenderIndex = Input.Pick(-1, 2);
    Speller.ThousandSeparator = Input.Separator();
    Speller.DecimalSeparator = Input.Separator();
    UnicodeString Text = Input.Text();
    const UnicodeString Before = Text;

    const UnicodeString& Cleaned = Speller.CleanNumber(Text);
    FUZZ_REQUIRE(&Cleaned == &Text);

    const TCleaned Expected = ReferenceClean(Before.View(), Speller.ThousandSeparator, Speller.DecimalSeparator);
    FUZZ_REQUIRE(Text.Data() == Expected.Text);
    FUZZ_REQUIRE(Speller.Note == (Expected.Noted ? CheckSeparatorNote : UntouchedNote));
    // A separator that is half of a pair leaves the other half behind when it is taken out.
    if (IsWellFormed(Before.View()) && !IsSurrogate(Speller.ThousandSeparator) &&
        !IsSurrogate(Speller.DecimalSeparator))
        FUZZ_REQUIRE(IsWellFormed(Text.View()));
    return 0;
}
