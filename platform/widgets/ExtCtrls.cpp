/*
 * TImage serves as its own TControl's widget. SetPicture stores the pixmap and schedules a
 * repaint, which draws it from the top-left corner.
 */
#include "ExtCtrls.h"

#include <QPainter>

TImage::TImage(QWidget* Parent) : QWidget(Parent), TControl(this)
{
}

void TImage::SetPicture(const QPixmap& Value)
{
    FPicture = Value;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    Painter.drawPixmap(0, 0, FPicture);
}
