#include "Pictures.h"

#include <QString>

// The pictures are drawn when the program is built (pictures/DrawPictures.cpp) and carried as
// resources; each is read when it is first shown.
namespace
{
QIcon Picture(const char* Name)
{
    return QIcon(QStringLiteral(":/pictures/") + QString::fromLatin1(Name));
}
} // namespace

QIcon WindowPicture()
{
    QIcon Icon;
    for (const char* Size : {"window-16.png", "window-32.png", "window-48.png"})
        Icon.addFile(QStringLiteral(":/pictures/") + QString::fromLatin1(Size));
    return Icon;
}

QIcon TranslatePicture()
{
    return Picture("translate.png");
}

QIcon LoadPicture()
{
    return Picture("load.png");
}

QIcon SavePicture()
{
    return Picture("save.png");
}

QIcon ClipboardNumbersPicture()
{
    return Picture("clipboard-numbers.png");
}

QIcon GeneratePicture()
{
    return Picture("generate.png");
}

QIcon PrintPicture()
{
    return Picture("print.png");
}
