#pragma once

#include "dialogs/FormDialog.h"
#include "dialogs/TiledFormUi.h"

class ViewState;

// The tiled preview: the selected character repeated side by side and row under row,
// in the main window's colours as they are when the preview opens.
class TTiledForm : public FormDialog {
    Q_OBJECT
public:
    TTiledForm(const ViewState& viewState, QWidget* parent);

    void FormShow() override;

private:
    const ViewState& viewState_;
    TiledFormUi ui_;
};
