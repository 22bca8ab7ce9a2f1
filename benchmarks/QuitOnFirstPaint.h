#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// Ends the event loop as soon as the first window has been painted, so that a
// start-up run lasts exactly until the user would see a window. It watches the
// whole application, so it is installed before any window exists.
class QuitOnFirstPaint : public QObject {
public:
    QuitOnFirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->isWindow()) {
            // Queued, so the painting under way and its flush still finish first.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }
};
