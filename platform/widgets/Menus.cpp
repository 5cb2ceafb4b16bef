/*
 * Builds the form's menu bar on Qt. TMainMenu owns a QMenuBar placed on the form and adds the
 * bar's menus. Each menu and each item is a TMenuItem around a QAction (a bar menu also keeps its
 * QMenu), made as a QObject child of whatever added it. Every item points back to the TMainMenu,
 * whose image list gives the icons. Captions pass through MenuText, so exactly one tab reaches Qt.
 */
#include "Menus.h"

#include "Controls.h"
#include "Forms.h"
#include "QtText.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace
{
// Qt takes the text after the first tab as the key column and shows further tabs; one tab is enough.
QString MenuText(const UnicodeString& Caption)
{
    QString Text = ToQString(Caption);
    const qsizetype Tab = Text.indexOf(QLatin1Char('\t'));
    if (Tab < 0)
        return Text;
    // Example: "Save\t\tCtrl+S" has Tab 4; Keys skips to 6, giving "Save\tCtrl+S".
    qsizetype Keys = Tab;
    while (Keys < Text.size() && Text[Keys] == QLatin1Char('\t'))
        ++Keys;
    return Text.left(Tab) + QLatin1Char('\t') + Text.mid(Keys);
}
} // namespace

int TImageList::Add(const QIcon& Image)
{
    FImages.push_back(Image);
    // The new picture's index counts from 0, so the first Add returns 0.
    return static_cast<int>(FImages.size()) - 1;
}

QIcon TImageList::Image(int Index) const
{
    // An index outside the list, -1 included, gives a null icon, which clears the action's icon.
    return Index >= 0 && Index < static_cast<int>(FImages.size()) ? FImages[static_cast<size_t>(Index)] : QIcon();
}

TMenuItem::TMenuItem(TMainMenu* MainMenu, QObject* Owner, const char* Name, const UnicodeString& Caption, QMenu* Menu,
                     QAction* Action)
    : QObject(Owner), FMainMenu(MainMenu), FCaption(Caption), FMenu(Menu), FAction(Action)
{
    setObjectName(QString::fromLatin1(Name));
    if (FMenu)
        connect(FMenu, &QMenu::aboutToShow, this, [this] { RaiseEvent(OnClick, this); });
    else
        connect(FAction, &QAction::triggered, this, [this] { RaiseEvent(OnClick, this); });
}

TMenuItem* TMenuItem::Add(const char* Name, const UnicodeString& Caption)
{
    // Only a menu of the bar has FMenu to add to; a caption "-" is still kept as the item's
    // caption.
    QAction* Action = Caption == u"-" ? FMenu->addSeparator() : FMenu->addAction(MenuText(Caption));
    return new TMenuItem(FMainMenu, this, Name, Caption, nullptr, Action);
}

void TMenuItem::SetCaption(const UnicodeString& Value)
{
    FCaption = Value;
    FAction->setText(MenuText(Value));
}

bool TMenuItem::Enabled() const
{
    return FAction->isEnabled();
}

void TMenuItem::SetEnabled(bool Value)
{
    FAction->setEnabled(Value);
}

void TMenuItem::SetShortCut(const QKeySequence& Keys)
{
    FAction->setShortcut(Keys);
}

QKeySequence TMenuItem::ShortCut() const
{
    return FAction->shortcut();
}

void TMenuItem::SetImageIndex(int Index)
{
    // Without an image list on the main menu nothing happens, so SetImages must come before image
    // indices.
    if (TImageList* Images = FMainMenu->Images())
        FAction->setIcon(Images->Image(Index));
}

TMainMenu::TMainMenu(TForm* Owner) : QObject(Owner), FMenuBar(new QMenuBar(Owner))
{
    Owner->setMenuBar(FMenuBar);
}

TMenuItem* TMainMenu::Add(const char* Name, const UnicodeString& Caption)
{
    QMenu* Menu = FMenuBar->addMenu(MenuText(Caption));
    // Every dividing line shows where it stands, also at the top of a menu.
    Menu->setSeparatorsCollapsible(false);
    // The menu's own action stands for it on the bar, so Enabled and SetCaption act on the bar
    // entry.
    return new TMenuItem(this, this, Name, Caption, Menu, Menu->menuAction());
}
