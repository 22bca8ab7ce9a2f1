#pragma once

#include "dialogs/ChooserFormUi.h"

#include <QWidget>

class ProjectDocument;
class PlacingState;
class ViewState;

// The designer's character chooser: the whole set beside the screen, so any character
// is one click away from either mouse button instead of up to 31 steps of keyboard sets;
// on a map it offers the tiles the same way.
class TChooserForm : public QWidget {
    Q_OBJECT
public:
    TChooserForm(const ProjectDocument& project, const ViewState& viewState, const PlacingState& placing,
                 QWidget* parent);

    // Draws the sheet, so the chooser shows the set as it is now: its characters, or on a
    // map the tiles of its 256 numbers.
    void FormShow();

signals:
    void picked(Qt::MouseButton button, int character);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SheetImageMouseDown(Qt::MouseButton button, int x, int y);

    const ProjectDocument& project_;
    const ViewState& viewState_;
    const PlacingState& placing_;
    ChooserFormUi ui_;
};
