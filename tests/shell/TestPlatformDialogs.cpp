// The modal showing of a form, the save dialog, the clipboard and the hourglass cursor of the layer.
#include "ShellTestSupport.h"

#include "Clipbrd.h"
#include "Dialogs.h"
#include "Screen.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>

#include <stdexcept>

namespace
{
// Runs Step once the modal loop that the next call starts is running.
void WhenModal(std::function<void()> Step)
{
    // A zero-delay single shot is only delivered once control reaches an event loop, so queuing
    // Step just before ShowModal or Execute makes it run inside the modal loop that call starts.
    // Step fires once.
    QTimer::singleShot(0, qApp, std::move(Step));
}

// A bare form with two buttons. Ok ends a modal run with mrOk and Cancel with mrCancel. Cancel is
// also the form's cancel button, so Escape anywhere on the form ends the run through it.
struct TTwoButtonForm
{
    // Declared before the buttons so that it is built first, because their initialisers take its
    // Client() as parent.
    TForm Form{nullptr};
    TButton* Ok = new TButton(Form.Client());
    TButton* Cancel = new TButton(Form.Client());
    TTwoButtonForm()
    {
        Ok->ModalResult = mrOk;
        Cancel->ModalResult = mrCancel;
        Cancel->SetCancel(true);
    }
};

TEST(ModalFormTest, ReturnsTheResultOfThePressedButton)
{
    TTwoButtonForm Dialog;
    WhenModal([&] { Dialog.Ok->Click(); });
    EXPECT_EQ(Dialog.Form.ShowModal(), mrOk);
    // Ending the modal run also hides the form.
    EXPECT_FALSE(Dialog.Form.isVisible());
}

TEST(ModalFormTest, HandlerSettingZeroKeepsTheFormOpen)
{
    TTwoButtonForm Dialog;
    int Presses = 0;
    // The first press puts the result back to mrNone, which keeps the modal loop going. The second
    // press leaves the button's mrOk in place, so ShowModal returns mrOk after two presses.
    Dialog.Ok->OnClick = [&](TObject*)
    {
        if (++Presses == 1)
            Dialog.Form.SetModalResult(mrNone);
    };
    WhenModal(
        [&]
        {
            Dialog.Ok->Click();
            // Queued from inside the first step, so it runs only after the first click has been
            // handled while the form is still modal.
            WhenModal(
                [&]
                {
                    EXPECT_TRUE(Dialog.Form.isVisible());
                    Dialog.Ok->Click();
                });
        });
    EXPECT_EQ(Dialog.Form.ShowModal(), mrOk);
    EXPECT_EQ(Presses, 2);
}

TEST(ModalFormTest, EscapeAndTheCloseBoxCancel)
{
    TTwoButtonForm Dialog;
    // Escape goes to the Ok button, not to Cancel, so the result can only come from the form
    // passing the key on to its cancel button.
    WhenModal([&] { PressKey(Dialog.Ok, Qt::Key_Escape); });
    EXPECT_EQ(Dialog.Form.ShowModal(), mrCancel);
    // The same form is shown modal a second time; closing it as the close box would also yields
    // mrCancel.
    WhenModal([&] { Dialog.Form.close(); });
    EXPECT_EQ(Dialog.Form.ShowModal(), mrCancel);
}

TEST(SaveDialogTest, AddsTheDefaultExtensionAndKeepsTheLastName)
{
    const QString Folder = QString::fromStdString(UseFreshConfigFolder());
    TSaveDialog Dialog(nullptr);
    Dialog.DefaultExt = u"txt";
    Dialog.Filter = u"Text file (*.txt)|*.txt";
    WhenModal(
        [&]
        {
            // The file dialog is looked up as the active modal widget, which only works if Execute
            // shows a QFileDialog that is a widget.
            auto* Shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(Shown, nullptr);
            // The description and pattern pair "Text file (*.txt)|*.txt" becomes one Qt name
            // filter: the description followed by its pattern in parentheses, hence the pattern
            // appears twice.
            EXPECT_EQ(Shown->nameFilters(), QStringList{QStringLiteral("Text file (*.txt) (*.txt)")});
            // The name is given without an extension, so DefaultExt must be added: "/out" becomes
            // "/out.txt".
            Shown->selectFile(Folder + QStringLiteral("/out"));
            QMetaObject::invokeMethod(Shown, "accept");
        });
    ASSERT_TRUE(Dialog.Execute());
    EXPECT_EQ(Dialog.FileName, FromQString(Folder + QStringLiteral("/out.txt")));

    WhenModal(
        [&]
        {
            auto* Shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(Shown, nullptr);
            // The second Execute preselects the FileName the first one stored.
            EXPECT_EQ(Shown->selectedFiles().value(0), Folder + QStringLiteral("/out.txt"));
            Shown->reject();
        });
    // Rejecting returns false and leaves FileName as it was.
    EXPECT_FALSE(Dialog.Execute());
    EXPECT_EQ(Dialog.FileName, FromQString(Folder + QStringLiteral("/out.txt")));
}

TEST(ClipboardTest, TellsTextFromOtherContent)
{
    Clipboard()->SetAsText(u"12, 13");
    EXPECT_TRUE(Clipboard()->HasText());
    EXPECT_EQ(Clipboard()->AsText(), UnicodeString(u"12, 13"));

    auto* Picture = new QMimeData;
    Picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    // The clipboard takes ownership of the mime data, so Picture is not deleted here.
    QGuiApplication::clipboard()->setMimeData(Picture);
    // Image-only content counts as no text, and AsText then gives an empty string rather than
    // failing.
    EXPECT_FALSE(Clipboard()->HasText());
    EXPECT_EQ(Clipboard()->AsText(), UnicodeString());

    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(Clipboard()->HasText());
}

TEST(CursorScopeTest, PutsTheCursorBackWhenAnExceptionLeaves)
{
    // Precondition: no earlier test left a cursor set.
    ASSERT_EQ(Screen()->Cursor(), crDefault);
    try
    {
        // The scope sets the cursor when it is built and restores the earlier one when it is
        // destroyed, and that includes stack unwinding.
        TCursorScope Hourglass(crHourGlass);
        EXPECT_EQ(Screen()->Cursor(), crHourGlass);
        throw std::runtime_error("stop");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(Screen()->Cursor(), crDefault);
}
} // namespace
