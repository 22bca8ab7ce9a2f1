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
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* DrawModeRadioButton1 = nullptr;
    QRadioButton* DrawModeRadioButton2 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* GridCheckBox = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* AddressEdit = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;

    void SetUpUi(QDialog* dialog);
};
