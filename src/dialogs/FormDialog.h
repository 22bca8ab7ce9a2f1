#pragma once

#include <QDialog>

class QKeyEvent;
class QShowEvent;

// What the options dialog and the tiled preview share: every showing is centred on the
// screen and runs the dialog's FormShow, and there is no cancel role, so Esc does nothing
// and only the dialog's own button or the close box closes it.
class FormDialog : public QDialog {
    Q_OBJECT
public:
    explicit FormDialog(QWidget* parent);

    virtual void FormShow() = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
