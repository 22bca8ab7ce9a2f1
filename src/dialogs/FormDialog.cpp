#include "dialogs/FormDialog.h"

#include "platform/FormStyle.h"

#include <QKeyEvent>
#include <QShowEvent>

FormDialog::FormDialog(QWidget* parent) : QDialog(parent) {}

void FormDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window system's own showings (restoring it) are no new opening.
    if (event->spontaneous())
        return;
    formstyle::CenterOnScreen(this);
    FormShow();
}

void FormDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would take the cancel key as a reject and hide itself.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
