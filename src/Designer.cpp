#include "Designer.h"

#include "forms/FormStyle.h"

TDesignerForm* DesignerForm = nullptr;

TDesignerForm::TDesignerForm(QWidget* parent) : QMainWindow(parent, Qt::Window)
{
    formstyle::SetUpMainWindow(this, 659, 516);
    setWindowTitle("Screen designer");
}
