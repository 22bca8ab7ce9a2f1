#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <unistd.h>

// Once the first window has been painted, says so on standard output and ends the
// event loop: the benchmark times a start-up run up to that line. It watches the
// whole application, so it is installed before any window exists.
class QuitOnFirstPaint : public QObject {
public:
    QuitOnFirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->isWindow()) {
            // Queued, so the painting under way and its flush finish first.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &Shown, Qt::QueuedConnection);
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }

private:
    static void Shown()
    {
        static const char line[] = "shown\n";
        if (write(STDOUT_FILENO, line, sizeof line - 1) < 0)
            QCoreApplication::exit(1);
        else
            QCoreApplication::quit();
    }
};
