// Taking back and repeating changes of the screen, and placing by dragging.
#include "Designer.h"

#include "DesignerCommands.h"
#include "Main.h"
#include "core/GridLine.h"
#include "platform/HistoryActions.h"

void TDesignerForm::ConnectEditing()
{
    connect(ScreenImage, &Picture::mouseUp, this, [this](Qt::MouseButton button) { ScreenImageMouseUp(button); });
    connect(Undo1, &QAction::triggered, this, &TDesignerForm::Undo1Click);
    connect(Redo1, &QAction::triggered, this, &TDesignerForm::Redo1Click);
    FollowHistory(history_, Undo1, Redo1);
}

void TDesignerForm::ScreenImageMouseUp(Qt::MouseButton button)
{
    if (stroke_ && stroke_->Button == button)
        FinishStroke();
}

// Places the stroke's character into every cell between the cell entered last and
// `column`, `row`, which the mouse may have jumped to.
void TDesignerForm::PlaceAlongStroke(int column, int row)
{
    const int code = stroke_->Button == Qt::LeftButton ? Designer.LeftChar : Designer.RightChar;
    const std::vector<grid::Point> passed = grid::LineBetween({Designer.CursorX, Designer.CursorY}, {column, row});
    for (auto p = passed.begin() + 1; p != passed.end(); ++p)
        WriteCell(p->X, p->Y, static_cast<std::uint8_t>(code & 0xFF));
}

void TDesignerForm::FinishStroke()
{
    if (!stroke_)
        return;
    const CellStroke stroke = *stroke_;
    stroke_.reset();
    PushScreenStep("Place", stroke.Before, BackColorPanel->Color());
}

void TDesignerForm::ChangeScreen(const QString& name, const std::function<void()>& change)
{
    // A stroke still held is older than this change, so it goes first.
    FinishStroke();
    const screen::ScreenData before = Designer.Screen;
    const TColor panelBefore = BackColorPanel->Color();
    change();
    PushScreenStep(name, before, panelBefore);
}

// A change that left every cell as it was is no step: there would be nothing to see
// when it is taken back.
void TDesignerForm::PushScreenStep(const QString& name, const screen::ScreenData& before, TColor panelBefore)
{
    screen::ScreenChanges changes = screen::ChangesBetween(before, Designer.Screen);
    const TColor panelAfter = BackColorPanel->Color();
    if (changes.Cells.empty() && !changes.BackColor && panelBefore == panelAfter)
        return;
    history_.push(new ScreenStep(*this, name, std::move(changes), panelBefore, panelAfter));
}

void TDesignerForm::Undo1Click()
{
    FinishStroke();
    if (!history_.canUndo())
        return;
    history_.undo();
    ShowHistoryStep();
}

void TDesignerForm::Redo1Click()
{
    FinishStroke();
    if (!history_.canRedo())
        return;
    history_.redo();
    ShowHistoryStep();
}

// Back at the screen last opened or saved, the screen is saved again.
void TDesignerForm::ShowHistoryStep()
{
    ScreenChanged();
    Designer.ScreenSaved = history_.isClean();
}
