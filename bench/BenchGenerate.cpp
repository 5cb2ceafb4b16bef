// The Generate command against what it cannot avoid. On screen: the list 0 to 95000 (95 001 entries
// with their words) through the real dialog, beside loading the same text into Memo1 alone. To a file:
// 10 000 000 numbers through the number file's writer, and through the dialog with its questions and
// save dialog, beside a tight std::to_chars and fwrite loop. Qt's offscreen platform; the files go to
// a temporary folder that is removed at the end. Each pair compares fairly only when each side runs in
// a program of its own (the heap a run leaves behind speeds up the next): bench/run_generate.sh does so.
#include "Forms.h"
#include "GeneratedNumbers.h"
#include "U_generate.h"
#include "U_num.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
constexpr std::int64_t FileNumbers = 10000000;
std::string Folder;

// Every message box is answered Yes; every save dialog takes the numbers file of the folder.
class TAnswerer : public QObject
{
protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::Show)
            return false;
        if (auto* Box = qobject_cast<QMessageBox*>(Watched))
            QTimer::singleShot(0, Box, [Box] { Box->button(QMessageBox::Yes)->click(); });
        else if (auto* Dialog = qobject_cast<QFileDialog*>(Watched))
            QTimer::singleShot(0, Dialog,
                               [Dialog]
                               {
                                   Dialog->selectFile(QString::fromStdString(Folder + "/dialog.txt"));
                                   QMetaObject::invokeMethod(Dialog, "accept");
                               });
        return false;
    }
};

// Runs Tools, Generate with the three values, pressing OK.
void Generate(const char16_t* From, const char16_t* To, const char16_t* Step)
{
    QTimer::singleShot(0, qApp,
                       [=]
                       {
                           auto* Dialog =
                               dynamic_cast<TFGenerate*>(FormNaL->findChild<QMainWindow*>(QStringLiteral("FGenerate")));
                           Dialog->Edit1->SetText(From);
                           Dialog->Edit2->SetText(To);
                           Dialog->Edit3->SetText(Step);
                           Dialog->Button1->Click();
                       });
    FormNaL->Generate1->Action()->trigger();
}

void OnScreenGenerate(benchmark::State& State)
{
    // Once untimed, as OnScreenMemoAlone makes its text: both then start from a grown heap.
    Generate(u"0", u"95000", u"1");
    for (auto _ : State)
    {
        State.PauseTiming();
        FormNaL->Memo1->Clear();
        QApplication::processEvents();
        State.ResumeTiming();
        Generate(u"0", u"95000", u"1");
    }
    State.counters["blocks"] = FormNaL->Memo1->blockCount();
}

void OnScreenMemoAlone(benchmark::State& State)
{
    Generate(u"0", u"95000", u"1");
    const UnicodeString Text = FormNaL->Memo1->Text();
    for (auto _ : State)
    {
        State.PauseTiming();
        FormNaL->Memo1->Clear();
        QApplication::processEvents();
        State.ResumeTiming();
        // Painted once, as the command paints it.
        FormNaL->Memo1->SetText(Text);
        FormNaL->Memo1->repaint();
    }
    State.counters["blocks"] = FormNaL->Memo1->blockCount();
}

void FileWriter(benchmark::State& State)
{
    const UnicodeString Path = UnicodeString::FromUtf8(Folder + "/writer.txt");
    for (auto _ : State)
    {
        TNumberFileWriter File;
        File.Open(Path);
        ForEachListNumber(0, FileNumbers - 1, 1, [&File](std::int64_t Number) { File.Write(Number); });
        File.Close();
    }
}

void FileThroughDialog(benchmark::State& State)
{
    for (auto _ : State)
        Generate(u"0", u"9999999", u"1");
}

void FileToCharsFwrite(benchmark::State& State)
{
    const std::string Path = Folder + "/fwrite.txt";
    for (auto _ : State)
    {
        std::FILE* File = std::fopen(Path.c_str(), "wb");
        char Line[24];
        for (std::int64_t Number = 0; Number < FileNumbers; ++Number)
        {
            char* End = std::to_chars(Line, Line + 20, Number).ptr;
            *End++ = '\r';
            *End++ = '\n';
            std::fwrite(Line, 1, static_cast<std::size_t>(End - Line), File);
        }
        std::fclose(File);
    }
}
} // namespace

BENCHMARK(OnScreenGenerate)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OnScreenMemoAlone)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(FileWriter)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(FileThroughDialog)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(FileToCharsFwrite)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Folder = (std::filesystem::temp_directory_path() / "tellvarion-bench-XXXXXX").string();
    if (!mkdtemp(Folder.data()))
        return 2;
    // The window's settings stay in the temporary folder too.
    setenv("XDG_CONFIG_HOME", Folder.c_str(), 1);
    {
        TApplication Program;
        qApp->installEventFilter(new TAnswerer);
        Application->CreateForm(FormNaL);
        FormNaL->show();
        QApplication::processEvents();
        benchmark::RunSpecifiedBenchmarks();
    }
    std::filesystem::remove_all(Folder);
    benchmark::Shutdown();
    return 0;
}
