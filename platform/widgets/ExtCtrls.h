// A picture on a form.
#pragma once

#include "Controls.h"

#include <QPixmap>
#include <QWidget>

// The picture is drawn at its own size from the top-left corner, cut to the control's area; its
// transparent parts show what lies below.
class TImage : public QWidget, public TControl
{
public:
    explicit TImage(QWidget* Parent);

    const QPixmap& Picture() const { return FPicture; }
    void SetPicture(const QPixmap& Value);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QPixmap FPicture;
};
