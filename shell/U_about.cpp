/*
 * Builds the About box in code and reads the program's version back from its own file. ReadFrom
 * gets the fixed version block through ReadFileVersionBlock and splits its two 32-bit words into
 * four 16-bit parts, and MajorMinorText joins the first two. The parameterless TFAbout constructor
 * builds every part through the owner constructor, then reads the version into Label1, so a box
 * made with an owner shows no version caption. The mail label opens a new message through the
 * desktop shell.
 */
#include "U_about.h"

#include "Conversions.h"
#include "FileVersion.h"
#include "Pictures.h"
#include "ShellApi.h"
#include "TellvarionLinks.h"

namespace
{
constexpr TColor LinkBlue = 0xFF0000;
constexpr TColor LabelBlack = 0x000000;

// Places a new part at Left, Top with zero width and height; parts that need a size set their full
// bounds straight after.
template <class TControlClass> TControlClass* Make(QWidget* Parent, const char* Name, int Left, int Top)
{
    auto* Control = new TControlClass(Parent);
    Control->SetName(Name);
    Control->SetBounds(Left, Top, 0, 0);
    return Control;
}

void SetFont(TFont* Font, const char16_t* Name, int Points, TColor Color)
{
    Font->SetName(Name);
    Font->SetSize(Points);
    Font->SetColor(Color);
}
} // namespace

void TFileVersion::Read()
{
    // The running program's own file, even when a newer one has since taken its name.
    ReadFrom(u"/proc/self/exe");
    // The version comes from the running image, while FileName takes ProgramFileName's answer, so
    // once the file has been replaced the two can describe different files.
    FileName = ProgramFileName();
}

void TFileVersion::Read(const UnicodeString& ProgramFile)
{
    ReadFrom(ProgramFile);
    FileName = ProgramFile;
}

void TFileVersion::ReadFrom(const UnicodeString& File)
{
    Major = Minor = Release = Build = 0;
    TFixedFileVersion Fixed;
    if (!ReadFileVersionBlock(File, Fixed))
        return;
    // Each word holds two 16-bit fields, high half first: a FileVersionMS of 0x00020005 gives
    // Major 2 and Minor 5, and FileVersionLS splits the same way into Release and Build.
    Major = static_cast<int>(Fixed.FileVersionMS >> 16);
    Minor = static_cast<int>(Fixed.FileVersionMS & 0xFFFF);
    Release = static_cast<int>(Fixed.FileVersionLS >> 16);
    Build = static_cast<int>(Fixed.FileVersionLS & 0xFFFF);
}

UnicodeString TFileVersion::MajorMinorText() const
{
    return IntToStr(Major) + u"." + IntToStr(Minor);
}

TFAbout::TFAbout(TObject* Owner) : TForm(Owner)
{
    setObjectName(QStringLiteral("FAbout"));
    SetCaption(u"About Tellvarion");
    // Framed over the main form when an application object exists; otherwise the box has no parent
    // frame.
    SetDialogFrame(Application ? Application->MainForm() : nullptr);
    SetClientSize(386, 228);
    setFixedSize(size());
    // A white ground under the parts; the window's style paints only around them.
    QPalette Ground = Client()->palette();
    Ground.setColor(QPalette::Window, Qt::white);
    Client()->setPalette(Ground);
    Client()->setAutoFillBackground(true);
    SetFont(Font(), u"MS Sans Serif", 8, clWindowText);
    SetPosition(TPosition::MainFormCenter);
    QWidget* Area = Client();

    Bevel1 = Make<TBevel>(Area, "Bevel1", 6, 6);
    Bevel1->SetBounds(6, 6, 151, 177);
    Bevel1->SetShape(TBevelShape::Frame);

    Image1 = Make<TImage>(Area, "Image1", 8, 8);
    Image1->SetBounds(8, 8, 146, 172);
    Image1->SetPicture(AboutPicture());

    Label1 = Make<TLabel>(Area, "Label1", 182, 14);
    SetFont(Label1->Font(), u"Arial", 12, LabelBlack);
    Label1->Font()->SetBold(true);
    Label1->Font()->SetItalic(true);

    Label8 = Make<TLabel>(Area, "Label8", 182, 35);
    // The form's font, given to the label itself: under the program's style sheet a form's font does
    // not reach its parts.
    SetFont(Label8->Font(), u"MS Sans Serif", 8, clWindowText);
    Label8->SetCaption(u"Universal numbers' translator");

    Label3 = Make<TLabel>(Area, "Label3", 192, 78);
    SetFont(Label3->Font(), u"Arial", 8, LinkBlue);
    Label3->Font()->SetUnderline(true);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->SetCaption(MailAddress);
    Label3->OnClick = Bind(this, &TFAbout::Label3Click);

    Button1 = Make<TButton>(Area, "Button1", 291, 186);
    Button1->SetBounds(291, 186, 77, 24);
    Button1->SetCaption(u"Ok");
    SetFont(Button1->Font(), u"Segoe UI", 9, clNavy);
    Button1->SetDefault(true);
    Button1->ModalResult = 1;
}

TFAbout::TFAbout() : TFAbout(nullptr)
{
    TFileVersion Version;
    Version.Read();
    Label1->SetCaption(u"Tellvarion " + Version.MajorMinorText());
}

TFAbout::~TFAbout() = default;

void TFAbout::Label3Click(TObject*)
{
    // The subject rides on the mailto address as a query, so the mail program opens a new message
    // with it filled in.
    ShellOpen(u"mailto:" + UnicodeString(MailAddress) + u"?subject=Tellvarion");
}
