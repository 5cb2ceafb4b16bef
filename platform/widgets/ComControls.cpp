/*
 * Builds the page control, its tab sheets and the status bar on Qt widgets. A tab sheet joins its
 * page control when constructed, and its caption and index are found through that control. The
 * page control installs a tab bar whose tabs can be forced to one width.
 */
#include "ComControls.h"

#include "QtText.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QTabBar>

namespace
{
class TFixedWidthTabBar : public QTabBar
{
public:
    explicit TFixedWidthTabBar(QWidget* Parent) : QTabBar(Parent) {}

    int TabWidth = 0;

protected:
    QSize tabSizeHint(int Index) const override
    {
        QSize Size = QTabBar::tabSizeHint(Index);
        // A width of 0 keeps the size Qt computes from the caption.
        if (TabWidth > 0)
            Size.setWidth(TabWidth);
        return Size;
    }
};
} // namespace

TTabSheet::TTabSheet(TPageControl* PageControl) : QWidget(PageControl), TControl(this), FPageControl(PageControl)
{
    PageControl->AddPage(this);
}

void TTabSheet::SetCaption(const UnicodeString& Value)
{
    FPageControl->setTabText(PageIndex(), ToQString(Value));
}

int TTabSheet::PageIndex() const
{
    return FPageControl->indexOf(const_cast<TTabSheet*>(this));
}

TPageControl::TPageControl(QWidget* Parent) : QTabWidget(Parent), TControl(this)
{
    setTabBar(new TFixedWidthTabBar(this));
    // Only changes that reach this signal unblocked raise OnChange.
    connect(this, &QTabWidget::currentChanged, this, [this] { RaiseEvent(OnChange, this); });
}

void TPageControl::changeEvent(QEvent* Event)
{
    QTabWidget::changeEvent(Event);
    // A style sheet keeps the tab bar from inheriting the control's font and colour; the captions
    // are drawn in them all the same.
    if (Event->type() == QEvent::FontChange)
        tabBar()->setFont(font());
    else if (Event->type() == QEvent::PaletteChange)
        tabBar()->setPalette(palette());
}

void TPageControl::AddPage(TTabSheet* Page)
{
    // Blocked, so that adding the first page, which makes it current, raises no OnChange.
    const QSignalBlocker Blocker(this);
    addTab(Page, QString());
}

void TPageControl::SetActivePageIndex(int Value)
{
    const QSignalBlocker Blocker(this);
    setCurrentIndex(Value);
}

void TPageControl::SetTabWidth(int Pixels)
{
    // The cast holds because the constructor installed this tab bar.
    static_cast<TFixedWidthTabBar*>(tabBar())->TabWidth = Pixels;
    tabBar()->updateGeometry();
}

TStatusBar::TStatusBar(QWidget* Parent) : QStatusBar(Parent), TControl(this)
{
}

UnicodeString TStatusBar::SimpleText() const
{
    return FromQString(currentMessage());
}

void TStatusBar::SetSimpleText(const UnicodeString& Value)
{
    showMessage(ToQString(Value));
}
