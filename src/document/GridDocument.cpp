/*
 * Carries what the kinds of grid share: reading shown cells out as screen data, default answers
 * that a derived grid may override, and the selection, name, path and saved state. Whether the
 * grid is modified depends on both its own undo stack and the marks of outside steps, so saving
 * settles both.
 */
#include "document/GridDocument.h"

// Undoing back to the saved step, or away from it, thus reaches listeners of stateChanged without
// further code.
GridDocument::GridDocument() { connect(&history_, &QUndoStack::cleanChanged, this, &GridDocument::stateChanged); }

// The shown colour is kept as the listed table's, which the history's steps hold.
TColor GridDocument::ShownBackground(const palette::PaletteTable& colors) const
{
    const std::uint8_t background = Look().BackColor;
    // Equality with the listed colour tells that a background was chosen, and only then is
    // `colors` consulted. A fresh grid's white over a background listed as another colour stays
    // white in any palette.
    return shownBackground_ == palette::PaletteColor(background) ? palette::PaletteColor(colors, background)
                                                                 : shownBackground_;
}

screen::ScreenData GridDocument::ShownCells(const screentools::Region& region) const
{
    const screen::Look look = Look();
    screen::ScreenData cells = screen::BlankScreen(region.Width, region.Height, 0, 0, look.BackColor);
    cells.Display = look.Display;
    const screentools::CellGrid& shown = Shown();
    for (int row = 0; row < region.Height; ++row)
        for (int column = 0; column < region.Width; ++column) {
            // Reads are offset by the region's corner, writes are not: for a region at column 5,
            // row 2, its cell 0, 0 comes from 5, 2. The region is not clipped here.
            const screentools::Content content = shown.At({region.Column + column, region.Row + row});
            const auto i = std::size_t(cells.Index(column, row));
            cells.ScreenCodes[i] = content.Code;
            cells.ColorCodes[i] = content.Color;
        }
    return cells;
}

screen::ScreenData GridDocument::ShownCells() const
{
    return ShownCells({.Column = 0, .Row = 0, .Width = Shown().Columns(), .Height = Shown().Rows()});
}

screentools::Content GridDocument::ShownOfWrite(screentools::Content placed, screen::Cell) const { return placed; }

QString GridDocument::CellNote(screen::Cell) const { return {}; }

screentools::Content GridDocument::Cleared(std::uint8_t placedColor) const
{
    return {screentools::SpaceCode, placedColor};
}

void GridDocument::SetSelection(const std::optional<screentools::Region>& selection)
{
    if (selection == selection_)
        return;
    selection_ = selection;
    emit selectionChanged();
}

void GridDocument::SetFilePath(const QString& path)
{
    filePath_ = path;
    emit stateChanged();
}

void GridDocument::MarkSaved()
{
    // This may signal through cleanChanged while outside_ still differs from its saved marks, so
    // the emit at the end reports the settled state. It also covers a stack that was clean
    // already.
    history_.setClean();
    outside_.MarkSaved();
    emit stateChanged();
}

void GridDocument::MarkUnsaved()
{
    // Afterwards no undo or redo reaches a clean state until MarkSaved is called.
    history_.resetClean();
    emit stateChanged();
}

void GridDocument::SetName(const QString& name)
{
    if (name == name_)
        return;
    name_ = name;
    emit nameChanged();
}
