// The pictures of the window: its icon, the two buttons and the menu items, drawn at run time.
#pragma once

#include <QIcon>
#include <QPixmap>

QIcon WindowPicture();
QIcon TranslatePicture(); // an arrow pointing on
QIcon LoadPicture();      // a clipboard
QIcon SavePicture();      // a diskette
QIcon ClipboardNumbersPicture();
QIcon GeneratePicture(); // a numbered list
QIcon PrintPicture();

// 200 x 200: a blue globe with large three-dimensional digits before it, on a transparent ground,
// drawn in the top-left 146 x 172 pixels that the About box shows.
QPixmap AboutPicture();
