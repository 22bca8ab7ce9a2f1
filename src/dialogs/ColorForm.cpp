#include "dialogs/ColorForm.h"

#include "core/machine/Palette.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

TColorForm::TColorForm(QWidget* parent) : QDialog(parent)
{
    ui_.SetUpUi(this);
    move(206, 163);
    ShowIn(palette::Palette);
    for (ColorPanel* swatch : ui_.Swatches) {
        connect(swatch, &ColorPanel::clicked, this, [this, swatch] { ColorClick(swatch); });
    }
    connect(ui_.OkButton, &QPushButton::clicked, this, &TColorForm::close);
    connect(ui_.CancelButton, &QPushButton::clicked, this, &TColorForm::CancelButtonClick);
    focusOnShow_ = ui_.CancelButton;
}

std::optional<int> TColorForm::Pick(int index, const PaletteMarks& inexact)
{
    for (ColorPanel* swatch : ui_.Swatches)
        swatch->SetMarked(inexact[std::size_t(swatch->Tag())]);
    picked_ = index;
    ui_.SelectedColorPanel->SetColor(palette::PaletteColor(*colors_, index));
    exec();
    return picked_;
}

void TColorForm::ShowIn(const palette::PaletteTable& colors)
{
    colors_ = &colors;
    for (ColorPanel* swatch : ui_.Swatches)
        swatch->SetColor(palette::PaletteColor(colors, swatch->Tag()));
}

void TColorForm::ColorClick(const ColorPanel* sender)
{
    picked_ = sender->Tag();
    ui_.SelectedColorPanel->SetColor(sender->Color());
}

void TColorForm::CancelButtonClick()
{
    picked_.reset();
    close();
}

void TColorForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        focusOnShow_->setFocus();
}

void TColorForm::hideEvent(QHideEvent* event)
{
    if (focusWidget() == ui_.OkButton || focusWidget() == ui_.CancelButton)
        focusOnShow_ = static_cast<QPushButton*>(focusWidget());
    QDialog::hideEvent(event);
}

void TColorForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Enter presses the focused button, so its focus frame must show from the start,
    // not only after a Tab; Qt clears that mark whenever the window is activated.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setAttribute(Qt::WA_KeyboardFocusChange);
}

void TColorForm::closeEvent(QCloseEvent* event)
{
    // The close box keeps the choice, as Ok does; QDialog would reject it.
    event->accept();
}

void TColorForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape: ui_.CancelButton->click(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ok is the default, for when neither button has the focus.
        (focusWidget() == ui_.CancelButton ? ui_.CancelButton : ui_.OkButton)->click();
        break;
    default: QDialog::keyPressEvent(event);
    }
}
