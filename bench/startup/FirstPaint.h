// Ends the program as soon as its main window has been painted for the first time, so that the
// time from launch to exit measures start-up up to the first picture on the screen.
#pragma once

class QWidget;

// Watches the paint events of Window and its controls; once the first round of painting has been
// flushed, the process ends at once (no destructors, no settings written).
void QuitAtFirstPaint(QWidget* Window);
