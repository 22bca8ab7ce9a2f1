// The Text tool: a cursor placed on a cell with a click, and keys that type the
// characters of the keyboard table there, one undo step for each run of typing.
#include "designer/DesignerForm.h"

#include "core/ScreenCodes.h"
#include "document/Editor.h"

#include <QKeyEvent>

namespace {

// The outline blinks about as fast as the machine flashes its flashing characters.
constexpr int BlinkMilliseconds = 320;

}  // namespace

void TDesignerForm::PlaceTextCursor(screen::Cell cell)
{
    EraseMarks();
    textCursor_ = cell;
    textRun_ = ++strokesMade_;
    textCursorLit_ = true;
    textCursorBlink_.start(BlinkMilliseconds);
    DrawMarks();
}

// Steps along the screen as text runs: past the end of a row to the next one, past the
// last cell to the first.
void TDesignerForm::MoveTextCursor(int step)
{
    const int at = screen::CellIndex(textCursor_->Column, textCursor_->Row);
    const int to = ((at + step) % screen::CellCount + screen::CellCount) % screen::CellCount;
    EraseMarks();
    textCursor_ = screen::Cell{to % screen::ColumnCount, to / screen::ColumnCount};
    textCursorLit_ = true;
    textCursorBlink_.start(BlinkMilliseconds);
    DrawMarks();
}

void TDesignerForm::TypeCode(std::uint8_t code)
{
    editor_.Screen().ChangeInStroke("Type", textRun_, WithCell(textCursor_->Column, textCursor_->Row, code));
    MoveTextCursor(1);
}

void TDesignerForm::TypeText(const QString& text)
{
    if (!textCursor_)
        PlaceTextCursor(CursorCell());
    for (const char32_t key : text.toStdU32String()) {
        if (key == U'\n')
            MoveTextCursor(screen::ColumnCount - textCursor_->Column);
        else if (const std::optional<std::uint8_t> code = screencodes::CodeOfKey(key))
            TypeCode(*code);
    }
}

// Every key belongs to the text while there is a cursor, and does nothing before.
void TDesignerForm::TextKeyDown(const QKeyEvent& event)
{
    if (!textCursor_)
        return;
    const int key = event.key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: MoveTextCursor(screen::ColumnCount - textCursor_->Column); return;
    case Qt::Key_Backspace:
        MoveTextCursor(-1);
        editor_.Screen().ChangeInStroke("Type", textRun_,
                                        WithCell(textCursor_->Column, textCursor_->Row, screentools::SpaceCode));
        return;
    case Qt::Key_Left: MoveTextCursor(-1); return;
    case Qt::Key_Right: MoveTextCursor(1); return;
    case Qt::Key_Up: MoveTextCursor(-screen::ColumnCount); return;
    case Qt::Key_Down: MoveTextCursor(screen::ColumnCount); return;
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F8) {
        TypeCode(FunctionKeyCode(key));
        return;
    }
    for (const char32_t typed : event.text().toStdU32String())
        if (const std::optional<std::uint8_t> code = screencodes::CodeOfKey(typed))
            TypeCode(*code);
}
