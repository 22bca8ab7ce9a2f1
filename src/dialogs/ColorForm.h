#pragma once

#include "dialogs/ColorFormUi.h"
#include "platform/Dialogs.h"

#include <QDialog>

#include <optional>

class QPushButton;

// The colour picker: the machine's 128 colours as swatches, in the palette the windows
// show. Pick shows it on a palette index, with a mark on the swatches of colours the
// cells being coloured cannot show exactly, and returns the index chosen, or nothing
// when cancelled; Ok and the close box keep the choice.
class TColorForm : public QDialog {
    Q_OBJECT
public:
    explicit TColorForm(QWidget* parent);

    std::optional<int> Pick(int index, const PaletteMarks& inexact = {});
    // The swatches and the selected colour from now on in `colors`; as listed at first.
    void ShowIn(const palette::PaletteTable& colors);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ColorClick(const ColorPanel* sender);
    void CancelButtonClick();

    ColorFormUi ui_;
    const palette::PaletteTable* colors_ = &palette::Palette;
    // The index on show; nothing once cancelled.
    std::optional<int> picked_;
    // The button that gets the focus when the dialog shows: Cancel at first, then
    // whichever of the two had it when the dialog last closed.
    QPushButton* focusOnShow_ = nullptr;
};
