#pragma once

#include <QDialog>

// The colour picker: the 128 colours of the machine, one of which is handed back.
class TColorForm : public QDialog {
    Q_OBJECT
public:
    explicit TColorForm(QWidget* parent);
};

extern TColorForm* ColorForm;
