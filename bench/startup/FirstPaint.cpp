/*
 * Installs an application-wide event filter that waits for the first paint event of any widget
 * inside the given window, then ends the process on the next turn of the event loop, so
 * launch-to-exit time covers start-up up to the first painted picture.
 */
#include "FirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace
{
class TFirstPaintWatch : public QObject
{
public:
    explicit TFirstPaintWatch(QWidget* Window) : QObject(qApp), FWindow(Window) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (!FSeen && Event->type() == QEvent::Paint)
            if (auto* Widget = qobject_cast<QWidget*>(Watched); Widget && Widget->window() == FWindow)
            {
                // FSeen keeps later paint events from scheduling further exits.
                FSeen = true;
                // Runs once the painting under way, and its flush to the screen, are done.
                QTimer::singleShot(0, [] { std::_Exit(0); });
            }
        return false;
    }

private:
    QWidget* FWindow;
    bool FSeen = false;
};
} // namespace

void QuitAtFirstPaint(QWidget* Window)
{
    qApp->installEventFilter(new TFirstPaintWatch(Window));
}
