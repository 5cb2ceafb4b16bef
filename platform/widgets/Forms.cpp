#include "Forms.h"

#include "ComControls.h"
#include "Exception.h"
#include "QtText.h"
#include "StdControls.h"
#include "SystemCalls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusTipEvent>

#include <algorithm>
#include <clocale>
#include <exception>
#include <string>

TApplication* Application = nullptr;

namespace
{
// Errors that escape an event handler reached through the event loop land here and are shown, not lost.
class TGuardedApplication : public QApplication
{
public:
    TGuardedApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {}

    bool notify(QObject* Receiver, QEvent* Event) override
    {
        try
        {
            return QApplication::notify(Receiver, Event);
        }
        catch (...)
        {
            Application->HandleException();
            return false;
        }
    }
};

// The arguments must outlive the QApplication.
std::string ProgramArgument;
char* ProgramArguments[] = {nullptr, nullptr};
int ProgramArgumentCount = 1;
QApplication* QtApplication = nullptr;
} // namespace

void RunEvent(const std::function<void()>& Handler)
{
    try
    {
        Handler();
    }
    catch (...)
    {
        if (!Application)
            throw;
        Application->HandleException();
    }
}

void RaiseEvent(const TNotifyEvent& Event, TObject* Sender)
{
    if (Event)
        RunEvent([&Event, Sender] { Event(Sender); });
}

// ---- TForm

TForm::TForm(TObject*) : FClient(new QWidget(this)), FFont(this)
{
    FClient->setObjectName(QStringLiteral("Client"));
    setCentralWidget(FClient);
}

UnicodeString TForm::Caption() const
{
    return FromQString(windowTitle());
}

void TForm::SetCaption(const UnicodeString& Value)
{
    setWindowTitle(ToQString(Value));
}

void TForm::SetClientSize(int Width, int Height)
{
    FClient->resize(Width, Height);
    const int MenuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    resize(Width, Height + MenuHeight);
}

// A window frame of the size the layout was drawn with: 8 pixels at each side and at the bottom, 31 at the top.
constexpr int FrameWidth = 16;
constexpr int FrameHeight = 39;

void TForm::SetOuterPosition(int Left, int Top)
{
    move(Left, Top);
}

void TForm::SetMinimumOuterSize(int Width, int Height)
{
    setMinimumSize(Width - FrameWidth, Height - FrameHeight);
}

bool TForm::event(QEvent* Event)
{
    if (Event->type() == QEvent::StatusTip)
    {
        if (FHintBar)
            FHintBar->SetSimpleText(FromQString(static_cast<QStatusTipEvent*>(Event)->tip()));
        return true;
    }
    return QMainWindow::event(Event);
}

int TForm::ShowModal()
{
    QWidget* Over = QApplication::activeWindow();
    if (Over && Over != this && !parentWidget())
        setParent(Over, windowFlags() | Qt::Dialog);
    FModalResult = 0;
    setWindowModality(Qt::ApplicationModal);
    if (FPosition == TPosition::MainFormCenter)
        CentreOverMainForm();
    show();
    activateWindow();
    QEventLoop Loop;
    FModalLoop = &Loop;
    Loop.exec(QEventLoop::DialogExec);
    FModalLoop = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return FModalResult;
}

void TForm::SetDialogFrame(QWidget* Over)
{
    const Qt::WindowFlags Frame =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (Over)
        setParent(Over, Frame);
    else
        setWindowFlags(Frame);
}

void TForm::CentreOverMainForm()
{
    const TForm* Main = Application ? Application->MainForm() : nullptr;
    if (!Main || Main == this)
        return;
    // This form's frame is not known before it is first shown: the main form's frame stands in for it.
    const QRect MainFrame = Main->frameGeometry();
    const QRect MainInside = Main->geometry();
    const QSize Frame(MainFrame.width() - MainInside.width(), MainFrame.height() - MainInside.height());
    const QSize Outer = size() + Frame;
    QPoint TopLeft = MainFrame.center() - QPoint(Outer.width() / 2, Outer.height() / 2);
    if (const QScreen* Screen = Main->screen())
    {
        const QRect Work = Screen->availableGeometry();
        TopLeft.setX(std::clamp(TopLeft.x(), Work.left(), std::max(Work.left(), Work.right() + 1 - Outer.width())));
        TopLeft.setY(std::clamp(TopLeft.y(), Work.top(), std::max(Work.top(), Work.bottom() + 1 - Outer.height())));
    }
    // The place of a window is the place of its frame.
    move(TopLeft);
}

void TForm::SetModalResult(int Value)
{
    FModalResult = Value;
    if (Value == 0 || !FModalLoop || FButtonHandlersRunning > 0)
        return;
    // Checked again once the running handler has returned, which may still set 0 to stay open.
    QMetaObject::invokeMethod(
        this,
        [this]
        {
            if (FModalResult != 0 && FModalLoop)
                FModalLoop->exit();
        },
        Qt::QueuedConnection);
}

void TForm::RunButtonHandler(const std::function<void()>& Handler)
{
    struct TRunning
    {
        int& Count;
        explicit TRunning(int& Counter) : Count(Counter) { ++Count; }
        ~TRunning() { --Count; }
    };
    {
        const TRunning Running(FButtonHandlersRunning);
        RunEvent(Handler);
    }
    SetModalResult(FModalResult);
}

void TForm::closeEvent(QCloseEvent* Event)
{
    if (FModalLoop)
    {
        Event->ignore();
        SetModalResult(FModalResult != 0 ? FModalResult : 2);
        return;
    }
    QMainWindow::closeEvent(Event);
}

void TForm::keyPressEvent(QKeyEvent* Event)
{
    // Reaches the form when the control with the focus has no use for Esc.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier && FCancelButton)
    {
        FCancelButton->Click();
        return;
    }
    // Enter that the control with the focus has no use for: a focused button presses itself, any other
    // control presses the default button.
    const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    if (Enter && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
    {
        if (auto* Focused = qobject_cast<QPushButton*>(focusWidget()))
        {
            Focused->click();
            return;
        }
        if (FDefaultButton && FDefaultButton->CanFocus())
        {
            FDefaultButton->Click();
            return;
        }
    }
    QMainWindow::keyPressEvent(Event);
}

// ---- TApplication

TApplication::TApplication()
{
    ProgramArgument = ProgramFileName().ToUtf8();
    ProgramArguments[0] = ProgramArgument.data();
    QtApplication = new TGuardedApplication(ProgramArgumentCount, ProgramArguments);
    // Qt has switched the C library to the user's locale; numbers are read and written with '.' all the same.
    std::setlocale(LC_NUMERIC, "C");
    InstallFaceSubstitutes();
    Application = this;
}

TApplication::~TApplication()
{
    DestroyForms();
    delete QtApplication;
    QtApplication = nullptr;
    Application = nullptr;
}

void TApplication::Run()
{
    if (TForm* Main = MainForm())
    {
        Main->show();
        QApplication::exec();
    }
}

void TApplication::DestroyForm(TForm* Form)
{
    const auto At = std::find(FForms.begin(), FForms.end(), Form);
    if (At == FForms.end())
        return;
    FForms.erase(At);
    RaiseEvent(Form->OnDestroy, Form);
    delete Form;
}

void TApplication::DestroyForms()
{
    while (!FForms.empty())
        DestroyForm(FForms.back());
}

void TApplication::HandleException()
{
    try
    {
        throw;
    }
    catch (const Exception& E)
    {
        ShowException(E);
    }
    catch (const std::exception& E)
    {
        ShowException(Exception(UnicodeString::FromUtf8(E.what())));
    }
    catch (...)
    {
        ShowException(Exception(UnicodeString()));
    }
}

void TApplication::ShowException(const Exception& E)
{
    // A box without a word would tell the user nothing.
    UnicodeString Text = E.Message.IsEmpty() ? UnicodeString(u"An unknown error stopped the command") : E.Message;
    if (Text[Text.Length()] > u'.')
        Text += u'.';
    QMessageBox Box(QMessageBox::Critical, ToQString(Title), ToQString(Text), QMessageBox::Ok,
                    QApplication::activeWindow());
    Box.exec();
}
