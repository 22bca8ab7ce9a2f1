/*
 * Holds the caller in a nested event loop until the window is hidden, while the rest of the
 * program keeps handling events.
 */
#include "platform/Modal.h"

#include <QEvent>
#include <QEventLoop>
#include <QWidget>

namespace {

class QuitWhenHidden : public QObject {
public:
    explicit QuitWhenHidden(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Minimising also hides; only a closed window ends the modal showing.
        if (event->type() == QEvent::Hide && static_cast<QWidget*>(watched)->isHidden())
            loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

}  // namespace

void ShowModal(QWidget* window)
{
    QEventLoop loop;
    QuitWhenHidden filter(loop);
    window->installEventFilter(&filter);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
    // A quit() that comes before exec() is lost, so a window already hidden again here would leave
    // the loop with nothing to end it.
    if (window->isVisible())
        loop.exec();
    window->removeEventFilter(&filter);
}
