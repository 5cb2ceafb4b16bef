// A radio button: of the radio buttons with one parent, one at most is selected.
#pragma once

#include "Controls.h"

#include <QRadioButton>

class TRadioButton : public QRadioButton, public TControl
{
public:
    explicit TRadioButton(QWidget* Parent);

    UnicodeString Caption() const;
    void SetCaption(const UnicodeString& Value);
    bool Checked() const { return isChecked(); }
    // Selecting one from code clears the others of its parent and raises no OnClick.
    void SetChecked(bool Value) { setChecked(Value); }
    // Presses the button from code, as a click of the user.
    void Click() { click(); }

    // The user selected the button, by the mouse or the keyboard.
    TNotifyEvent OnClick;
};
