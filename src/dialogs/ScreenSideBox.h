#pragma once

#include <QString>

class QSpinBox;
class QWidget;

// A box for a screen's width or height in cells, 1 to the largest screen's side, that
// tests find by `name`.
QSpinBox* ScreenSideBox(QWidget* parent, const char* name, int value);

// A side box's label: "&Width:", or "&Width in tiles:" for a map's side.
QString SideLabel(const QString& side, bool inTiles);
