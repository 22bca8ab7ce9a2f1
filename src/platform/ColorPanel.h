#pragma once

#include "core/machine/TColor.h"

#include <QFrame>

// A framed, clickable patch of one colour that carries an integer tag, as the
// colour controls and palette swatches need; a marked one has a small square in its
// middle.
class ColorPanel : public QFrame {
    Q_OBJECT
public:
    enum class Border { Sunken, Single };

    ColorPanel(Border border, QWidget* parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    bool Marked() const { return marked_; }
    void SetMarked(bool marked);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TColor color_ = clBlack;
    int tag_ = 0;
    bool marked_ = false;
};
