#pragma once

#include "core/charset/CharSet.h"
#include "core/machine/Palette.h"
#include "core/machine/TColor.h"

#include <QObject>

#include <optional>

class ProjectDocument;

// What the windows show of the set and screens that no file keeps: the selected
// character, the colours the set is drawn in, the palette every colour code is shown in,
// the main window's draw mode, grid and multicolour view, and whether the designer
// writes each cell's material over it.
class ViewState : public QObject {
    Q_OBJECT
public:
    // Selects the character an undo or a redo of the current screen's set asks for.
    explicit ViewState(ProjectDocument& project);

    int Selected() const { return selected_; }
    void Select(int character);
    charset::Rows SelectedRows() const;

    // The main window's colours: the set is drawn in them, the files know nothing of them.
    TColor Ink() const { return ink_; }
    TColor Background() const { return background_; }
    void SetColors(TColor ink, TColor background);

    // The main window's multicolour view: the set drawn and edited as pixel pairs in the
    // background (00), multicolour 1 (01), multicolour 2 (10) and the ink (11); the pen is
    // the pair the left button paints.
    bool MulticolourView() const { return multicolourView_; }
    void SetMulticolourView(bool on);
    // The machine's start-up multicolours in the shown palette until others are chosen.
    TColor Multicolour1() const;
    TColor Multicolour2() const;
    void SetMulticolours(TColor first, TColor second);
    int Pen() const { return pen_; }
    void SetPen(int pen);

    enum class DrawMode { Draw, Invert };
    DrawMode Mode() const { return mode_; }
    void SetMode(DrawMode mode) { mode_ = mode; }
    bool ShowGrid() const { return showGrid_; }
    void SetShowGrid(bool show);
    // Whether the designer writes each cell's material over it.
    bool ShowsMaterials() const { return showMaterials_; }
    void SetShowMaterials(bool show);

    // The palette colour codes are shown in, in every window and export, and pictures
    // are matched in.
    palette::PaletteKind Palette() const { return palette_; }
    const palette::PaletteTable& Colors() const { return palette::TableOf(palette_); }
    void SetPalette(palette::PaletteKind kind);

signals:
    void selectionChanged(int character);
    void colorsChanged();
    void gridChanged();
    void materialsShownChanged();
    void paletteChanged();

private:
    const ProjectDocument& project_;
    int selected_ = 0;
    TColor ink_ = clBlack;
    TColor background_ = clWhite;
    bool multicolourView_ = false;
    std::optional<TColor> multicolour1_;
    std::optional<TColor> multicolour2_;
    int pen_ = 3;
    DrawMode mode_ = DrawMode::Draw;
    bool showGrid_ = false;
    bool showMaterials_ = false;
    palette::PaletteKind palette_ = palette::PaletteKind::Listed;
};
