/*
 * Builds the Generate dialog in code and checks its three fields when OK is pressed. Button1Click
 * reads the limits and the increment or count, stores their magnitudes in the main form's GenFrom,
 * GenTo and GenStep, and then uses the count of numbers to decide whether to close quietly, ask
 * first, or offer a file instead. The radio handlers set the field captions and the OK button's
 * modal result, mrOk for a list and mrYes for random numbers, which is how the dialog reports its
 * mode when it closes for on-screen output. WriteNumbers reads the stored values back from the
 * main form, so they must be set before WriteNumbersToFile runs.
 */
#include "U_generate.h"

#include "Conversions.h"
#include "Dialogs.h"
#include "GeneratedNumbers.h"
#include "Screen.h"
#include "U_num.h"

#include <cstdint>
#include <utility>

namespace
{
// Up to this many numbers are made without a question; above OnScreenLimit only a file takes them.
constexpr std::int64_t QuietLimit = 10000;
constexpr std::int64_t OnScreenLimit = 95000;

template <class TControlClass> TControlClass* Make(QWidget* Parent, const char* Name)
{
    auto* Control = new TControlClass(Parent);
    Control->SetName(Name);
    return Control;
}

// Keeps its right edge at Left + Width whatever caption it shows.
TLabel* MakeLabel(QWidget* Parent, const char* Name, const char16_t* Caption, int Left, int Top, int Width)
{
    TLabel* Label = Make<TLabel>(Parent, Name);
    Label->SetBounds(Left, Top, Width, 15);
    Label->SetRightAligned(true);
    Label->SetCaption(Caption);
    return Label;
}

TEdit* MakeEdit(QWidget* Parent, const char* Name, const char16_t* Text, int Top)
{
    TEdit* Edit = Make<TEdit>(Parent, Name);
    Edit->SetBounds(89, Top, 121, 23);
    // At most 14 characters per field, which bounds what ReadGenerateLimit and ReadGenerateCount
    // receive.
    Edit->SetMaxLength(14);
    Edit->SetText(Text);
    return Edit;
}

TButton* MakeButton(QWidget* Parent, const char* Name, const char16_t* Caption, int Left, int ModalResult)
{
    TButton* Button = Make<TButton>(Parent, Name);
    Button->SetBounds(Left, 10, 75, 25);
    Button->SetCaption(Caption);
    // The form closes with this result when the button is pressed, unless a click handler resets
    // it.
    Button->ModalResult = ModalResult;
    return Button;
}
} // namespace

TFGenerate::TFGenerate(TObject* Owner) : TForm(Owner)
{
    // Over the main window, and freed with it at the latest.
    SetDialogFrame(dynamic_cast<QWidget*>(Owner));
    CreateComponents();
}

TFGenerate::~TFGenerate() = default;

void TFGenerate::CreateComponents()
{
    setObjectName(QStringLiteral("FGenerate"));
    SetCaption(u"Generate");
    Font()->SetName(u"Segoe UI");
    Font()->SetSize(9);
    SetClientSize(272, 240);
    // A dialog border: the size cannot be changed.
    setFixedSize(size());
    SetOuterPosition(329, 307);
    QWidget* Area = Client();

    GroupBox1 = Make<TGroupBox>(Area, "GroupBox1");
    GroupBox1->SetBounds(0, 0, 272, 49);
    GroupBox1->SetAlign(TAlign::Top);
    RadioButton1 = Make<TRadioButton>(GroupBox1, "RadioButton1");
    RadioButton1->SetBounds(64, 16, 57, 17);
    RadioButton1->SetCaption(u"&List");
    RadioButton1->SetChecked(true);
    RadioButton2 = Make<TRadioButton>(GroupBox1, "RadioButton2");
    RadioButton2->SetBounds(160, 16, 73, 17);
    RadioButton2->SetCaption(u"&Random");

    Panel1 = Make<TPanel>(Area, "Panel1");
    Panel1->SetBounds(0, 49, 272, 149);
    // Panel1 fills whatever the top group box and the bottom button panel leave.
    Panel1->SetAlign(TAlign::Client);
    Label1 = MakeLabel(Panel1, "Label1", u"From:", 52, 31, 31);
    Label2 = MakeLabel(Panel1, "Label2", u"To:", 65, 71, 16);
    Label4 = MakeLabel(Panel1, "Label4", u"Increment:", 26, 111, 57);
    Edit1 = MakeEdit(Panel1, "Edit1", u"0", 23);
    Edit2 = MakeEdit(Panel1, "Edit2", u"10", 63);
    Edit3 = MakeEdit(Panel1, "Edit3", u"1", 103);

    Panel2 = Make<TPanel>(Area, "Panel2");
    Panel2->SetBounds(0, 198, 272, 42);
    Panel2->SetAlign(TAlign::Bottom);
    Button1 = MakeButton(Panel2, "Button1", u"&OK", 102, mrOk);
    Button1->SetDefault(true);
    Button2 = MakeButton(Panel2, "Button2", u"&Cancel", 183, mrCancel);
    Button2->SetCancel(true);

    // The program's style sheet keeps the form's font from reaching its parts: each takes it itself.
    for (QWidget* Part : Area->findChildren<QWidget*>())
        Part->setFont(font());

    // Bound only after every part exists and has its font; Button2 needs no handler, because its
    // mrCancel closes the dialog on its own.
    RadioButton1->OnClick = Bind(this, &TFGenerate::RadioButton1Click);
    RadioButton2->OnClick = Bind(this, &TFGenerate::RadioButton2Click);
    Button1->OnClick = Bind(this, &TFGenerate::Button1Click);
}

void TFGenerate::RadioButton1Click(TObject*)
{
    Label1->SetCaption(u"From:");
    Label2->SetCaption(u"To:");
    Label4->SetCaption(u"Increment:");
    // mrOk marks list mode to the code that shows the dialog.
    Button1->ModalResult = mrOk;
}

void TFGenerate::RadioButton2Click(TObject*)
{
    Label1->SetCaption(u"Lower limit:");
    Label2->SetCaption(u"Upper limit:");
    Label4->SetCaption(u"How many:");
    // mrYes marks random mode; Edit3 now holds a count instead of an increment.
    Button1->ModalResult = mrYes;
}

void TFGenerate::Button1Click(TObject*)
{
    const bool ListMode = RadioButton1->Checked();
    // What cannot be generated keeps the dialog open on the field at fault, without a box of its own.
    const auto Refuse = [this](TEdit* Field)
    {
        // Clearing the modal result keeps the dialog open in spite of the result the OK button
        // carries, and the field's whole text is selected for retyping.
        SetModalResult(mrNone);
        Field->SetFocus();
        Field->selectAll();
    };
    const std::optional<std::int64_t> From = ReadGenerateLimit(Edit1->Text().View());
    if (!From)
        return Refuse(Edit1);
    const std::optional<std::int64_t> To = ReadGenerateLimit(Edit2->Text().View());
    if (!To)
        return Refuse(Edit2);
    const std::optional<std::int32_t> Step = ReadGenerateCount(Edit3->Text().View());
    // A list needs a nonzero increment; in random mode Edit3 is a count, so zero passes there.
    if (!Step || (ListMode && *Step == 0))
        return Refuse(Edit3);

    // Negative values count by their magnitude; the limits go in rising order.
    FormNaL->GenFrom = *From < 0 ? -*From : *From;
    FormNaL->GenTo = *To < 0 ? -*To : *To;
    FormNaL->GenStep = *Step < 0 ? -*Step : *Step;
    // For From -5 and To 3 the magnitudes are 5 and 3, which are swapped to GenFrom 3 and GenTo 5.
    if (FormNaL->GenTo < FormNaL->GenFrom)
        std::swap(FormNaL->GenFrom, FormNaL->GenTo);

    // A list's count comes from ListCount; in random mode it is simply the number typed.
    const std::int64_t Count =
        ListMode ? ListCount(FormNaL->GenFrom, FormNaL->GenTo, FormNaL->GenStep) : FormNaL->GenStep;
    // Returning leaves the OK button's result in place, so the dialog closes and the caller
    // generates the numbers on screen.
    if (Count <= QuietLimit)
        return;
    // Declining keeps the dialog open with the fields as typed.
    if (MessageDlg(this, IntToStr(Count) + u" numbers.\nAre you sure?", u"so big!", TMsgDlgType::Confirmation,
                   mbYes | mbNo) == mrNo)
    {
        SetModalResult(mrNone);
        return;
    }
    // Up to OnScreenLimit, the Yes answer closes the dialog with the button's result, as a small
    // count would.
    if (Count <= OnScreenLimit)
        return;
    if (MessageDlg(this,
                   u"Wait; consider I can generate a file with this huge list of numbers instead.\n"
                   u"Later, you can translate it by chunks.\nWould I?",
                   u"Tellvarion", TMsgDlgType::Confirmation, mbYes | mbNo) == mrNo)
    {
        SetModalResult(mrNone);
        return;
    }
    // Written or not, nothing is generated on screen; the dialog closes however the writing ends.
    struct TCloseAsCancel
    {
        TFGenerate* Dialog;
        // The destructor runs on every way out of Button1Click after this point, an exception from
        // the writing included.
        ~TCloseAsCancel() { Dialog->SetModalResult(mrCancel); }
    } CloseAsCancel{this};
    WriteNumbersToFile();
}

void TFGenerate::WriteNumbersToFile()
{
    TSaveDialog SaveDialog(this);
    SaveDialog.DefaultExt = u"TXT";
    SaveDialog.Filter = u"Text File (*txt)|*.txt";
    // Cancelling the file dialog returns without a message; the Generate dialog still closes as
    // Cancel through Button1Click's guard.
    if (!SaveDialog.Execute())
        return;

    TNumberFileWriter File;
    if (!File.Open(SaveDialog.FileName))
    {
        // The chosen file name serves as the message box's title.
        MessageDlg(this, u"Cannot open output file.\n", SaveDialog.FileName, TMsgDlgType::Custom, mbOK);
        return;
    }
    if (!WriteNumbers(File))
        MessageDlg(this, u"Cannot write output file.\n" + File.Reason(), SaveDialog.FileName, TMsgDlgType::Custom,
                   mbOK);
}

bool TFGenerate::WriteNumbers(TNumberFileWriter& File)
{
    // The hourglass stays until WriteNumbers returns, however it returns.
    const TCursorScope Hourglass(crHourGlass);
    const std::int64_t From = FormNaL->GenFrom;
    const std::int64_t To = FormNaL->GenTo;
    const std::int32_t Step = FormNaL->GenStep;
    // The mode is read again from the radio button; list numbers come from ForEachListNumber, and
    // random ones are Step draws between From and To.
    if (RadioButton1->Checked())
        ForEachListNumber(From, To, Step, [&File](std::int64_t Number) { File.Write(Number); });
    else
    {
        TRandomNumbers Random(From, To);
        for (std::int32_t Drawn = 0; Drawn < Step; ++Drawn)
            File.Write(Random.Next());
    }
    // Close's answer is the only success report, since no Write result is checked here.
    return File.Close();
}
