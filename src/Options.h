#pragma once

#include "forms/FormDialog.h"
#include "forms/OptionsFormUi.h"

class QChar;

// The options dialog: the draw mode and the grid take effect as they are clicked, the
// export address only on OK; the address box keeps its text between showings.
class TOptionsForm : public FormDialog, public OptionsFormUi {
    Q_OBJECT
public:
    explicit TOptionsForm(QWidget* parent);

    void FormShow() override;
    void DrawModeRadioButton1Click();
    void DrawModeRadioButton2Click();
    void GridCheckBoxClick();
    // Sets `key` to 0 to keep the typed character out of the box.
    void AddressEditKeyPress(QChar& key);
    void Button1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TOptionsForm* OptionsForm;
