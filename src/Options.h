#pragma once

#include <QDialog>

// The options dialog: mouse draw mode, grid over the zoomed view, export address.
class TOptionsForm : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsForm(QWidget* parent);
};

extern TOptionsForm* OptionsForm;
