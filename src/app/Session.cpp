#include "app/Session.h"

#include "dialogs/QtDialogs.h"
#include "platform/FormStyle.h"
#include "resources/WindowIcon.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <functional>

namespace {

// Runs a task once right after the first paint of a window, before any input that
// arrives meanwhile: posted calls go before the window system's events.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> task) : QObject(window), task_(std::move(task))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    task_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> task_;
};

}  // namespace

Session::ProgramSetUp::ProgramSetUp()
{
    QApplication::setApplicationName("mosaikon");
    const QImage icon(WindowIconPixels, WindowIconSide, WindowIconSide, QImage::Format_ARGB32);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    formstyle::UseProgramFont();
    InstallDialogs(MakeQtDialogs());
}

Session::Session() : window_(project_) {}

void Session::Start(const QStringList& files)
{
    // Nothing on the first paint waits for the recovery folder; restored work and then
    // the files come over the fresh editor before the user can touch it.
    new AfterFirstPaint(&window_, [this, files] {
        window_.OfferRecovery();
        window_.OpenDocuments(files);
    });
    window_.show();
}
