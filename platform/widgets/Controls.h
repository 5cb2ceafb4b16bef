// What every control on a form has: place, alignment in its parent, visibility, focus, hint, font, colour.
#pragma once

#include "Classes.h"
#include "Graphics.h"
#include "UnicodeString.h"

class QWidget;

enum class TAlign
{
    None,   // placed by Left, Top, Width, Height and its anchors
    Top,    // a strip along the top of the parent, full width
    Bottom, // a strip along the bottom, full width
    Client  // what the strips leave of the parent
};

// The parent's edges that a control keeps its distance to when the parent is resized.
enum TAnchor : unsigned
{
    akLeft = 1,
    akTop = 2,
    akRight = 4,
    akBottom = 8
};

class TControl : public TObject
{
public:
    QWidget* Widget() const { return FWidget; }
    void SetName(const char* Name);

    // Relative to the parent's client area, in pixels.
    void SetBounds(int Left, int Top, int Width, int Height);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);
    void SetAnchors(unsigned Value);

    // The control's own flag: a visible control on a hidden parent stays Visible.
    bool Visible() const;
    void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const;
    void SetEnabled(bool Value);

    // Visible and enabled up to a shown window.
    bool CanFocus() const;
    bool Focused() const;
    // Raises Exception for a control that cannot take the focus.
    void SetFocus();

    // "tooltip|status text"; a hint without a bar is both. The status text goes to the status bar of
    // the form while the pointer is over the control; the tooltip is shown only when ShowHint is set.
    const UnicodeString& Hint() const { return FHint; }
    void SetHint(const UnicodeString& Value);
    void SetShowHint(bool Value);

    // Paints the control now and hands it to the display at once, also while a command holds the
    // message loop.
    void Repaint();

    TFont* Font() { return &FFont; }
    // The background of the control's text area.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

protected:
    explicit TControl(QWidget* Self);

private:
    friend class TAligner;
    void ApplyHint();

    QWidget* FWidget;
    TFont FFont;
    UnicodeString FHint;
    bool FShowHint = false;
    TColor FColor = clWindow;
    TAlign FAlign = TAlign::None;
    unsigned FAnchors = akLeft | akTop;
    int FRightGap = 0;
    int FBottomGap = 0;
};

// Runs an event handler. An exception that leaves it is shown by the application object and goes
// no further, so that the code that raised the event carries on.
void RunEvent(const std::function<void()>& Handler);
// Raises a component's event, when a handler is assigned, with the component as its sender.
void RaiseEvent(const TNotifyEvent& Event, TObject* Sender);
