#include "Graphics.h"

#include "QtText.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <limits>

QColor ColorToQColor(TColor Color)
{
    const auto Value = static_cast<std::uint32_t>(Color);
    if ((Value & 0xFF000000u) == 0xFF000000u)
    {
        const QPalette Palette = QApplication::palette();
        switch (Value & 0xFFu)
        {
        case 5:
            return Palette.color(QPalette::Base);
        case 8:
            return Palette.color(QPalette::Text);
        case 15:
            return Palette.color(QPalette::Button);
        case 24:
            return Palette.color(QPalette::ToolTipBase);
        default:
            return Palette.color(QPalette::WindowText);
        }
    }
    return QColor(static_cast<int>(Value & 0xFFu), static_cast<int>((Value >> 8) & 0xFFu),
                  static_cast<int>((Value >> 16) & 0xFFu));
}

TColor QColorToColor(const QColor& Color)
{
    const QColor Rgb = Color.toRgb();
    return static_cast<TColor>(static_cast<std::uint32_t>(Rgb.red()) | static_cast<std::uint32_t>(Rgb.green()) << 8 |
                               static_cast<std::uint32_t>(Rgb.blue()) << 16);
}

namespace
{
// Faces the layout names that Linux seldom has, and what stands in for them: Segoe UI a face of the
// same height, narrowed to its width, so that captions fit where they were placed; the others the
// faces the system's font configuration gives them.
struct TFaceSubstitute
{
    const char* Name;
    const char* Face;
    int Stretch; // percent of the face's width
};

constexpr TFaceSubstitute FaceSubstitutes[] = {
    {"Segoe UI", "Liberation Sans", 92},       {"Arial", "Liberation Sans", 100},
    {"Courier New", "Liberation Mono", 100},   {"Verdana", "DejaVu Sans", 100},
    {"MS Sans Serif", "Liberation Sans", 100},
};

struct TShownFace
{
    QString Family;
    int Stretch = 100;
};

// The face shown for a name: the name itself when it is installed, else its substitute when that is
// installed; an empty or blank name, for which Qt finds no face and no fallback in any script, the
// desktop's general face, which every control without a face of its own shows. Asking for the face
// shown spares the font system a search through the fallbacks of every name that leads to the same face.
TShownFace ShownFace(const QString& Name)
{
    static QHash<QString, TShownFace> Faces;
    if (const auto Known = Faces.constFind(Name); Known != Faces.cend())
        return *Known;
    TShownFace Shown{Name};
    if (Name.trimmed().isEmpty())
        Shown.Family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    else if (!QFontDatabase::hasFamily(Name))
        for (const TFaceSubstitute& Substitute : FaceSubstitutes)
        {
            const QString Face = QString::fromLatin1(Substitute.Face);
            if (Name.compare(QLatin1String(Substitute.Name), Qt::CaseInsensitive) == 0 &&
                QFontDatabase::hasFamily(Face))
                Shown = {Face, Substitute.Stretch};
        }
    Faces.insert(Name, Shown);
    return Shown;
}
} // namespace

void InstallFaceSubstitutes()
{
    for (const TFaceSubstitute& Substitute : FaceSubstitutes)
        QFont::insertSubstitution(QString::fromLatin1(Substitute.Name), QString::fromLatin1(Substitute.Face));
}

TFont::TFont(QWidget* Owner) : FOwner(Owner)
{
    const QFont Current = Owner ? Owner->font() : QApplication::font();
    FName = FromQString(Current.family());
    FHeight = Current.pixelSize() > 0 ? Current.pixelSize() : (Current.pointSize() * 96 + 36) / 72;
}

void TFont::SetName(const UnicodeString& Value)
{
    FName = Value;
    Apply();
}

void TFont::SetHeight(int Pixels)
{
    FHeight = Pixels;
    Apply();
}

int TFont::Size() const
{
    // Rounded half away from zero, so that a size converted to a height reads back the same.
    const long long Scaled = static_cast<long long>(FHeight) * 72;
    return static_cast<int>(Scaled >= 0 ? (Scaled + 48) / 96 : -((-Scaled + 48) / 96));
}

void TFont::SetSize(int Points)
{
    // Worked out wide: a size read from a settings file may be any 32-bit value.
    const long long Scaled = static_cast<long long>(Points) * 96;
    const long long Pixels = Scaled >= 0 ? (Scaled + 36) / 72 : -((-Scaled + 36) / 72);
    FHeight = static_cast<int>(
        std::clamp<long long>(Pixels, -std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));
    Apply();
}

void TFont::SetColor(TColor Value)
{
    FColor = Value;
    Apply();
}

void TFont::SetBold(bool Value)
{
    FBold = Value;
    Apply();
}

void TFont::SetItalic(bool Value)
{
    FItalic = Value;
    Apply();
}

void TFont::SetUnderline(bool Value)
{
    FUnderline = Value;
    Apply();
}

void TFont::SetStrikeOut(bool Value)
{
    FStrikeOut = Value;
    Apply();
}

void TFont::Assign(const TFont& Source)
{
    FName = Source.FName;
    FHeight = Source.FHeight;
    FColor = Source.FColor;
    FCharset = Source.FCharset;
    FBold = Source.FBold;
    FItalic = Source.FItalic;
    FUnderline = Source.FUnderline;
    FStrikeOut = Source.FStrikeOut;
    Apply();
}

void TFont::Assign(const UnicodeString& Name, int Pixels, TColor Color, bool Bold)
{
    FName = Name;
    FHeight = Pixels;
    FColor = Color;
    FBold = Bold;
    Apply();
}

void TFont::Apply()
{
    if (!FOwner)
        return;
    QFont Font = FOwner->font();
    const TShownFace Shown = ShownFace(ToQString(FName));
    Font.setFamily(Shown.Family);
    Font.setStretch(Shown.Stretch);
    // A height of 0 keeps the face's default size; a negative one counts like a positive one.
    if (const int Pixels = std::abs(FHeight); Pixels > 0)
        Font.setPixelSize(Pixels);
    Font.setBold(FBold);
    Font.setItalic(FItalic);
    Font.setUnderline(FUnderline);
    Font.setStrikeOut(FStrikeOut);
    FOwner->setFont(Font);
    QPalette Palette = FOwner->palette();
    const QColor Ink = ColorToQColor(FColor);
    for (const auto Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        Palette.setColor(Role, Ink);
    FOwner->setPalette(Palette);
}

QFont FontInPoints(const TFont& Font)
{
    const TShownFace Shown = ShownFace(ToQString(Font.Name()));
    QFont Result(Shown.Family);
    Result.setStretch(Shown.Stretch);
    if (const int Points = std::abs(Font.Size()); Points > 0)
        Result.setPointSize(Points);
    Result.setBold(Font.Bold());
    Result.setItalic(Font.Italic());
    Result.setUnderline(Font.Underline());
    Result.setStrikeOut(Font.StrikeOut());
    return Result;
}
