// Answering a dialog that the next call shows modally, from a timer, as Qt's own tests do.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Once the modal loop that the next call starts is running, Step gets the dialog it shows. A missing
// or unexpected dialog fails the test; a dialog that Step leaves open is refused after a while and
// fails the test too, so that nothing waits for an answer that never comes.
template <class TDialog> void AnswerModal(std::function<void(TDialog*)> Step)
{
    QTimer::singleShot(0, qApp,
                       [Step = std::move(Step)]
                       {
                           QWidget* Shown = QApplication::activeModalWidget();
                           auto* Dialog = qobject_cast<TDialog*>(Shown);
                           if (!Dialog)
                           {
                               ADD_FAILURE() << "expected a modal " << TDialog::staticMetaObject.className()
                                             << ", found " << (Shown ? Shown->metaObject()->className() : "none");
                               if (auto* Other = qobject_cast<QDialog*>(Shown))
                                   Other->reject();
                               return;
                           }
                           QPointer<TDialog> Watched(Dialog);
                           Step(Dialog);
                           QTimer::singleShot(5000, qApp,
                                              [Watched]
                                              {
                                                  if (!Watched || !Watched->isVisible())
                                                      return;
                                                  ADD_FAILURE() << "a dialog stayed open";
                                                  Watched->reject();
                                              });
                       });
}
