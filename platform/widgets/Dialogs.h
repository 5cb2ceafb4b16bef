// Message boxes.
#pragma once

#include "UnicodeString.h"

class QWidget;

enum class TMsgDlgType
{
    Warning,
    Error,
    Information,
    Confirmation,
    Custom // no icon
};

// Buttons of a message box, combined with |.
enum TMsgDlgButton : unsigned
{
    mbOK = 1,
    mbCancel = 2,
    mbYes = 4,
    mbNo = 8
};

// The answer: the button pressed.
enum TModalResult : int
{
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrYes = 6,
    mrNo = 7
};

// A modal box over Owner (or over the active window when Owner is null).
int MessageDlg(QWidget* Owner, const UnicodeString& Text, const UnicodeString& Caption, TMsgDlgType Type,
               unsigned Buttons);

// A save-file dialog. As a component of its owner it keeps the last file name between showings.
class TSaveDialog
{
public:
    explicit TSaveDialog(QWidget* Owner) : FOwner(Owner) {}

    // Added to a chosen name that has no extension ("txt").
    UnicodeString DefaultExt;
    // Pairs of description and pattern joined by '|': "Text file (*.txt)|*.txt".
    UnicodeString Filter;
    // Offered when the dialog opens; the chosen path after Execute returns true.
    UnicodeString FileName;

    // Shows the dialog modally (asking before an existing file is overwritten); false when the user
    // cancels.
    bool Execute();

private:
    QWidget* FOwner;
};
