// What the user does in the designer: choosing and placing characters with the
// mouse and F1..F8, picking colours, clearing the screen.
#include "designer/DesignerForm.h"

#include "dialogs/ChooserForm.h"
#include "document/Editor.h"
#include "platform/Dialogs.h"

#include <QKeyEvent>
#include <QMenuBar>

#include <algorithm>

namespace {

constexpr int KeySetCount = 32;
constexpr int CharsPerKeySet = 8;

std::uint8_t LowByte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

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

void TDesignerForm::ConnectInput()
{
    connect(ui_.ScreenImage, &Picture::mouseDown, this,
            [this](Qt::MouseButton button, int, int, Qt::KeyboardModifiers modifiers) {
                ScreenImageMouseDown(button, modifiers);
            });
    connect(ui_.KeySetImage, &Picture::mouseDown, this,
            [this](Qt::MouseButton button, int x, int) { KeySetImageMouseDown(button, x); });
    connect(ui_.PreviousKeySetButton, &QToolButton::clicked, this, [this] { StepKeySet(-1); });
    connect(ui_.NextKeySetButton, &QToolButton::clicked, this, [this] { StepKeySet(1); });
    connect(ui_.ChrColorPanel, &ColorPanel::clicked, this, &TDesignerForm::ChrColorPanelClick);
    connect(ui_.BackColorPanel, &ColorPanel::clicked, this, &TDesignerForm::BackColorPanelClick);
    connect(ui_.ClearWithSpacesButton, &QToolButton::clicked, this, [this] { ClearScreen(32); });
    connect(ui_.ClearWithZerosButton, &QToolButton::clicked, this, [this] { ClearScreen(0); });
    connect(ui_.ChooseCharactersAction, &QAction::triggered, this, &TDesignerForm::ChooseCharacters);
}

void TDesignerForm::KeySetImageMouseDown(Qt::MouseButton button, int x)
{
    const int code = editor_.KeySet() * CharsPerKeySet + x / 16;
    if (button == Qt::LeftButton)
        editor_.SetLeftChar(code);
    else if (button == Qt::RightButton)
        editor_.SetRightChar(code);
}

void TDesignerForm::StepKeySet(int step) { editor_.SetKeySet(std::clamp(editor_.KeySet() + step, 0, KeySetCount - 1)); }

screen::ScreenData TDesignerForm::WithCell(int column, int row, std::uint8_t code) const
{
    screen::ScreenData data = editor_.Screen().Data();
    const std::size_t i = std::size_t(screen::CellIndex(column, row));
    data.ScreenCodes[i] = code;
    data.ColorCodes[i] = editor_.PlacedColor();
    return data;
}

void TDesignerForm::ScreenImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // A menu chosen with Alt and a letter can leave the menu bar holding the keyboard,
    // where the next plain letter would open a menu instead of being typed.
    if (menuBar()->hasFocus())
        setFocus(Qt::MouseFocusReason);
    FinishStroke();
    // The click's own position is not used: the cell is the one the last move entered.
    if (button == Qt::MiddleButton) {
        PickCursorCell();
        return;
    }
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    if (brush_ || tool_ != Tool::Draw) {
        ToolMouseDown(button, modifiers);
        return;
    }
    stroke_ = CellStroke{button, ++strokesMade_};
    PlaceInStroke(cursorX_, cursorY_);
}

// The eyedropper: the cell's character and colour become the left button's.
void TDesignerForm::PickCursorCell()
{
    const screen::ScreenData& data = editor_.Screen().Data();
    const std::size_t i = std::size_t(screen::CellIndex(cursorX_, cursorY_));
    editor_.SetLeftChar(data.ScreenCodes[i]);
    editor_.SetCharColor(data.ColorCodes[i]);
}

// A write that leaves the cell as it was, such as the Alt of Alt+F4 over a cell of the
// current colour, is no step and leaves a saved screen saved.
void TDesignerForm::FormKeyDown(int key)
{
    FinishStroke();
    // Any other key rewrites the cell with its own code, so only its colour can change.
    const bool placing = key >= Qt::Key_F1 && key <= Qt::Key_F8;
    const std::uint8_t code = placing
        ? FunctionKeyCode(key)
        : editor_.Screen().Data().ScreenCodes[std::size_t(screen::CellIndex(cursorX_, cursorY_))];
    editor_.Screen().Change(placing ? "Place" : "Recolour", WithCell(cursorX_, cursorY_, code));
    DrawCell(cursorX_, cursorY_);
}

std::uint8_t TDesignerForm::FunctionKeyCode(int key) const
{
    return LowByte(editor_.KeySet() * CharsPerKeySet + (key - Qt::Key_F1));
}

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
    if (event->key() == Qt::Key_Escape && LeaveGesture())
        return;
    // In the Text tool keys type; a key outside the keyboard table places nothing.
    if (tool_ == Tool::Text) {
        TextKeyDown(*event);
        return;
    }
    // Modifiers with other keys make no difference.
    FormKeyDown(event->key());
}

void TDesignerForm::ChooseCharacters()
{
    if (!chooser_) {
        chooser_ = new TChooserForm(editor_, this);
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
        editor_.SetRightChar(character);
        return;
    }
    editor_.SetLeftChar(character);
    editor_.SetKeySet(character / CharsPerKeySet);
}

void TDesignerForm::ChrColorPanelClick()
{
    const std::optional<int> picked =
        CurrentDialogs().PickPaletteColor(this, editor_.CharColor(), editor_.CharColorsShownInexactly());
    if (!picked)
        return;
    editor_.SetCharColor(*picked);
}

void TDesignerForm::BackColorPanelClick()
{
    const std::optional<int> picked = CurrentDialogs().PickPaletteColor(this, editor_.Screen().Data().BackColor);
    if (!picked)
        return;
    FinishStroke();
    screen::ScreenData after = editor_.Screen().Data();
    screen::SetBackColor(after, LowByte(*picked));
    editor_.Screen().ChangeWithBackground("Background color", after);
}

void TDesignerForm::ClearScreen(std::uint8_t fill)
{
    if (!CurrentDialogs().Confirm(this, "Are you sure?"))
        return;
    FinishStroke();
    screen::ScreenData after = editor_.Screen().Data();
    after.ScreenCodes.fill(fill);
    editor_.Screen().Change("Clear screen", after);
    RedrawScreen();
}
