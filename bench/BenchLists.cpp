// Numbers from the clipboard into Memo1 on Qt's offscreen platform: 100 000 whole numbers on the
// Integers page and 100 000 amounts on the Currency page, each against loading the same output
// text into Memo1 alone. Both timings run until the window has been laid out and painted again.
// Prints the medians and their ratio (the goal is a ratio within 1.3), and the time the list
// speller takes alone, without the clipboard and the text area.
//
// With the argument "long-line": the command on one run of 1 000 000 digits, whose echo is a single
// line of text, against the command on 100 000 numbers of nine digits, the same number of characters
// one to a line (the goal is a ratio within 1.5); beside each, one repaint of Memo1's first lines.
#include "Clipbrd.h"
#include "Forms.h"
#include "U_num.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int Numbers = 100'000;
constexpr int Rounds = 5;

// Milliseconds that Work takes, including the layout and painting it leaves to the message loop.
double Milliseconds(const std::function<void()>& Work)
{
    FormNaL->Memo1->Clear();
    QApplication::processEvents();
    const auto Start = std::chrono::steady_clock::now();
    Work();
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
}

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

// A number of 1 to 15 digits, grouped by threes with Separator as a user would write it.
std::u16string GroupedNumber(std::mt19937_64& Random, char16_t Separator)
{
    const int Digits = 1 + static_cast<int>(Random() % 15);
    std::u16string Text;
    for (int Digit = 0; Digit < Digits; ++Digit)
    {
        if (Digit > 0 && (Digits - Digit) % 3 == 0)
            Text += Separator;
        Text += static_cast<char16_t>(u'0' + (Digit == 0 ? 1 + Random() % 9 : Random() % 10));
    }
    return Text;
}

// Spell is the list speller the command calls, timed alone for the share of the words.
void Measure(const char* Name, const UnicodeString& Text, const std::function<void()>& Spell)
{
    Clipboard()->SetAsText(Text);
    std::vector<double> Command, Load, Words;
    UnicodeString Output;
    for (int Round = 0; Round < Rounds; ++Round)
    {
        Command.push_back(Milliseconds([] { FormNaL->FromClipboard1Click(nullptr); }));
        Output = FormNaL->Memo1->Text();
        Load.push_back(Milliseconds([&] { FormNaL->Memo1->SetText(Output); }));
        Words.push_back(Milliseconds(Spell));
    }
    const double CommandMs = Median(Command), LoadMs = Median(Load);
    std::printf("%-22s %9d lines %10.1f ms %10.1f ms %7.2f %10.1f ms\n", Name, 3 * Numbers, CommandMs, LoadMs,
                CommandMs / LoadMs, Median(Words));
}

// The median times of the clipboard command on Text and of repainting the first lines of Memo1 after it,
// as the caret's blinking does while the window stands idle.
std::pair<double, double> CommandAndRepaint(const UnicodeString& Text)
{
    Clipboard()->SetAsText(Text);
    std::vector<double> Command, Repaint;
    for (int Round = 0; Round < Rounds; ++Round)
    {
        Command.push_back(Milliseconds([] { FormNaL->FromClipboard1Click(nullptr); }));
        // The caret shows in the text area that has the focus.
        FormNaL->Memo1->setFocus();
        QApplication::processEvents();
        const auto Start = std::chrono::steady_clock::now();
        FormNaL->Memo1->viewport()->repaint(0, 0, FormNaL->Memo1->viewport()->width(), 20);
        Repaint.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
    }
    return {Median(Command), Median(Repaint)};
}

// A run of 10 * Numbers digits in one token against Numbers numbers of nine digits, one to a line.
void MeasureLongLine(std::mt19937_64& Random)
{
    std::u16string Run, Lines;
    for (int Digit = 0; Digit < 10 * Numbers; ++Digit)
    {
        const auto Next = [&]
        { return static_cast<char16_t>(u'0' + (Digit % 10 == 0 ? 1 + Random() % 9 : Random() % 10)); };
        Run += Next();
        Lines += Digit % 10 == 9 ? u'\n' : Next();
    }
    const auto [RunMs, RunRepaintMs] = CommandAndRepaint(UnicodeString(Run));
    const auto [LinesMs, LinesRepaintMs] = CommandAndRepaint(UnicodeString(Lines));
    std::printf("%-32s %13s %13s\n", "clipboard", "command", "repaint");
    std::printf("%-32s %10.1f ms %10.2f ms\n", "1 000 000 digits in one run", RunMs, RunRepaintMs);
    std::printf("%-32s %10.1f ms %10.2f ms\n", "100 000 numbers of nine digits", LinesMs, LinesRepaintMs);
    std::printf("%-32s %13.2f (goal within 1.5)\n", "ratio", RunMs / LinesMs);
}

// 100 000 numbers and 100 000 amounts, each against loading Memo1 with the command's output alone.
void MeasureLists(std::mt19937_64& Random)
{
    std::u16string Integers, Amounts;
    for (int Index = 0; Index < Numbers; ++Index)
    {
        Integers += u"item " + GroupedNumber(Random, u',') + u" units\n";
        Amounts +=
            u"paid $" + GroupedNumber(Random, u',') + u"." + GroupedNumber(Random, u',').substr(0, 2) + u" on time\n";
    }

    std::printf("%-22s %15s %13s %13s %7s %13s\n", "page", "output", "clipboard", "Memo1 alone", "ratio",
                "words alone");
    const UnicodeString IntegersText(Integers), AmountsText(Amounts);
    Measure("Integers (numbers)", IntegersText, [&] { FormNaL->SpellNumberList(IntegersText.View()); });
    FormNaL->PageControl1->SetActivePageIndex(1);
    FormNaL->PageControl1Change(nullptr);
    Measure("Currency (amounts)", AmountsText, [&] { FormNaL->SpellAmountList(AmountsText.View(), true); });
}
} // namespace

int main(int Count, char** Arguments)
{
    const bool LongLine = Count > 1 && std::string(Arguments[1]) == "long-line";
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string Config = (std::filesystem::temp_directory_path() / "tellvarion-bench-XXXXXX").string();
    if (!mkdtemp(Config.data()))
        return 2;
    setenv("XDG_CONFIG_HOME", Config.c_str(), 1);
    {
        TApplication Program;
        Application->CreateForm(FormNaL);
        FormNaL->show();
        QApplication::processEvents();

        // English (US), United States, the user writing ',' and '.'.
        std::mt19937_64 Random(20240611);
        if (LongLine)
            MeasureLongLine(Random);
        else
            MeasureLists(Random);
        Application->DestroyForms();
    }
    std::filesystem::remove_all(Config);
    return 0;
}
