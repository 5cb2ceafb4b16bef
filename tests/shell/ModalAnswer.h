// Answering a window that the next call shows modally (a Qt dialog, one of our forms), from a timer,
// as Qt's own tests do.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Once the modal loop that the next call starts is running, Step gets the window it shows. A missing
// or unexpected window fails the test and is closed; a window that Step leaves open is closed after a
// while and fails the test too, so that nothing waits for an answer that never comes.
template <class TWindow> void AnswerModal(std::function<void(TWindow*)> Step)
{
    QTimer::singleShot(0, qApp,
                       [Step = std::move(Step)]
                       {
                           QWidget* Shown = QApplication::activeModalWidget();
                           auto* Window = dynamic_cast<TWindow*>(Shown);
                           if (!Window)
                           {
                               ADD_FAILURE() << "expected another modal window than "
                                             << (Shown ? Shown->metaObject()->className() : "none");
                               if (Shown)
                                   Shown->close();
                               return;
                           }
                           QPointer<QWidget> Watched(Shown);
                           Step(Window);
                           QTimer::singleShot(3000, qApp,
                                              [Watched]
                                              {
                                                  if (!Watched || !Watched->isVisible())
                                                      return;
                                                  ADD_FAILURE() << "a modal window stayed open";
                                                  Watched->close();
                                              });
                       });
}
