#include "RadioButton.h"

#include "QtText.h"

TRadioButton::TRadioButton(QWidget* Parent) : QRadioButton(Parent), TControl(this)
{
    // The arrow keys that move the selection inside a group click the button they reach.
    connect(this, &QRadioButton::clicked, this, [this] { RaiseEvent(OnClick, this); });
}

UnicodeString TRadioButton::Caption() const
{
    return FromQString(text());
}

void TRadioButton::SetCaption(const UnicodeString& Value)
{
    setText(ToQString(Value));
}
