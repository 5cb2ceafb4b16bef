/*
 * TControl lays a form control's interface over a QWidget and forwards place, visibility, focus,
 * hints and colour to it. Each parent widget gets one TAligner, created as the parent's QObject
 * child. On each resize of the parent, the aligner lays out the parent's visible TControl children
 * in order: top strips, bottom strips, the client control, then controls anchored to the right or
 * bottom edge, using the gaps that SetBounds recorded. SetAlign and SetVisible call Realign
 * directly, so their changes show without waiting for a resize.
 */
#include "Controls.h"

#include "Exception.h"
#include "QtText.h"
#include "Screen.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

// Watches one parent widget and lays out its controls again whenever the parent changes size.
class TAligner : public QObject
{
public:
    explicit TAligner(QWidget* Parent) : QObject(Parent) { Parent->installEventFilter(this); }

    static void Attach(QWidget* Parent)
    {
        // The dynamic property marks a parent that already has an aligner, so all the controls on
        // one parent share one filter. A control made without a parent gets no aligner.
        if (Parent && !Parent->property(PropertyName).toBool())
        {
            Parent->setProperty(PropertyName, true);
            new TAligner(Parent);
        }
    }

    static void Realign(QWidget* Parent);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Resize && Watched == parent())
            Realign(static_cast<QWidget*>(Watched));
        return false;
    }

private:
    static constexpr const char* PropertyName = "TellvarionAligned";
};

void TAligner::Realign(QWidget* Parent)
{
    QRect Area = Parent->contentsRect();
    std::vector<TControl*> Controls;
    // Only direct children that are not windows, are TControls and are not hidden take part.
    for (QObject* Child : Parent->children())
        if (auto* W = qobject_cast<QWidget*>(Child); W && !W->isWindow())
            if (auto* Control = dynamic_cast<TControl*>(W); Control && !W->isHidden())
                Controls.push_back(Control);

    // Strips first, top then bottom, in the order the controls were made; the client control takes the rest.
    for (TControl* C : Controls)
        if (C->FAlign == TAlign::Top)
        {
            // A top strip keeps its own height: with Area.top() at 0 and a strip 30 high, the next
            // strip starts at 30.
            C->FWidget->setGeometry(Area.left(), Area.top(), Area.width(), C->FWidget->height());
            Area.setTop(Area.top() + C->FWidget->height());
        }
    for (TControl* C : Controls)
        if (C->FAlign == TAlign::Bottom)
        {
            // QRect's bottom is top plus height minus 1, hence the +1. With Area.bottom() at 299
            // and a strip 20 high, the strip covers 280 to 299 and the area then ends at 279.
            C->FWidget->setGeometry(Area.left(), Area.bottom() + 1 - C->FWidget->height(), Area.width(),
                                    C->FWidget->height());
            Area.setBottom(Area.bottom() - C->FWidget->height());
        }
    for (TControl* C : Controls)
        if (C->FAlign == TAlign::Client)
            C->FWidget->setGeometry(Area);

    // Anchors are measured against the whole content area, not against what the strips left.
    const QRect Full = Parent->contentsRect();
    for (TControl* C : Controls)
    {
        // Aligned controls, and ones anchored only to the left and top, keep their geometry.
        if (C->FAlign != TAlign::None || (C->FAnchors & (akRight | akBottom)) == 0)
            continue;
        QRect R = C->FWidget->geometry();
        // Anchored to the far edge, a control keeps its gap to it: it stretches when it is anchored
        // to the near edge too, else it moves.
        const auto KeepGap = [&R](bool Stretch, int Edge, void (QRect::*Set)(int), void (QRect::*Move)(int))
        { (R.*(Stretch ? Set : Move))(Edge); };
        // With Full.right() at 399 and FRightGap 10, the right edge goes to 389. With akLeft as
        // well, the left edge stays put and the control widens; otherwise the whole control moves.
        if (C->FAnchors & akRight)
            KeepGap(C->FAnchors & akLeft, Full.right() - C->FRightGap, &QRect::setRight, &QRect::moveRight);
        if (C->FAnchors & akBottom)
            KeepGap(C->FAnchors & akTop, Full.bottom() - C->FBottomGap, &QRect::setBottom, &QRect::moveBottom);
        C->FWidget->setGeometry(R);
    }
}

TControl::TControl(QWidget* Self) : FWidget(Self), FFont(Self)
{
    // A parent given to the widget only after construction gets no aligner from this call.
    TAligner::Attach(Self->parentWidget());
}

void TControl::SetName(const char* Name)
{
    FWidget->setObjectName(QString::fromLatin1(Name));
}

// The right and bottom gaps are taken from the parent's size at this call and kept through later
// resizes. Without a parent they stay as they were.
void TControl::SetBounds(int Left, int Top, int Width, int Height)
{
    FWidget->setGeometry(Left, Top, Width, Height);
    if (const QWidget* Parent = FWidget->parentWidget())
    {
        const QRect Full = Parent->contentsRect();
        FRightGap = Full.right() - FWidget->geometry().right();
        FBottomGap = Full.bottom() - FWidget->geometry().bottom();
    }
}

int TControl::Left() const
{
    return FWidget->x();
}

int TControl::Top() const
{
    return FWidget->y();
}

int TControl::Width() const
{
    return FWidget->width();
}

int TControl::Height() const
{
    return FWidget->height();
}

void TControl::SetAlign(TAlign Value)
{
    FAlign = Value;
    if (QWidget* Parent = FWidget->parentWidget())
        TAligner::Realign(Parent);
}

void TControl::SetAnchors(unsigned Value)
{
    // This takes effect at the parent's next resize; nothing is moved now.
    FAnchors = Value;
}

bool TControl::Visible() const
{
    return !FWidget->isHidden();
}

void TControl::SetVisible(bool Value)
{
    FWidget->setVisible(Value);
    // Only aligned controls change the room left to the others, so only they trigger a new layout.
    if (FAlign != TAlign::None && FWidget->parentWidget())
        TAligner::Realign(FWidget->parentWidget());
}

bool TControl::Enabled() const
{
    return FWidget->isEnabled();
}

void TControl::SetEnabled(bool Value)
{
    FWidget->setEnabled(Value);
}

bool TControl::CanFocus() const
{
    const QWidget* Window = FWidget->window();
    // isVisibleTo(Window) is false when the control, or any parent between it and the window, is
    // hidden.
    return Window->isVisible() && FWidget->isEnabled() && FWidget->isVisibleTo(Window);
}

bool TControl::Focused() const
{
    return FWidget->hasFocus();
}

void TControl::SetFocus()
{
    if (!CanFocus())
        throw Exception(u"Cannot focus a disabled or invisible window");
    FWidget->setFocus(Qt::OtherFocusReason);
}

void TControl::SetHint(const UnicodeString& Value)
{
    FHint = Value;
    ApplyHint();
}

void TControl::SetShowHint(bool Value)
{
    FShowHint = Value;
    ApplyHint();
}

void TControl::ApplyHint()
{
    // Pos is 1-based and gives 0 when there is no bar. For example, "Save|Saves the file" gives
    // the tooltip "Save" and the status text "Saves the file".
    const int Bar = FHint.Pos(u'|');
    const UnicodeString Short = Bar ? FHint.SubString(1, Bar - 1) : FHint;
    const UnicodeString Long = Bar ? FHint.SubString(Bar + 1, FHint.Length()) : FHint;
    FWidget->setStatusTip(ToQString(Long));
    // The status tip is set whatever ShowHint is; an empty tooltip shows nothing.
    FWidget->setToolTip(FShowHint ? ToQString(Short) : QString());
}

void TControl::Repaint()
{
    FWidget->repaint();
    FlushToDisplay();
}

void TControl::SetColor(TColor Value)
{
    FColor = Value;
    QPalette Palette = FWidget->palette();
    const QColor Paint = ColorToQColor(Value);
    Palette.setColor(QPalette::Base, Paint);
    Palette.setColor(QPalette::Button, Paint);
    FWidget->setPalette(Palette);
}
