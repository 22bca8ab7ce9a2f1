#include "designer/DesignerForm.h"

#include "dialogs/ChooserForm.h"
#include "document/Editor.h"
#include "platform/Dialogs.h"
#include "platform/FormStyle.h"

#include <QShowEvent>

TDesignerForm::TDesignerForm(Editor& editor, QWidget* parent) : QMainWindow(parent, Qt::Window), editor_(editor)
{
    ui_.SetUpUi(this);
    setAcceptDrops(true);
    setWindowModality(Qt::ApplicationModal);
    connect(ui_.CloseAction, &QAction::triggered, this, &TDesignerForm::close);
    connect(ui_.AboutAction, &QAction::triggered, this, [this] {
        CurrentDialogs().Inform(
            this,
            formstyle::AboutText("Screen Designer V1.0", "Lays out 40x25 text screens from the set of Mosaikon V2.0."));
    });
    ConnectDrawing();
    ConnectInput();
    ConnectEditing();
    ConnectFiles();
    ConnectTools();
    ConnectClipboard();
    ConnectModes();
}

void TDesignerForm::ShowModal()
{
    show();
    raise();
    activateWindow();
}

void TDesignerForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Restoring from the task bar shows the window too, but redraws nothing.
    if (event->spontaneous())
        return;
    if (!shownOnce_) {
        shownOnce_ = true;
        formstyle::CenterOnScreen(this);
    }
    FormShow();
}

void TDesignerForm::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    flashTimer_.stop();
    flashPhase_ = render::FlashPhase::On;
    if (chooser_)
        chooser_->hide();
}
