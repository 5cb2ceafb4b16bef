// Helpers for driving the main window on Qt's offscreen platform: keys, tab clicks, modal boxes,
// a settings folder of each test's own, and a fixture that starts and ends the window.
#pragma once

#include "PrintTo.h"
#include "QtText.h"
#include "TextFiles.h"
#include "U_num.h"

#include <QLocale>
#include <QMessageBox>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// GoogleTest shows QString values as their text.
inline void PrintTo(const QString& Text, std::ostream* Out)
{
    *Out << '"' << Text.toStdString() << '"';
}

// A message box as it was shown; every box is answered with its default button.
struct TShownBox
{
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon;
};

// The boxes shown since the last call, in order. Boxes nobody takes fail the test that showed them.
std::vector<TShownBox> TakeShownBoxes();
// The next boxes are answered with these buttons, in order; later boxes take their default button.
void AnswerNextBoxes(std::vector<QMessageBox::StandardButton> Answers);
// The scripted answers no box has taken yet; cleared by the call.
std::size_t TakeUnusedAnswers();
// Installed once by the test program.
void WatchModalBoxes();

// Key press and release sent to the widget as the keyboard would.
void PressKey(QWidget* Widget, int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier,
              const QString& Text = QString());
// Types each character of Text.
void TypeText(QWidget* Widget, const QString& Text);
// A click on the tab of the page.
void ClickTab(TPageControl* Pages, int Index);

// A fresh, empty folder in place of the user's configuration folder.
std::string UseFreshConfigFolder();
// Where the window keeps its settings in the configuration folder.
std::string SettingsFileIn(const std::string& ConfigFolder);

// Each test starts with its own empty configuration folder, the C locale (thousand ',', decimal
// '.') unless it asks for another, and ends with the window freed, its settings written.
class TWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the window, with the settings file holding Settings when it is not empty.
    void StartWindow(const std::string& Settings = std::string(), const QLocale& Locale = QLocale::c());
    // Frees the window as at program end: the settings are written.
    void EndWindow();
    // Sets the settings file's contents before the window starts.
    std::string SettingsFile() const { return SettingsFileIn(ConfigFolder); }

    // Replaces the text of Edit1 as the user would, then presses Enter.
    void TranslateTyped(const UnicodeString& Number);
    UnicodeString Memo() const { return FormNaL->Memo1->Text(); }
    UnicodeString Status() const { return FormNaL->StatusBar1->SimpleText(); }

    std::string ConfigFolder;
};
