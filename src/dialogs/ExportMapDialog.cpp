/*
 * Asks for an output and a tile layout in a modal dialog and returns them as one MapExportChoice,
 * or nullopt when the dialog is not accepted. The combo box is filled row by row from one list of
 * offered outputs, so its current index is also an index into that list, and the layout buttons
 * carry their enum values as ids. The byte total and the returned choice are read from the
 * controls by the same lambda, so the total on show belongs to the choice that Ok hands back.
 */
#include "dialogs/ExportMapDialog.h"

#include "platform/MapExportFiles.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

namespace {

// The outputs in the order the list offers them: each assembler's source, then C, then
// the raw files.
std::vector<MapExportChoice> OfferedOutputs()
{
    std::vector<MapExportChoice> outputs;
    for (const asmsource::Assembler assembler : asmsource::Assemblers)
        outputs.push_back({.Output = MapOutput::AssemblerSource, .Assembler = assembler});
    outputs.push_back({.Output = MapOutput::CSource});
    outputs.push_back({.Output = MapOutput::RawFiles});
    return outputs;
}

QString OutputText(const MapExportChoice& output)
{
    switch (output.Output) {
    case MapOutput::AssemblerSource: return AssemblerText(output.Assembler) + " assembler source";
    case MapOutput::CSource: return "C source and header";
    case MapOutput::RawFiles: return "Raw binary files into a folder";
    }
    return {};
}

// The offered output `start` is: its assembler counts only for a source.
int PlaceOf(const std::vector<MapExportChoice>& outputs, const MapExportChoice& start)
{
    // With a start of C source the assembler is ignored, so the match is the row just after the
    // last assembler; for assembler source both fields must agree.
    for (std::size_t i = 0; i < outputs.size(); ++i)
        if (outputs[i].Output == start.Output &&
            (start.Output != MapOutput::AssemblerSource || outputs[i].Assembler == start.Assembler))
            return int(i);
    // A start that matches no row falls back to the first, so the box still opens with a valid
    // selection.
    return 0;
}

QRadioButton* LayoutButton(QWidget* parent, const char* text, const char* name)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

std::optional<MapExportChoice> RunExportMapDialog(QWidget* parent, const mapexport::MapSource& source,
                                                  const MapExportChoice& start)
{
    QDialog dialog(parent);
    dialog.setObjectName("ExportMapDialog");
    dialog.setWindowTitle("Export map");
    const std::vector<MapExportChoice> outputs = OfferedOutputs();
    auto* output = new QComboBox(&dialog);
    output->setObjectName("MapOutputBox");
    for (const MapExportChoice& offered : outputs)
        output->addItem(OutputText(offered));
    output->setCurrentIndex(PlaceOf(outputs, start));

    auto* layoutBox = new QGroupBox("Tiles", &dialog);
    auto* layoutColumn = new QVBoxLayout(layoutBox);
    auto* layouts = new QButtonGroup(&dialog);
    // The ids are given explicitly because checkedId() is cast straight back to TileLayout; ids
    // that Qt assigns by itself are negative and would name no layout.
    layouts->addButton(LayoutButton(layoutBox, "&Tile after tile", "TileAfterTileButton"),
                       int(mapexport::TileLayout::TileAfterTile));
    layouts->addButton(LayoutButton(layoutBox, "&Split by cell", "SplitByCellButton"),
                       int(mapexport::TileLayout::SplitByCell));
    layouts->button(int(mapexport::TileLayout::SplitByCell))
        ->setToolTip("One array per tile cell: a program finds a tile's cell by the tile's number alone");
    for (QAbstractButton* button : layouts->buttons())
        layoutColumn->addWidget(button);
    // This must come before the first showBytes(), since checkedId() is -1 while no button is
    // checked. The start layout has to be one of the two ids added above, as button() returns null
    // for another id.
    layouts->button(int(start.Layout))->setChecked(true);

    auto* bytes = new QLabel(&dialog);
    bytes->setObjectName("MapBytesLabel");
    const auto chosen = [&] {
        MapExportChoice choice = outputs.at(std::size_t(output->currentIndex()));
        choice.Layout = mapexport::TileLayout(layouts->checkedId());
        return choice;
    };
    const auto showBytes = [&] { bytes->setText(QString("%1 bytes").arg(MapExportBytes(chosen(), source))); };
    // The starting selection was made before the signals are connected, so the first total is
    // filled in by hand.
    showBytes();
    QObject::connect(output, &QComboBox::currentIndexChanged, &dialog, showBytes);
    // Changing the layout toggles two buttons, the old one off and the new one on, so the total is
    // worked out twice; the last run sees the new layout.
    QObject::connect(layouts, &QButtonGroup::idToggled, &dialog, showBytes);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow("&Export as:", output);
    form->addRow(layoutBox);
    form->addRow("Total:", bytes);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog is a local that outlives exec(), so its controls can still be read here.
    return chosen();
}
