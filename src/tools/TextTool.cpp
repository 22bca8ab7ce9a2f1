/*
 * Keeps a text cursor on the grid and writes one cell for each key that has a code. Key and
 * TypeText both go through Type, which writes at the cursor and then steps it on. Writes carry the
 * number in run_, so they join one step until PlaceCursor takes a new number. The moving and
 * writing helpers read the cursor unchecked, so callers make sure it is set.
 */
#include "tools/TextTool.h"

#include "core/machine/ScreenCodes.h"

namespace tools {

void TextTool::PlaceCursor(screen::Cell cell)
{
    cursor_ = cell;
    run_ = context_.NewGesture();
    status_.clear();
}

void TextTool::MoveCursor(int step)
{
    const screentools::CellGrid& grid = context_.Grid();
    const int count = grid.Columns() * grid.Rows();
    const int at = cursor_->Row * grid.Columns() + cursor_->Column;
    // Adding count brings a negative remainder back into range: on a 40 x 25 grid, -1 from cell 0
    // gives (-1 + 1000) % 1000 = 999, the last cell.
    const int to = ((at + step) % count + count) % count;
    cursor_ = screen::Cell{to % grid.Columns(), to / grid.Columns()};
}

// From column 37 of 40, column 5 below is 40 - 37 + 5 = 8 steps on.
void TextTool::MoveToColumnBelow(int column) { MoveCursor(context_.Grid().Columns() - cursor_->Column + column); }

void TextTool::Write(std::uint8_t code)
{
    context_.CommitInGesture("Type", run_,
                             screentools::Painted(context_.Grid(), {*cursor_}, {code, context_.PlacedColor()}));
}

void TextTool::Type(std::uint8_t code)
{
    Write(code);
    MoveCursor(1);
}

// Every key belongs to the text while there is a cursor, and does nothing before.
bool TextTool::Key(const KeyPress& key)
{
    if (!cursor_)
        return true;
    const int columns = context_.Grid().Columns();
    switch (key.Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: MoveToColumnBelow(0); return true;
    case Qt::Key_Backspace:
        // The step comes first, so the cell before the cursor is blanked and the cursor stays on
        // it.
        MoveCursor(-1);
        Write(screentools::SpaceCode);
        return true;
    case Qt::Key_Left: MoveCursor(-1); return true;
    case Qt::Key_Right: MoveCursor(1); return true;
    case Qt::Key_Up: MoveCursor(-columns); return true;
    case Qt::Key_Down: MoveCursor(columns); return true;
    default: break;
    }
    if (const std::optional<std::uint8_t> code = context_.FunctionKeyCode(key.Key)) {
        Type(*code);
        return true;
    }
    for (const char32_t typed : key.Text)
        if (const std::optional<std::uint8_t> code = screencodes::CodeOfKey(typed))
            Type(*code);
    return true;
}

// Pasted lines stand one under the other, each starting in the paste's first column.
bool TextTool::TypeText(const std::u32string& text, screen::Cell hovered)
{
    if (!cursor_)
        PlaceCursor(hovered);
    const int firstColumn = cursor_->Column;
    int skipped = 0;
    for (const char32_t key : text) {
        if (key == U'\n')
            MoveToColumnBelow(firstColumn);
        else if (const std::optional<std::uint8_t> code = screencodes::CodeOfKey(key))
            Type(*code);
        else if (key != U'\r')
            ++skipped;
    }
    if (skipped == 0)
        status_.clear();
    else if (skipped == 1)
        status_ = "1 pasted character is not on the keyboard and was skipped";
    else
        status_ = QString("%1 pasted characters are not on the keyboard and were skipped").arg(skipped);
    return true;
}

}  // namespace tools
