/*
 * Asks for the settings of a character optimisation in a modal dialog built on the stack and
 * returns them as one request, or nothing when cancelled. The text of kept codes is parsed on each
 * edit to switch the OK button, and parsed once more on acceptance to fill the request.
 */
#include "dialogs/OptimiseDialog.h"

#include "core/charset/CharSet.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

std::optional<optimise::Request> RunOptimiseDialog(QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName("OptimiseDialog");
    dialog.setWindowTitle("Optimise characters");
    auto* tolerance = new QSpinBox(&dialog);
    tolerance->setObjectName("ToleranceBox");
    // The upper limit is the pixel count of a square character, at which two characters may differ
    // in every pixel.
    tolerance->setRange(0, charset::RowsPerChar * charset::RowsPerChar);
    tolerance->setSuffix(" pixels");
    tolerance->setToolTip("0 merges only characters that are the same");
    auto* keep = new QLineEdit(&dialog);
    keep->setObjectName("KeepCodesEdit");
    keep->setPlaceholderText("e.g. 0-31, $40");
    keep->setToolTip("Codes kept even where no screen uses them; the space is always kept");
    auto* pack = new QCheckBox("&Pack to the lowest codes", &dialog);
    pack->setObjectName("PackBox");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(keep, &QLineEdit::textChanged, &dialog, [buttons](const QString& text) {
        // OK is enabled only while the edited text parses, which also stops Enter from accepting
        // bad text.
        buttons->button(QDialogButtonBox::Ok)->setEnabled(bool(optimise::ParseKeptCodes(text.toStdString())));
    });
    auto* form = new QFormLayout(&dialog);
    form->addRow("&Merge characters that differ in at most:", tolerance);
    form->addRow("&Keep characters:", keep);
    form->addRow(pack);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The parsed codes are dereferenced without a test here, relying on the handler above to have
    // disabled OK for text that fails to parse.
    return optimise::Request{tolerance->value(), pack->isChecked(),
                             *optimise::ParseKeptCodes(keep->text().toStdString())};
}
