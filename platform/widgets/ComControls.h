// Page control with tab sheets, and the status bar.
#pragma once

#include "Controls.h"

#include <QStatusBar>
#include <QTabWidget>

class TPageControl;

// One page of a page control; its controls are placed relative to the page.
class TTabSheet : public QWidget, public TControl
{
public:
    explicit TTabSheet(TPageControl* PageControl);

    void SetCaption(const UnicodeString& Value);
    int PageIndex() const;

private:
    TPageControl* FPageControl;
};

// Setting ActivePageIndex from code raises no OnChange: it follows the user's tab clicks only.
class TPageControl : public QTabWidget, public TControl
{
public:
    explicit TPageControl(QWidget* Parent);

    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int Value);
    // Every tab this many pixels wide.
    void SetTabWidth(int Pixels);

    TNotifyEvent OnChange;

protected:
    // The font and colour of the captions are the control's.
    void changeEvent(QEvent* Event) override;

private:
    friend class TTabSheet;
    void AddPage(TTabSheet* Page);
};

// One panel of text across the bar (its simple text), which also shows the status text of the hints.
class TStatusBar : public QStatusBar, public TControl
{
public:
    explicit TStatusBar(QWidget* Parent);

    UnicodeString SimpleText() const;
    void SetSimpleText(const UnicodeString& Value);
};
