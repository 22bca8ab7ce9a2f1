#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// The controls of the options dialog: draw mode, grid and export address, placed in
// client-area pixels; controls inside a group box are placed relative to it.
struct OptionsFormUi {
    QGroupBox* DrawModeGroupBox = nullptr;
    QRadioButton* DrawModeRadioButton = nullptr;
    QRadioButton* InvertModeRadioButton = nullptr;
    QGroupBox* EditorGroupBox = nullptr;
    QCheckBox* GridCheckBox = nullptr;
    QGroupBox* AddressGroupBox = nullptr;
    QLabel* DollarLabel = nullptr;
    QLineEdit* AddressEdit = nullptr;
    QLabel* HintTitleLabel = nullptr;
    QLabel* HintLabel = nullptr;
    QPushButton* OkButton = nullptr;

    void SetUpUi(QDialog* dialog);
};
