#pragma once

#include "forms/ColorFormUi.h"

#include <QDialog>

class QPushButton;

// The colour picker: the machine's 128 colours as swatches; the opener hands in a
// palette index through PickedColorIndex and reads back the choice there and in
// PickedColor, -1 meaning cancelled.
class TColorForm : public QDialog, public ColorFormUi {
    Q_OBJECT
public:
    explicit TColorForm(QWidget* parent);

    void FormCreate();
    void FormShow();
    void ColorClick(const ColorPanel* sender);
    void OkButtonClick();
    void CancelButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The button that gets the focus when the dialog shows: Cancel at first, then
    // whichever of the two had it when the dialog last closed.
    QPushButton* focusOnShow_ = nullptr;
};

extern TColorForm* ColorForm;
