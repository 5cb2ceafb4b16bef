#include "Pictures.h"

#include <QPainter>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QPixmap>

#include <cmath>
#include <functional>

namespace
{
const QColor Ink(0x1F, 0x3A, 0x5F);
const QColor Ice(0xDC, 0xEA, 0xF5);
const QColor Steel(0x5B, 0x84, 0xA8);

// Draws on a 16 x 16 grid, scaled to the size asked for.
QIcon Draw(const std::function<void(QPainter&)>& Paint, int Size = 16)
{
    QPixmap Picture(Size, Size);
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.scale(Size / 16.0, Size / 16.0);
    Paint(Painter);
    return QIcon(Picture);
}

void Board(QPainter& P)
{
    P.setPen(QPen(Ink, 1));
    P.setBrush(QColor(0xC8, 0x9B, 0x62));
    P.drawRoundedRect(QRectF(2.5, 2.5, 11, 13), 1.5, 1.5);
    P.setBrush(Qt::white);
    P.drawRect(QRectF(4.5, 4.5, 7, 9));
    P.setBrush(QColor(0x9A, 0xA9, 0xB8));
    P.drawRoundedRect(QRectF(5.5, 1.0, 5, 3), 1, 1);
}
} // namespace

QIcon WindowPicture()
{
    QIcon Icon;
    for (const int Size : {16, 32, 48})
        Icon.addPixmap(Draw(
                           [](QPainter& P)
                           {
                               P.setPen(QPen(Ink, 1));
                               P.setBrush(Ice);
                               P.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
                               QFont Font(QStringLiteral("Liberation Sans"));
                               Font.setPixelSize(7);
                               Font.setBold(true);
                               P.setFont(Font);
                               P.drawText(QRectF(0, 1, 16, 7), Qt::AlignCenter, QStringLiteral("123"));
                               P.setPen(QPen(Steel, 1.2));
                               for (const double Y : {10.0, 12.5})
                                   P.drawLine(QPointF(3, Y), QPointF(13, Y));
                           },
                           Size)
                           .pixmap(Size));
    return Icon;
}

QIcon TranslatePicture()
{
    return Draw(
        [](QPainter& P)
        {
            QPainterPath Arrow;
            Arrow.moveTo(1.5, 5.5);
            Arrow.lineTo(8.5, 5.5);
            Arrow.lineTo(8.5, 2);
            Arrow.lineTo(14.5, 8);
            Arrow.lineTo(8.5, 14);
            Arrow.lineTo(8.5, 10.5);
            Arrow.lineTo(1.5, 10.5);
            Arrow.closeSubpath();
            P.setPen(QPen(Ink, 1));
            P.setBrush(QColor(0x3D, 0x9A, 0x5B));
            P.drawPath(Arrow);
        });
}

QIcon LoadPicture()
{
    return Draw(
        [](QPainter& P)
        {
            Board(P);
            P.setPen(QPen(Steel, 1));
            for (const double Y : {7.0, 9.0, 11.0})
                P.drawLine(QPointF(6, Y), QPointF(10, Y));
        });
}

QIcon SavePicture()
{
    return Draw(
        [](QPainter& P)
        {
            P.setPen(QPen(Ink, 1));
            P.setBrush(Steel);
            P.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1, 1);
            P.setBrush(Qt::white);
            P.drawRect(QRectF(4.5, 1.5, 7, 5));
            P.setBrush(Ice);
            P.drawRect(QRectF(4.5, 9.5, 7, 5));
        });
}

QIcon ClipboardNumbersPicture()
{
    return Draw(
        [](QPainter& P)
        {
            Board(P);
            QFont Font(QStringLiteral("Liberation Sans"));
            Font.setPixelSize(6);
            Font.setBold(true);
            P.setFont(Font);
            P.setPen(Ink);
            P.drawText(QRectF(4, 4, 8, 10), Qt::AlignCenter, QStringLiteral("12"));
        });
}

QIcon GeneratePicture()
{
    return Draw(
        [](QPainter& P)
        {
            P.setPen(QPen(Ink, 1));
            P.setBrush(Qt::white);
            P.drawRect(QRectF(2.5, 1.5, 11, 13));
            QFont Font(QStringLiteral("Liberation Sans"));
            Font.setPixelSize(4);
            P.setFont(Font);
            for (int Row = 0; Row < 3; ++Row)
            {
                const double Y = 3.5 + Row * 3.8;
                P.setPen(Ink);
                P.drawText(QRectF(3, Y - 1, 3, 4), Qt::AlignCenter, QString::number(Row + 1));
                P.setPen(QPen(Steel, 1));
                P.drawLine(QPointF(7, Y + 1), QPointF(12, Y + 1));
            }
        });
}

QIcon PrintPicture()
{
    return Draw(
        [](QPainter& P)
        {
            P.setPen(QPen(Ink, 1));
            P.setBrush(Qt::white);
            P.drawRect(QRectF(4.5, 1.5, 7, 5));
            P.setBrush(QColor(0x9A, 0xA9, 0xB8));
            P.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1, 1);
            P.setBrush(Qt::white);
            P.drawRect(QRectF(4.5, 9.5, 7, 5));
            P.setPen(QPen(Steel, 1));
            P.drawLine(QPointF(6, 12), QPointF(10, 12));
        });
}

QPixmap AboutPicture()
{
    QPixmap Picture(200, 200);
    Picture.fill(Qt::transparent);
    QPainter P(&Picture);
    P.setRenderHint(QPainter::Antialiasing);

    // The About box shows the top-left 146 x 172 pixels: the picture is drawn inside them.
    const QRectF Globe(7, 14, 132, 132);
    const QPointF Centre = Globe.center();
    const double Radius = Globe.width() / 2;

    // The globe, lit from the upper left, with its meridians and parallels.
    QRadialGradient Sea(Centre - QPointF(28, 30), Radius * 1.7);
    Sea.setColorAt(0, QColor(0x9C, 0xC8, 0xF0));
    Sea.setColorAt(0.55, QColor(0x2E, 0x6F, 0xC0));
    Sea.setColorAt(1, QColor(0x0B, 0x2C, 0x66));
    P.setPen(QPen(QColor(0x0B, 0x2C, 0x66), 2));
    P.setBrush(Sea);
    P.drawEllipse(Globe);
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(QColor(255, 255, 255, 90), 1.2));
    for (const double Share : {0.25, 0.6, 0.88})
        P.drawEllipse(Centre, Radius * Share, Radius);
    for (const double Share : {-0.66, -0.34, 0.0, 0.34, 0.66})
    {
        const double Offset = Radius * Share;
        const double HalfWidth = std::sqrt(Radius * Radius - Offset * Offset);
        P.drawEllipse(QPointF(Centre.x(), Centre.y() + Offset), HalfWidth, 4 + 0.06 * std::abs(Offset));
    }

    // The digits: a stack of dark copies gives them depth, the face is a light gradient.
    QFont Digits(QStringLiteral("Liberation Sans"));
    Digits.setPixelSize(62);
    Digits.setBold(true);
    QPainterPath Face;
    Face.addText(QPointF(0, 0), Digits, QStringLiteral("123"));
    const QRectF Box = Face.boundingRect();
    Face.translate(Centre.x() - 3 - Box.center().x(), Centre.y() + 24 - Box.center().y());
    P.setPen(Qt::NoPen);
    for (int Depth = 6; Depth > 0; --Depth)
    {
        P.setBrush(QColor(0x12, 0x1E, 0x3A, 200));
        P.drawPath(Face.translated(Depth, Depth));
    }
    QLinearGradient Light(0, Face.boundingRect().top(), 0, Face.boundingRect().bottom());
    Light.setColorAt(0, QColor(0xFF, 0xF6, 0xC8));
    Light.setColorAt(1, QColor(0xF2, 0xA9, 0x2C));
    P.setBrush(Light);
    P.setPen(QPen(QColor(0x6A, 0x3B, 0x06), 1.2));
    P.drawPath(Face);
    P.end();
    return Picture;
}
