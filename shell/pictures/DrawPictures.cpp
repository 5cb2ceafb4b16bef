// Draws the window's pictures when the program is built and writes their pixels out as C++ arrays,
// so that start-up takes them as they are: drawing them, or reading them from image files, takes
// longer than the rest of the window.
//
//   tellvarion_draw_pictures OUTPUT.cpp
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace
{
const QColor Ink(0x1F, 0x3A, 0x5F);
const QColor Ice(0xDC, 0xEA, 0xF5);
const QColor Steel(0x5B, 0x84, 0xA8);

// Draws on a 16 x 16 grid, scaled to the size asked for.
QPixmap Draw(const std::function<void(QPainter&)>& Paint, int Size = 16)
{
    // A new pixmap's content is undefined, so it is cleared to transparent before anything is
    // drawn.
    QPixmap Picture(Size, Size);
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    // Every picture is drawn in the same 16-unit grid. At size 32 a unit is 2 pixels and at 48 it
    // is 3; pen widths and font sizes scale with it.
    Painter.scale(Size / 16.0, Size / 16.0);
    Paint(Painter);
    return Picture;
}

// Used by both the Load and the ClipboardNumbers pictures: a filled rounded frame, a white sheet
// inside it, and a small rounded tab across its top edge.
void Board(QPainter& P)
{
    P.setPen(QPen(Ink, 1));
    P.setBrush(QColor(0xC8, 0x9B, 0x62));
    // With a one-unit pen, edges on half units put the line's centre mid-pixel, so at size 16 it
    // covers whole pixels instead of blurring over two.
    P.drawRoundedRect(QRectF(2.5, 2.5, 11, 13), 1.5, 1.5);
    P.setBrush(Qt::white);
    P.drawRect(QRectF(4.5, 4.5, 7, 9));
    P.setBrush(QColor(0x9A, 0xA9, 0xB8));
    P.drawRoundedRect(QRectF(5.5, 1.0, 5, 3), 1, 1);
}

// The only picture made at several sizes; the others take the default of 16.
QPixmap WindowPicture(int Size)
{
    return Draw(
        [](QPainter& P)
        {
            P.setPen(QPen(Ink, 1));
            P.setBrush(Ice);
            P.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
            QFont Font(QStringLiteral("Liberation Sans"));
            // The pixel size is in grid units, so the text grows with the scale: 14 pixels at size
            // 32.
            Font.setPixelSize(7);
            Font.setBold(true);
            P.setFont(Font);
            P.drawText(QRectF(0, 1, 16, 7), Qt::AlignCenter, QStringLiteral("123"));
            P.setPen(QPen(Steel, 1.2));
            for (const double Y : {10.0, 12.5})
                P.drawLine(QPointF(3, Y), QPointF(13, Y));
        },
        Size);
}

QPixmap TranslatePicture()
{
    return Draw(
        [](QPainter& P)
        {
            // The arrow's shaft runs from x 1.5 to 8.5 between y 5.5 and 10.5; its head widens
            // from y 2 to 14 and ends in a point at x 14.5, y 8. closeSubpath joins the last point
            // back to the first.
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

QPixmap LoadPicture()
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

QPixmap SavePicture()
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

QPixmap ClipboardNumbersPicture()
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

QPixmap GeneratePicture()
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
                // Rows lie at y 3.5, 7.3 and 11.1; each has its digit on the left and a line one
                // unit lower on the right, the last at 12.1, inside the sheet.
                const double Y = 3.5 + Row * 3.8;
                P.setPen(Ink);
                P.drawText(QRectF(3, Y - 1, 3, 4), Qt::AlignCenter, QString::number(Row + 1));
                P.setPen(QPen(Steel, 1));
                P.drawLine(QPointF(7, Y + 1), QPointF(12, Y + 1));
            }
        });
}

QPixmap PrintPicture()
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
} // namespace

int main(int argc, char** argv)
{
    // The application object is made before the argument check because pixmaps and fonts need it.
    // A missing output path gives exit code 2, apart from 1 for a failed write.
    QGuiApplication Program(argc, argv);
    if (argc != 2)
        return 2;
    // The names match the declarations in Pictures.cpp.
    const std::pair<const char*, QPixmap> Pictures[] = {
        {"Window16", WindowPicture(16)},
        {"Window32", WindowPicture(32)},
        {"Window48", WindowPicture(48)},
        {"Translate", TranslatePicture()},
        {"Load", LoadPicture()},
        {"Save", SavePicture()},
        {"ClipboardNumbers", ClipboardNumbersPicture()},
        {"Generate", GeneratePicture()},
        {"Print", PrintPicture()},
    };
    QByteArray Source =
        "// Drawn by tellvarion_draw_pictures when the program is built: premultiplied ARGB, row by row.\n"
        "#include <cstdint>\n\nnamespace PicturePixels\n{\n";
    for (const auto& [Name, Picture] : Pictures)
    {
        // The conversion fixes the format, so each pixel is one 32-bit word whatever the pixmap's
        // own format.
        const QImage Image = Picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The size is written as a product: Window48 gives [48 * 48], that is 2304 words.
        Source += "extern const std::uint32_t " + QByteArray(Name) + "[" + QByteArray::number(Image.width()) + " * " +
                  QByteArray::number(Image.height()) + "] = {";
        // Every eighth pixel starts a new indented line. Each value is padded to eight hex digits,
        // so a fully transparent pixel reads 0x00000000.
        for (int Y = 0; Y < Image.height(); ++Y)
        {
            const auto* Row = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
            for (int X = 0; X < Image.width(); ++X)
                Source +=
                    (X % 8 == 0 ? "\n    0x" : " 0x") + QByteArray::number(Row[X], 16).rightJustified(8, '0') + ',';
        }
        Source += "\n};\n";
    }
    Source += "} // namespace PicturePixels\n";
    QFile Output(QString::fromLocal8Bit(argv[1]));
    // Exit code 0 needs both the open and a write of every byte; any other outcome gives 1.
    return Output.open(QIODevice::WriteOnly) && Output.write(Source) == Source.size() ? 0 : 1;
}
