// What the user does in the designer: choosing and placing characters with the
// mouse and F1..F8, picking colours, clearing the screen.
#include "Designer.h"

#include "Chooser.h"
#include "Color.h"
#include "Main.h"
#include "core/Palette.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"

#include <QKeyEvent>
#include <QMenuBar>

namespace {

constexpr int KeySetCount = 32;
constexpr int CharsPerKeySet = 8;

std::size_t CursorCell() { return std::size_t(screen::CellIndex(Designer.CursorX, Designer.CursorY)); }

std::uint8_t LowByte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

// Shows the picker on `index`; the chosen index, or -1 when cancelled.
int PickColor(int index)
{
    PickedColorIndex = index;
    ShowModal(ColorForm);
    return PickedColorIndex;
}

}  // namespace

void TDesignerForm::KeySetImageMouseDown(Qt::MouseButton button, int x)
{
    const int code = Designer.KeySet * CharsPerKeySet + x / 16;
    if (button == Qt::LeftButton) {
        Designer.LeftChar = code;
        ShowLeftChar(code);
    } else if (button == Qt::RightButton) {
        Designer.RightChar = code;
        ShowRightChar(code);
    }
}

void TDesignerForm::ShowKeySetCaption()
{
    KeyGroupBox->setTitle(QString("Keyboard [%1]").arg(Designer.KeySet));
    ShowKeySet(Designer.KeySet);
}

void TDesignerForm::LeftSpeedButtonClick()
{
    if (Designer.KeySet > 0)
        --Designer.KeySet;
    ShowKeySetCaption();
}

void TDesignerForm::RightSpeedButtonClick()
{
    if (Designer.KeySet < KeySetCount - 1)
        ++Designer.KeySet;
    ShowKeySetCaption();
}

void TDesignerForm::ScreenImageMouseDown(Qt::MouseButton button)
{
    FinishStroke();
    // The click's own position is not used: the cell is the one the last move entered.
    if (button == Qt::MiddleButton) {
        PickCursorCell();
        return;
    }
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    stroke_ = CellStroke{button, Designer.Screen};
    PlaceChar(button == Qt::LeftButton ? Designer.LeftChar : Designer.RightChar);
}

// The eyedropper: the cell's character and colour become the left button's.
void TDesignerForm::PickCursorCell()
{
    const std::size_t i = CursorCell();
    Designer.LeftChar = Designer.Screen.ScreenCodes[i];
    ShowLeftChar(Designer.LeftChar);
    Designer.CharColor = Designer.Screen.ColorCodes[i];
    ChrColorPanel->SetColor(palette::PaletteColor(Designer.CharColor));
}

void TDesignerForm::PlaceChar(int code) { WriteCursorCell(LowByte(code)); }

void TDesignerForm::FormKeyDown(int key)
{
    // Any other key rewrites the cell with its own code, so only its colour can change.
    const bool placing = key >= Qt::Key_F1 && key <= Qt::Key_F8;
    ChangeScreen(placing ? "Place" : "Recolour", [&] {
        WriteCursorCell(placing ? LowByte(Designer.KeySet * CharsPerKeySet + (key - Qt::Key_F1))
                                : Designer.Screen.ScreenCodes[CursorCell()]);
    });
}

// A write that leaves the cell as it was, such as the Alt of Alt+F4 over a cell of the
// current colour, leaves a saved screen saved.
void TDesignerForm::WriteCursorCell(std::uint8_t code) { WriteCell(Designer.CursorX, Designer.CursorY, code); }

void TDesignerForm::WriteCell(int column, int row, std::uint8_t code)
{
    const std::size_t i = std::size_t(screen::CellIndex(column, row));
    const std::uint8_t color = LowByte(Designer.CharColor);
    const bool changed = Designer.Screen.ScreenCodes[i] != code || Designer.Screen.ColorCodes[i] != color;
    Designer.Screen.ScreenCodes[i] = code;
    Designer.Screen.ColorCodes[i] = color;
    DrawCell(column, row, code);
    if (changed)
        ScreenChanged();
}

namespace {

bool IsModifierAlone(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock: return true;
    default: return false;
    }
}

}  // namespace

void TDesignerForm::keyPressEvent(QKeyEvent* event)
{
    // A modifier alone is the start of a shortcut, and a shortcut whose item is
    // disabled (Undo with nothing to take back) still belongs to the menu; neither
    // recolours the cell under the pointer.
    if (IsModifierAlone(event->key()))
        return;
    const QKeySequence pressed(event->keyCombination());
    for (const QAction* action : menuBar()->findChildren<QAction*>())
        if (!action->shortcut().isEmpty() && action->shortcut() == pressed)
            return;
    // Modifiers with other keys make no difference.
    FormKeyDown(event->key());
}

void TDesignerForm::ChooseCharacters1Click()
{
    if (!chooser_) {
        chooser_ = new TChooserForm(this);
        connect(chooser_, &TChooserForm::picked, this, &TDesignerForm::ChooserPick);
    }
    chooser_->FormShow();
    chooser_->show();
    chooser_->raise();
    chooser_->activateWindow();
}

// The left pick also brings its keyboard set, so F1..F8 reach its neighbours.
void TDesignerForm::ChooserPick(Qt::MouseButton button, int character)
{
    if (button == Qt::RightButton) {
        Designer.RightChar = character;
        ShowRightChar(character);
        return;
    }
    Designer.LeftChar = character;
    ShowLeftChar(character);
    Designer.KeySet = character / CharsPerKeySet;
    ShowKeySetCaption();
}

void TDesignerForm::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (chooser_)
        chooser_->hide();
}

void TDesignerForm::ChrColorPanelClick()
{
    if (PickColor(Designer.CharColor) == -1)
        return;
    Designer.CharColor = PickedColorIndex;
    ChrColorPanel->SetColor(PickedColor);
}

void TDesignerForm::BackColorPanelClick()
{
    if (PickColor(Designer.Screen.BackColor) == -1)
        return;
    ChangeScreen("Background color", [this] {
        Designer.Screen.BackColor = LowByte(PickedColorIndex);
        BackColorPanel->SetColor(PickedColor);
    });
    RedrawScreen();
    ScreenChanged();
}

void TDesignerForm::ClearScreen(std::uint8_t fill)
{
    if (!CurrentDialogs().Confirm(this, "Are you sure?"))
        return;
    ChangeScreen("Clear screen", [&] {
        Designer.CellCache = {};
        for (int row = 0; row < screen::RowCount; ++row)
            for (int column = 0; column < screen::ColumnCount; ++column) {
                Designer.Screen.ScreenCodes[std::size_t(screen::CellIndex(column, row))] = fill;
                DrawCell(column, row, fill);
            }
    });
    ScreenChanged();
}

void TDesignerForm::ScreenChanged()
{
    Designer.ScreenSaved = false;
    MainForm->KeepForRecovery();
}

void TDesignerForm::ClearScreenSpeedButtonClick() { ClearScreen(32); }

void TDesignerForm::SpeedButton1Click() { ClearScreen(0); }
