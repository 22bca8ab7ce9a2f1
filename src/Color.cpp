#include "Color.h"

#include "forms/FormStyle.h"

TColorForm* ColorForm = nullptr;

TColorForm::TColorForm(QWidget* parent) : QDialog(parent)
{
    formstyle::SetUpWindow(this, "Color", 395, 265);
}
