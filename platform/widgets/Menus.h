// The menu bar, its menus and items, and the list of pictures they show.
#pragma once

#include "Classes.h"
#include "UnicodeString.h"

#include <QIcon>
#include <QKeySequence>
#include <QObject>

#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class TForm;
class TMainMenu;

class TImageList : public QObject, public TObject
{
public:
    explicit TImageList(QObject* Owner) : QObject(Owner) {}

    int Add(const QIcon& Image);
    QIcon Image(int Index) const;

private:
    std::vector<QIcon> FImages;
};

// A menu of the bar or an item of a menu. The caption is kept as set; a tab in it puts what follows
// into the menu's key column (a run of tabs counts as one). The caption "-" makes a dividing line.
class TMenuItem : public QObject, public TObject
{
public:
    // Adds an item to this menu of the bar.
    TMenuItem* Add(const char* Name, const UnicodeString& Caption);

    UnicodeString Caption() const { return FCaption; }
    void SetCaption(const UnicodeString& Value);
    bool Enabled() const;
    void SetEnabled(bool Value);
    void SetShortCut(const QKeySequence& Keys);
    QKeySequence ShortCut() const;
    // A picture of the main menu's image list.
    void SetImageIndex(int Index);
    QAction* Action() const { return FAction; }

    // For an item: chosen by the user. For a menu of the bar: the menu is about to open.
    TNotifyEvent OnClick;

private:
    friend class TMainMenu;
    TMenuItem(TMainMenu* MainMenu, QObject* Owner, const char* Name, const UnicodeString& Caption, QMenu* Menu,
              QAction* Action);

    TMainMenu* FMainMenu;
    UnicodeString FCaption;
    QMenu* FMenu;     // the menu this item opens, for a menu of the bar
    QAction* FAction; // the item itself
};

// The form's menu bar.
class TMainMenu : public QObject, public TObject
{
public:
    explicit TMainMenu(TForm* Owner);

    // Adds a menu to the bar.
    TMenuItem* Add(const char* Name, const UnicodeString& Caption);
    void SetImages(TImageList* Images) { FImages = Images; }
    TImageList* Images() const { return FImages; }
    QMenuBar* MenuBar() const { return FMenuBar; }

private:
    QMenuBar* FMenuBar;
    TImageList* FImages = nullptr;
};
