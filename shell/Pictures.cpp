#include "Pictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>

// The pixels of the pictures, drawn when the program is built (pictures/DrawPictures.cpp).
namespace PicturePixels
{
extern const std::uint32_t Window16[16 * 16];
extern const std::uint32_t Window32[32 * 32];
extern const std::uint32_t Window48[48 * 48];
extern const std::uint32_t Translate[16 * 16];
extern const std::uint32_t Load[16 * 16];
extern const std::uint32_t Save[16 * 16];
extern const std::uint32_t ClipboardNumbers[16 * 16];
extern const std::uint32_t Generate[16 * 16];
extern const std::uint32_t Print[16 * 16];
} // namespace PicturePixels

namespace
{
// The side of a square picture of Count pixels.
constexpr int Side(std::size_t Count)
{
    int Size = 0;
    while (static_cast<std::size_t>(Size + 1) * static_cast<std::size_t>(Size + 1) <= Count)
        ++Size;
    return Size;
}

template <std::size_t Count> QPixmap Pixmap(const std::uint32_t (&Pixels)[Count])
{
    constexpr int Size = Side(Count);
    static_assert(static_cast<std::size_t>(Size) * static_cast<std::size_t>(Size) == Count, "a square picture");
    // The image only borrows the pixels, which live as long as the program; the pixmap copies them.
    const QImage Image(reinterpret_cast<const uchar*>(Pixels), Size, Size, Size * 4,
                       QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(Image);
}

template <std::size_t Count> QIcon Picture(const std::uint32_t (&Pixels)[Count])
{
    return QIcon(Pixmap(Pixels));
}
} // namespace

QIcon WindowPicture()
{
    QIcon Icon;
    Icon.addPixmap(Pixmap(PicturePixels::Window16));
    Icon.addPixmap(Pixmap(PicturePixels::Window32));
    Icon.addPixmap(Pixmap(PicturePixels::Window48));
    return Icon;
}

QIcon TranslatePicture()
{
    return Picture(PicturePixels::Translate);
}

QIcon LoadPicture()
{
    return Picture(PicturePixels::Load);
}

QIcon SavePicture()
{
    return Picture(PicturePixels::Save);
}

QIcon ClipboardNumbersPicture()
{
    return Picture(PicturePixels::ClipboardNumbers);
}

QIcon GeneratePicture()
{
    return Picture(PicturePixels::Generate);
}

QIcon PrintPicture()
{
    return Picture(PicturePixels::Print);
}

// Drawn when the About box opens, which is seldom: its pixels would weigh more than the program's
// other pictures together.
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
