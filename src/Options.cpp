#include "Options.h"

#include "forms/FormStyle.h"

TOptionsForm* OptionsForm = nullptr;

TOptionsForm::TOptionsForm(QWidget* parent) : QDialog(parent)
{
    formstyle::SetUpWindow(this, "Options", 345, 185);
}
