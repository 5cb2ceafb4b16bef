#include "Pictures.h"

#include <QImage>
#include <QPixmap>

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
    const QImage Image(reinterpret_cast<const uchar*>(Pixels), Size, Size, Size * 4, QImage::Format_ARGB32_Premultiplied);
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
