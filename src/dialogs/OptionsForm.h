#pragma once

#include "dialogs/FormDialog.h"
#include "dialogs/OptionsFormUi.h"

class ProjectDocument;
class ViewState;
class QChar;

// The options dialog: the draw mode and the grid take effect as they are clicked, the
// export address only on OK; the address box keeps its text between showings.
class TOptionsForm : public FormDialog {
    Q_OBJECT
public:
    TOptionsForm(ProjectDocument& project, ViewState& viewState, QWidget* parent);

    void FormShow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawModeClick();
    void InvertModeClick();
    void GridCheckBoxClick();
    // Sets `key` to 0 to keep the typed character out of the box.
    void AddressEditKeyPress(QChar& key);
    void OkButtonClick();

    ProjectDocument& project_;
    ViewState& viewState_;
    OptionsFormUi ui_;
};
