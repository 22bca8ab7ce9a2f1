#include "Preview.h"

#include "forms/FormStyle.h"

TTiledForm* TiledForm = nullptr;

TTiledForm::TTiledForm(QWidget* parent) : QDialog(parent)
{
    formstyle::SetUpWindow(this, "Tiled preview", 340, 169);
}
