#pragma once

#include "forms/FormDialog.h"
#include "forms/TiledFormUi.h"

// The tiled preview: the selected character repeated side by side and row under row,
// in the main window's colours as they are when the preview opens.
class TTiledForm : public FormDialog, public TiledFormUi {
    Q_OBJECT
public:
    explicit TTiledForm(QWidget* parent);

    void FormShow() override;
    void Button1Click();

private:
    void BuildTile();
    void TileThePreview();
};

extern TTiledForm* TiledForm;
