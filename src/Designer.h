#pragma once

#include <QMainWindow>

// The screen designer: a 40 x 25 text screen laid out from the current set.
class TDesignerForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TDesignerForm(QWidget* parent);
};

extern TDesignerForm* DesignerForm;
