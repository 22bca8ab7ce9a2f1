// Placing by dragging, and taking back and repeating changes of the screen.
#include "designer/DesignerForm.h"

#include "core/GridLine.h"
#include "document/Editor.h"
#include "platform/HistoryActions.h"

void TDesignerForm::ConnectEditing()
{
    connect(ui_.ScreenImage, &Picture::mouseUp, this, [this](Qt::MouseButton button) { ScreenImageMouseUp(button); });
    connect(ui_.UndoAction, &QAction::triggered, this, &TDesignerForm::Undo);
    connect(ui_.RedoAction, &QAction::triggered, this, &TDesignerForm::Redo);
    FollowHistory(editor_.Screen().History(), ui_.UndoAction, ui_.RedoAction);
}

void TDesignerForm::ScreenImageMouseUp(Qt::MouseButton button)
{
    if (stroke_ && stroke_->Button == button)
        FinishStroke();
}

// Places the stroke's character in one cell; all the cells of one stroke make one
// step, and a cell left as it was makes none.
void TDesignerForm::PlaceInStroke(int column, int row)
{
    const int code = stroke_->Button == Qt::LeftButton ? editor_.LeftChar() : editor_.RightChar();
    editor_.Screen().ChangeInStroke(stroke_->Number, WithCell(column, row, static_cast<std::uint8_t>(code & 0xFF)));
    DrawCell(column, row);
}

// Places the stroke's character into every cell between the cell entered last and
// `column`, `row`, which the mouse may have jumped to.
void TDesignerForm::PlaceAlongStroke(int column, int row)
{
    const std::vector<grid::Point> passed = grid::LineBetween({cursorX_, cursorY_}, {column, row});
    for (auto p = passed.begin() + 1; p != passed.end(); ++p)
        PlaceInStroke(p->X, p->Y);
}

// Ends the stroke held, so that the next change is a step of its own.
void TDesignerForm::FinishStroke() { stroke_.reset(); }

void TDesignerForm::Undo()
{
    FinishStroke();
    if (editor_.Screen().History().canUndo())
        editor_.Screen().History().undo();
}

void TDesignerForm::Redo()
{
    FinishStroke();
    if (editor_.Screen().History().canRedo())
        editor_.Screen().History().redo();
}
