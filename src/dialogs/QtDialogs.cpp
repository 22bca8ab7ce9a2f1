/*
 * Implements the program's dialog interface with Qt's boxes and the program's own forms. Each call
 * runs modally and hands back a plain value, with an empty optional when the user cancels, so
 * callers need no Qt result codes. Most dialogs live on the stack for one call; the palette picker
 * alone is kept between calls. Opening and saving share one helper and differ only in accept mode
 * and default title.
 */
#include "dialogs/QtDialogs.h"

#include "dialogs/ColorForm.h"
#include "dialogs/ExportMapDialog.h"
#include "dialogs/ImportPictureForm.h"
#include "dialogs/NewScreenDialog.h"
#include "dialogs/OptimiseDialog.h"
#include "dialogs/ResizeScreenDialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>

#include <algorithm>

namespace {

QColor ToQColor(TColor color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

TColor FromQColor(const QColor& color)
{
    // QColor's components are ints from 0 to 255, so the casts lose nothing; the alpha value is
    // dropped.
    return RGB(static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
               static_cast<std::uint8_t>(color.blue()));
}

// What the error box is titled: the program's name as the user knows it, not the
// lower-case name its files and settings go by.
const QString ProgramName = QStringLiteral("Mosaikon");

// A message box sizes itself to its text alone, which cut a title longer than a short
// text off; a row of no height as wide as the title, with room for the frame's buttons,
// and a width to read a file's path in keep both whole.
void FitTitle(QMessageBox& box)
{
    constexpr int FrameButtons = 160;
    constexpr int ReadableWidth = 420;
    // The box's layout is Qt's own and not promised to be a grid; if it is another kind, the box
    // keeps its normal size.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // A title 100 pixels wide needs 260, so the readable 420 wins; one 300 pixels wide needs 460
    // and widens the box to that.
    const int title = box.fontMetrics().horizontalAdvance(box.windowTitle()) + FrameButtons;
    // The spacer goes into a new row below the existing ones and spans all columns, so it widens
    // the box without moving its text, icon or buttons. The grid takes ownership of it.
    grid->addItem(new QSpacerItem(std::max(title, ReadableWidth), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

class QtDialogs final : public Dialogs {
public:
    std::optional<int> PickPaletteColor(QWidget* parent, int index, const palette::PaletteTable& colors,
                                        const PaletteMarks& inexact) override
    {
        // One picker serves every pick, so it opens with the focus where it was left.
        if (!colorForm_)
            colorForm_ = new TColorForm(parent->window());
        // The colours are handed over on every pick, because the kept picker may have been made
        // for another table.
        colorForm_->ShowIn(colors);
        return colorForm_->Pick(index, inexact);
    }

    bool Confirm(QWidget* parent, const QString& text) override
    {
        // Only Yes confirms; closing the box or pressing Esc counts as No.
        return QMessageBox::question(parent, "Confirm", text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }

    void Inform(QWidget* parent, const QString& text) override
    {
        QMessageBox::information(parent, "Information", text);
    }

    void Error(QWidget* parent, const QString& text) override
    {
        // The box is built by hand instead of through QMessageBox::critical, because its layout
        // has to be widened before it is shown.
        QMessageBox box(QMessageBox::Critical, ProgramName, text, QMessageBox::Ok, parent);
        box.setObjectName("ErrorBox");
        FitTitle(box);
        box.exec();
    }

    std::optional<QString> OpenFile(QWidget* parent, const FileDialogSpec& setup) override
    {
        return RunFileDialog(parent, setup, QFileDialog::AcceptOpen, "Open");
    }

    std::optional<QString> SaveFile(QWidget* parent, const FileDialogSpec& setup) override
    {
        return RunFileDialog(parent, setup, QFileDialog::AcceptSave, "Save As");
    }

    std::optional<int> AskNumber(QWidget* parent, const QString& title, const QString& label, int value, int lowest,
                                 int highest) override
    {
        bool accepted = false;
        // The flag is needed because a cancelled box also returns a number: started at 5 and
        // cancelled, it gives 5 just as an accepted 5 would.
        const int number = QInputDialog::getInt(parent, title, label, value, lowest, highest, 1, &accepted);
        if (!accepted)
            return std::nullopt;
        return number;
    }

    std::optional<TColor> PickColor(QWidget* parent, TColor initial) override
    {
        const QColor chosen =
            QColorDialog::getColor(ToQColor(initial), parent, "Color", QColorDialog::DontUseNativeDialog);
        // Qt reports a cancelled picker as an invalid colour.
        if (!chosen.isValid())
            return std::nullopt;
        return FromQColor(chosen);
    }

    std::optional<int> ChooseItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items,
                                  int current) override
    {
        QInputDialog dialog(parent);
        dialog.setWindowTitle(title);
        dialog.setLabelText(label);
        dialog.setComboBoxItems(items);
        // An index outside the list gives an empty string here instead of failing.
        dialog.setTextValue(items.value(current));
        // Wide enough for the window manager to show the whole title beside its buttons.
        dialog.resize(std::max(dialog.sizeHint().width(), 300), dialog.sizeHint().height());
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        // The answer is looked up by its text, so the items must differ from one another: of two
        // equal ones, the first one's index is returned.
        return int(items.indexOf(dialog.textValue()));
    }

    std::optional<QString> EditText(QWidget* parent, const QString& title, const QString& label,
                                    const QString& text) override
    {
        QInputDialog dialog(parent);
        dialog.setWindowTitle(title);
        dialog.setLabelText(label);
        dialog.setTextValue(text);
        // Long commands and explanations must show whole.
        dialog.resize(520, dialog.sizeHint().height());
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        // An accepted empty text comes back as an empty string, which callers can tell from a
        // cancelled dialog.
        return dialog.textValue();
    }

    std::optional<NewScreenRequest> AskNewScreen(QWidget* parent, const NewScreenRequest& offered) override
    {
        return RunNewScreenDialog(parent, offered);
    }

    std::optional<ResizeRequest> AskScreenResize(QWidget* parent, int width, int height, bool inTiles) override
    {
        return RunResizeScreenDialog(parent, width, height, inTiles);
    }

    std::optional<PictureImport> AskPictureImport(QWidget* parent, const pixels::Image& picture,
                                                  const reduction::Settings& start) override
    {
        ImportPictureForm form(parent, picture, start);
        if (form.exec() != QDialog::Accepted)
            return std::nullopt;
        // Accepting the form is not enough, as its result can still hold a failure; that ends like
        // a cancel, with no import.
        Result<reduction::Reduced> result = form.ChosenResult();
        if (!result)
            return std::nullopt;
        // The result is a local copy of no further use, so the reduced picture is moved out of it.
        return PictureImport{form.Chosen(), std::move(*result)};
    }

    std::optional<optimise::Request> AskOptimise(QWidget* parent) override { return RunOptimiseDialog(parent); }

    std::optional<MapExportChoice> AskMapExport(QWidget* parent, const mapexport::MapSource& source,
                                                const MapExportChoice& start) override
    {
        return RunExportMapDialog(parent, source, start);
    }

    std::optional<QString> ChooseFolder(QWidget* parent, const QString& title, const QString& start) override
    {
        QFileDialog dialog(parent, title, start);
        dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
        // Directory mode makes the dialog return a folder; ShowDirsOnly above affects only what is
        // listed.
        dialog.setFileMode(QFileDialog::Directory);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().first();
    }

private:
    // The first caller's window owns the picker and deletes it when it is destroyed. QPointer then
    // turns null by itself, so the next pick makes a new picker instead of using a dangling
    // pointer.
    QPointer<TColorForm> colorForm_;

    static std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogSpec& setup,
                                                QFileDialog::AcceptMode mode, const QString& title)
    {
        // Qt's own dialog on every desktop, so typed names and filters behave the same
        // everywhere; no question before replacing, no check that a typed name exists.
        QFileDialog dialog(parent, setup.title.isEmpty() ? title : setup.title);
        dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                          QFileDialog::HideNameFilterDetails);
        dialog.setAcceptMode(mode);
        // AnyFile accepts a name that does not exist yet, for opening as well as saving, so
        // callers must handle a missing file themselves.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(QtNameFilters(setup.filter));
        // The suffix is added only to a name typed without one: with "txt" as the default, "notes"
        // becomes "notes.txt" and "notes.bin" stays as it is.
        dialog.setDefaultSuffix(setup.defaultExt);
        // Selecting the start path opens its folder and fills in its name; without one, Qt chooses
        // the folder.
        if (!setup.startPath.isEmpty())
            dialog.selectFile(setup.startPath);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().first();
    }
};

}  // namespace

// Each call makes a separate object with a palette picker of its own.
std::unique_ptr<Dialogs> MakeQtDialogs() { return std::make_unique<QtDialogs>(); }
