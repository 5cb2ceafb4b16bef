// Colours in the 32-bit encoding the settings file keeps, and fonts held by character height.
#pragma once

#include "UnicodeString.h"

#include <QColor>

#include <cstdint>

class QFont;
class QWidget;

// 0x00BBGGRR for a colour given by its parts, or 0xFF000000 plus the index of a system colour.
using TColor = std::int32_t;

constexpr TColor SystemColor(int Index)
{
    return static_cast<TColor>(0xFF000000u | static_cast<std::uint32_t>(Index));
}
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clInfoBk = SystemColor(24);
constexpr TColor clBlack = 0x000000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clRed = 0x0000FF;

// System colours take the application palette's colour for the same purpose.
QColor ColorToQColor(TColor Color);
// The colour by its parts (0x00BBGGRR); transparency is dropped.
TColor QColorToColor(const QColor& Color);

// Makes the faces that stand in for the layout's faces Linux lacks known to Qt: once, at start.
void InstallFaceSubstitutes();

// A control's font. Each change is applied to the control at once; the colour is the control's text
// colour. A face that is not installed is shown in its substitute (InstallFaceSubstitutes) when that
// one is, an empty or blank name in the desktop's general face; Name stays the name given. The
// character set has no meaning here: it is kept so that it can be stored and read back. A font
// without an owner (a dialog's, a printer canvas's) only holds its values.
class TFont
{
public:
    explicit TFont(QWidget* Owner);

    UnicodeString Name() const { return FName; }
    void SetName(const UnicodeString& Value);
    // Character height in pixels (at 96 dots per inch).
    int Height() const { return FHeight; }
    void SetHeight(int Pixels);
    // Size in points, rounded from the height.
    int Size() const;
    void SetSize(int Points);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    int Charset() const { return FCharset; }
    void SetCharset(int Value) { FCharset = Value; }
    bool Bold() const { return FBold; }
    void SetBold(bool Value);
    bool Italic() const { return FItalic; }
    void SetItalic(bool Value);
    bool Underline() const { return FUnderline; }
    void SetUnderline(bool Value);
    bool StrikeOut() const { return FStrikeOut; }
    void SetStrikeOut(bool Value);
    // Takes every value of Source: face, height, colour, character set and style.
    void Assign(const TFont& Source);
    // Face, height in pixels, colour and weight in one change.
    void Assign(const UnicodeString& Name, int Pixels, TColor Color = clWindowText, bool Bold = false);

private:
    void Apply();

    QWidget* FOwner;
    UnicodeString FName;
    int FHeight = 12;
    TColor FColor = clWindowText;
    int FCharset = 0;
    bool FBold = false;
    bool FItalic = false;
    bool FUnderline = false;
    bool FStrikeOut = false;
};

// The font for a device of its own resolution (a printer, a dialog): its size in points rather than
// in screen pixels.
QFont FontInPoints(const TFont& Font);
