#pragma once

#include <QDialog>

// The tiled preview: the selected character repeated side by side and row under row.
class TTiledForm : public QDialog {
    Q_OBJECT
public:
    explicit TTiledForm(QWidget* parent);
};

extern TTiledForm* TiledForm;
