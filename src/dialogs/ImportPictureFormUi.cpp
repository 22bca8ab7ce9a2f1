/*
 * Builds the import dialog's widgets and lays them out, leaving signals, the budget's range and
 * the colours to the form that owns them. The form reads meaning from what is set here: combo box
 * positions stand for enum values, panel tags for register numbers, and the views' minimum size
 * for the room a picture is scaled into.
 */
#include "dialogs/ImportPictureFormUi.h"

#include "platform/FormStyle.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Both arrays are indexed by register number, so they must keep the same order as each other and
// as the form's colours.
constexpr std::array<const char*, reduction::RegisterCount> RegisterNames = {"BackgroundPanel", "Multicolour1Panel",
                                                                             "Multicolour2Panel", "Background3Panel"};
constexpr std::array<const char*, reduction::RegisterCount> RegisterCaptions = {
    "Background:", "Multicolour 1:", "Multicolour 2:", "Background 3:"};
constexpr QSize PanelSize(40, 20);
// Room for a whole 320 x 200 picture at its own size.
constexpr QSize ViewSize(320, 200);

QLabel* PictureLabel(QWidget* window, const char* name)
{
    auto* label = formstyle::Named(new QLabel(window), name);
    // The form scales pictures to this minimum, not to the label's current size, so enlarging the
    // window does not enlarge them.
    label->setMinimumSize(ViewSize);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

}  // namespace

void ImportPictureFormUi::SetUpUi(QWidget* window)
{
    window->setWindowTitle("Import picture");
    ModeBox = formstyle::Named(new QComboBox(window), "ModeBox");
    // The form casts the index to DisplayMode, so moving an item here would select another mode.
    ModeBox->addItems({"Standard", "Reverse (128 characters)", "Multicolour", "Extended background (64 characters)"});
    CharactersBox = formstyle::Named(new QSpinBox(window), "CharactersBox");
    DitheringBox = formstyle::Named(new QComboBox(window), "DitheringBox");
    // The same holds here for the Dithering values.
    DitheringBox->addItems({"None", "Ordered", "Floyd–Steinberg"});
    AutomaticColoursBox = formstyle::Named(new QCheckBox("&Automatic", window), "AutomaticColoursBox");

    auto* settings = new QFormLayout;
    settings->addRow("&Mode:", ModeBox);
    settings->addRow("C&haracters:", CharactersBox);
    settings->addRow("&Dithering:", DitheringBox);
    settings->addRow("Colours:", AutomaticColoursBox);
    for (int i = 0; i < reduction::RegisterCount; ++i) {
        auto* panel =
            formstyle::Named(new ColorPanel(ColorPanel::Border::Sunken, window), RegisterNames[std::size_t(i)]);
        panel->setFixedSize(PanelSize);
        // A click on the panel passes this tag on as the index of the register to change.
        panel->SetTag(i);
        RegisterPanels[std::size_t(i)] = panel;
        RegisterLabels[std::size_t(i)] = new QLabel(RegisterCaptions[std::size_t(i)], window);
        // The label is made by hand and kept, because the form hides it together with its panel in
        // modes without that register.
        settings->addRow(RegisterLabels[std::size_t(i)], panel);
    }

    PictureView = PictureLabel(window, "PictureView");
    PreviewView = PictureLabel(window, "PreviewView");
    ErrorLabel = formstyle::Named(new QLabel(window), "ErrorLabel");
    // Wrapping lets a long message grow downwards without widening the window.
    ErrorLabel->setWordWrap(true);
    auto* views = new QGridLayout;
    views->addWidget(new QLabel("Picture", window), 0, 0);
    views->addWidget(new QLabel("Screen", window), 0, 1);
    views->addWidget(PictureView, 1, 0);
    views->addWidget(PreviewView, 1, 1);
    views->addWidget(ErrorLabel, 2, 0, 1, 2);
    PaletteLabel = formstyle::Named(new QLabel(window), "PaletteLabel");
    views->addWidget(PaletteLabel, 3, 0, 1, 2);

    Buttons = formstyle::Named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, window),
                               "ImportButtons");
    auto* top = new QHBoxLayout;
    top->addLayout(settings);
    // The stretch gives spare width to the views, while the settings keep their own.
    top->addLayout(views, 1);
    auto* whole = new QVBoxLayout(window);
    whole->addLayout(top);
    whole->addWidget(Buttons);
}
