/*
 * Support for the window tests: records and answers every message box, fakes keys and tab clicks,
 * and gives each test its own settings folder. An event filter on the application catches each
 * message box as it is shown and, once the box's own loop runs, notes it in ShownBoxes and clicks
 * the next scripted answer. Tests queue answers with AnswerNextBoxes and read the boxes with
 * TakeShownBoxes. TWindowTest starts and ends the main form, and its TearDown fails the test for
 * any box that no test took.
 */
#include "ShellTestSupport.h"

#include "SystemCalls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <filesystem>

namespace
{
// Filled by the watcher and emptied only by TakeShownBoxes.
std::vector<TShownBox> ShownBoxes;
// Each box shown takes one answer from the front.
std::deque<QMessageBox::StandardButton> ScriptedAnswers;

// The button of the next scripted answer, or null when none is left.
QAbstractButton* ScriptedAnswer(QMessageBox* Box)
{
    if (ScriptedAnswers.empty())
        return nullptr;
    const QMessageBox::StandardButton Answer = ScriptedAnswers.front();
    ScriptedAnswers.pop_front();
    QAbstractButton* Button = Box->button(Answer);
    // A null return makes the caller fall back to the default button.
    if (!Button)
        ADD_FAILURE() << "the box \"" << Box->windowTitle().toStdString() << "\" has no button " << Answer;
    return Button;
}

// Answers each message box from a zero-time timer once its own event loop runs, and notes it.
class TBoxWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // The Show event comes before the box's modal loop runs, so the zero timer fires inside
        // that loop; with Box as its context, the timer is dropped if the box is destroyed first.
        if (Event->type() == QEvent::Show)
            if (auto* Box = qobject_cast<QMessageBox*>(Watched))
                QTimer::singleShot(0, Box,
                                   [Box]
                                   {
                                       ShownBoxes.push_back({Box->windowTitle(), Box->text(), Box->icon()});
                                       QAbstractButton* Answer = ScriptedAnswer(Box);
                                       // The order is the scripted answer, then the default
                                       // button, then the first button, and reject only when the
                                       // box has no buttons.
                                       if (!Answer)
                                           Answer = Box->defaultButton();
                                       if (!Answer && !Box->buttons().isEmpty())
                                           Answer = Box->buttons().first();
                                       if (Answer)
                                           Answer->click();
                                       else
                                           Box->reject();
                                   });
        // Returning false lets the event reach the box as usual.
        return false;
    }
};
} // namespace

std::vector<TShownBox> TakeShownBoxes()
{
    std::vector<TShownBox> Boxes;
    Boxes.swap(ShownBoxes);
    return Boxes;
}

void AnswerNextBoxes(std::vector<QMessageBox::StandardButton> Answers)
{
    // This replaces any leftover answers instead of adding to them.
    ScriptedAnswers.assign(Answers.begin(), Answers.end());
}

std::size_t TakeUnusedAnswers()
{
    const std::size_t Unused = ScriptedAnswers.size();
    ScriptedAnswers.clear();
    return Unused;
}

void WatchModalBoxes()
{
    qApp->installEventFilter(new TBoxWatcher(qApp));
}

void PressKey(QWidget* Widget, int Key, Qt::KeyboardModifiers Modifiers, const QString& Text)
{
    QKeyEvent Press(QEvent::KeyPress, Key, Modifiers, Text);
    QApplication::sendEvent(Widget, &Press);
    QKeyEvent Release(QEvent::KeyRelease, Key, Modifiers, Text);
    QApplication::sendEvent(Widget, &Release);
}

void TypeText(QWidget* Widget, const QString& Text)
{
    for (const QChar Ch : Text)
    {
        int Key = Qt::Key_unknown;
        // Qt key codes for letters are upper-case, so 'a' sends 0x41 (Key_A); non-ASCII characters
        // go as Key_unknown with the character in the event text.
        if (Ch.unicode() < 0x80)
            Key = Ch.isLetter() ? Ch.toUpper().unicode() : Ch.unicode();
        PressKey(Widget, Key, Qt::NoModifier, QString(Ch));
    }
}

void ClickTab(TPageControl* Pages, int Index)
{
    QTabBar* Bar = Pages->tabBar();
    const QPointF At = Bar->tabRect(Index).center();
    const QPointF Global = Bar->mapToGlobal(At);
    // The press holds the left button and the release holds none, as a real click does.
    QMouseEvent Press(QEvent::MouseButtonPress, At, Global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Bar, &Press);
    QMouseEvent Release(QEvent::MouseButtonRelease, At, Global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Bar, &Release);
}

std::string UseFreshConfigFolder()
{
    // Each call makes a new folder: config-1, config-2 and so on.
    static std::atomic<int> Count = 0;
    const std::filesystem::path Root = std::getenv("TELLVARION_TEST_ROOT");
    const std::filesystem::path Folder = Root / ("config-" + std::to_string(++Count));
    std::filesystem::create_directories(Folder);
    setenv("XDG_CONFIG_HOME", Folder.c_str(), 1);
    return Folder.string();
}

std::string SettingsFileIn(const std::string& ConfigFolder)
{
    const std::string Base = std::filesystem::path(ProgramFileName().ToUtf8()).stem().string();
    // For a program file named prog, this gives ConfigFolder/prog/prog.INI.
    return ConfigFolder + "/" + Base + "/" + Base + ".INI";
}

void TWindowTest::SetUp()
{
    ConfigFolder = UseFreshConfigFolder();
}

void TWindowTest::TearDown()
{
    // The form is ended first, so boxes shown while it closes are checked too.
    EndWindow();
    QLocale::setDefault(QLocale::c());
    for (const TShownBox& Box : TakeShownBoxes())
        ADD_FAILURE() << "unexpected message box \"" << Box.Caption.toStdString() << "\": " << Box.Text.toStdString();
}

void TWindowTest::StartWindow(const std::string& Settings, const QLocale& Locale)
{
    // With no settings given, nothing is written before the form starts.
    if (!Settings.empty())
        WriteTextFile(SettingsFile(), Settings);
    QLocale::setDefault(Locale);
    Application->CreateForm(FormNaL);
    FormNaL->show();
    FormNaL->activateWindow();
    // This lets showing and activation finish before the test acts.
    QApplication::processEvents();
}

void TWindowTest::EndWindow()
{
    // This returns at once when no form exists, so a test that already ended the form passes
    // TearDown.
    if (!FormNaL)
        return;
    Application->DestroyForm(FormNaL);
    FormNaL = nullptr;
}

void TWindowTest::TranslateTyped(const UnicodeString& Number)
{
    FormNaL->Edit1->Clear();
    TypeText(FormNaL->Edit1, ToQString(Number));
    PressKey(FormNaL->Edit1, Qt::Key_Return);
}
