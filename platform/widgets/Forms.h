// Forms and the application object.
#pragma once

#include "Classes.h"
#include "Graphics.h"
#include "UnicodeString.h"

#include <QMainWindow>

#include <vector>

class Exception;
class QEventLoop;
class TButton;
class TStatusBar;

// Where a form appears when it is shown.
enum class TPosition
{
    Designed,      // where it was placed
    MainFormCenter // centred over the main form, kept inside the work area of the main form's screen
};

// A window with a menu bar over its client area; the controls of the form lie in the client area.
class TForm : public QMainWindow, public TObject
{
public:
    // The owner is the application object, which frees the form at program end.
    explicit TForm(TObject* Owner);

    QWidget* Client() const { return FClient; }
    UnicodeString Caption() const;
    void SetCaption(const UnicodeString& Value);
    void SetClientSize(int Width, int Height);
    // Outer place and limits, frame and title bar included.
    void SetOuterPosition(int Left, int Top);
    void SetMinimumOuterSize(int Width, int Height);
    TFont* Font() { return &FFont; }

    TButton* DefaultButton() const { return FDefaultButton; }
    void SetDefaultButton(TButton* Button) { FDefaultButton = Button; }
    // The button that Esc presses.
    TButton* CancelButton() const { return FCancelButton; }
    void SetCancelButton(TButton* Button) { FCancelButton = Button; }
    // The status bar whose simple text shows the status text of the hint under the pointer.
    void SetHintBar(TStatusBar* Bar) { FHintBar = Bar; }

    // Runs before the form is freed, while all of it still exists.
    TNotifyEvent OnDestroy;

    // Shows the form as a dialog over the active window and returns its modal result once the form
    // closes: the result a button or code set (1 OK, 2 Cancel, 6 Yes), or 2 when the user closed it.
    int ShowModal();
    // A dialog's frame, a title bar with a close box only, over Over (a window of its own when null).
    // Set before the parts are made: a window moved under another one later loses its parts' fonts and
    // colours to the program's style sheet.
    void SetDialogFrame(QWidget* Over);
    int ModalResult() const { return FModalResult; }
    // A result other than 0 closes a modal form as soon as the handler that set it returns; 0 keeps it open.
    void SetModalResult(int Value);
    // Taken each time the form is shown.
    void SetPosition(TPosition Value) { FPosition = Value; }
    // Runs the click handler of one of the form's buttons. The form stays open while it runs, also
    // while it shows a box of its own; the modal result it leaves is taken when it returns.
    void RunButtonHandler(const std::function<void()>& Handler);

protected:
    bool event(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void CentreOverMainForm();

    QWidget* FClient;
    TPosition FPosition = TPosition::Designed;
    int FModalResult = 0;
    QEventLoop* FModalLoop = nullptr;
    int FButtonHandlersRunning = 0;
    TFont FFont;
    TButton* FDefaultButton = nullptr;
    TButton* FCancelButton = nullptr;
    TStatusBar* FHintBar = nullptr;
};

class TApplication : public TObject
{
public:
    // Starts the windowing system for the program, with the program's name as its only argument.
    TApplication();
    ~TApplication() override;

    void Initialize() {}
    // Every top-level window has its own task-bar button here; kept for the start-up code.
    bool MainFormOnTaskBar = false;
    // Caption of the error boxes.
    UnicodeString Title;

    // The first form created is the main form: closing it ends Run.
    template <class TFormClass> void CreateForm(TFormClass*& Reference)
    {
        Reference = new TFormClass(this);
        AddForm(Reference);
    }
    TForm* MainForm() const { return FForms.empty() ? nullptr : FForms.front(); }
    // Shows the main form and runs the message loop until the main form is closed.
    void Run();
    // Runs the form's OnDestroy, then frees it.
    void DestroyForm(TForm* Form);
    // Frees every form, the newest first, as at program end.
    void DestroyForms();

    // Inside a catch block: shows the exception being handled, one not derived from Exception with
    // its own text.
    void HandleException();
    // An error box captioned Title with the message, or a general one when the message is empty; a
    // full stop is added after a message whose last character sorts after '.'.
    void ShowException(const Exception& E);

private:
    void AddForm(TForm* Form) { FForms.push_back(Form); }

    std::vector<TForm*> FForms;
};

extern TApplication* Application;
