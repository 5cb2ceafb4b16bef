// The pictures of the window: its icon, the two buttons and the menu items, drawn at run time.
#pragma once

#include <QIcon>

QIcon WindowPicture();
QIcon TranslatePicture(); // an arrow pointing on
QIcon LoadPicture();      // a clipboard
QIcon SavePicture();      // a diskette
QIcon ClipboardNumbersPicture();
QIcon GeneratePicture(); // a numbered list
QIcon PrintPicture();
