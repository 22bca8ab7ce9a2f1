#pragma once

#include "forms/ChooserFormUi.h"

#include <QWidget>

// The designer's character chooser: the whole set beside the screen, so any character
// is one click away from either mouse button instead of up to 31 steps of keyboard sets.
class TChooserForm : public QWidget, public ChooserFormUi {
    Q_OBJECT
public:
    explicit TChooserForm(QWidget* parent);

    // Copies the main window's sheet, so the chooser shows the set as it is now.
    void FormShow();
    void SheetImageMouseDown(Qt::MouseButton button, int x, int y);

signals:
    void picked(Qt::MouseButton button, int character);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
