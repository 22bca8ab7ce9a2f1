/*
 * Asks for a new screen's or map's name and size in a modal dialog that lives for one call. The
 * offered request fills the fields, OK builds a new request from them, and any other way of
 * closing returns nothing.
 */
#include "dialogs/NewScreenDialog.h"

#include "dialogs/ScreenSideBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

std::optional<NewScreenRequest> RunNewScreenDialog(QWidget* parent, const NewScreenRequest& offered)
{
    QDialog dialog(parent);
    dialog.setObjectName("NewScreenDialog");
    dialog.setWindowTitle(offered.InTiles ? "New map" : "New screen");
    auto* name = new QLineEdit(offered.Name, &dialog);
    name->setObjectName("ScreenNameEdit");
    // Selected whole, so that typing replaces the offered name.
    name->selectAll();
    QSpinBox* width = ScreenSideBox(&dialog, "ScreenWidthBox", offered.Width);
    QSpinBox* height = ScreenSideBox(&dialog, "ScreenHeightBox", offered.Height);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A screen needs a name to be found by in the list and in exported sources.
    QObject::connect(name, &QLineEdit::textChanged, &dialog, [buttons](const QString& text) {
        // Judged after trimming, as the result is, so a name of blanks alone disables OK.
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
    });
    auto* form = new QFormLayout(&dialog);
    form->addRow("&Name:", name);
    form->addRow(SideLabel("&Width", offered.InTiles), width);
    form->addRow(SideLabel("&Height", offered.InTiles), height);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // InTiles passes through unchanged; it chose the wording here and tells the caller which unit
    // the sides are in.
    return NewScreenRequest{name->text().trimmed(), width->value(), height->value(), offered.InTiles};
}
