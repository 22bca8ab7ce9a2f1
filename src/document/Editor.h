#pragma once

#include "core/TColor.h"
#include "document/ScreenDocument.h"
#include "document/SetDocument.h"

#include <QObject>

// One editing session: the set and the screen, and what the windows show of them that
// no file keeps (the selected character, the colours the set is drawn in, the draw
// mode and grid, the designer's characters and colour). Made in main() and handed to
// every window, so that no window keeps state another one needs.
class Editor : public QObject {
    Q_OBJECT
public:
    Editor();

    SetDocument& Set() { return set_; }
    const SetDocument& Set() const { return set_; }
    ScreenDocument& Screen() { return screen_; }
    const ScreenDocument& Screen() const { return screen_; }

    int Selected() const { return selected_; }
    void Select(int character);
    charset::Rows SelectedRows() const { return set_.Character(selected_); }

    // The main window's colours: the set is drawn in them, the files know nothing of them.
    TColor Ink() const { return ink_; }
    TColor Background() const { return background_; }
    void SetColors(TColor ink, TColor background);

    enum class DrawMode { Draw, Invert };
    DrawMode Mode() const { return mode_; }
    void SetMode(DrawMode mode) { mode_ = mode; }
    bool ShowGrid() const { return showGrid_; }
    void SetShowGrid(bool show);

    // The designer's tools: the character each mouse button places, the keyboard set
    // F1..F8 place from, and the palette index characters are placed in.
    int LeftChar() const { return leftChar_; }
    int RightChar() const { return rightChar_; }
    int KeySet() const { return keySet_; }
    int CharColor() const { return charColor_; }
    void SetLeftChar(int code);
    void SetRightChar(int code);
    void SetKeySet(int keySet);
    void SetCharColor(int index);

signals:
    void selectionChanged(int character);
    void colorsChanged();
    void gridChanged();
    void toolsChanged();

private:
    SetDocument set_;
    ScreenDocument screen_;
    int selected_ = 0;
    TColor ink_ = clBlack;
    TColor background_ = clWhite;
    DrawMode mode_ = DrawMode::Draw;
    bool showGrid_ = false;
    int leftChar_ = 0;
    int rightChar_ = 32;
    int keySet_ = 0;
    int charColor_ = 0;
};
