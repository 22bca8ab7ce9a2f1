/*
 * Turns the dialog's controls into reduction settings and shows the screen they make, with the
 * work done on a pool thread. A change that affects the result goes through RequestPreview, which
 * numbers the request, and the finished result comes back through the event loop to ShowPreview,
 * which keeps it only if its number is still the newest. The register colours live in colors_,
 * which is filled from the start settings, from the user's picks or from an automatic result.
 * ChosenResult reuses the stored result when it is current.
 */
#include "dialogs/ImportPictureForm.h"

#include "core/machine/Palette.h"
#include "core/render/ScreenPicture.h"
#include "platform/Dialogs.h"
#include "platform/PictureFile.h"

#include <QPixmap>
#include <QPushButton>

namespace {

// The registers each mode shares between cells: the background, and multicolour 1 and 2
// or backgrounds 2 to 4 beside it.
int RegistersOf(screen::DisplayMode mode)
{
    switch (mode) {
    case screen::DisplayMode::Multicolour: return 3;
    case screen::DisplayMode::ExtendedBackground: return reduction::RegisterCount;
    case screen::DisplayMode::Standard:
    case screen::DisplayMode::Reverse: break;
    }
    return 1;
}

// A picture in the room of a view: at its own size, or smaller by a whole factor when it
// is larger, so that its pixels stay square.
QPixmap Shown(const pixels::Image& picture, QSize room)
{
    // The smallest factor that fits both sides is used: a 640 x 300 picture in a 320 x 200 room
    // fails at 1, fits at 2 and is shown at 320 x 150.
    int factor = 1;
    while (picture.Width > room.width() * factor || picture.Height > room.height() * factor)
        ++factor;
    const QImage image = ToQImage(picture);
    return QPixmap::fromImage(factor == 1 ? image
                                          : image.scaled(picture.Width / factor, picture.Height / factor,
                                                         Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

QString MatchedText(palette::PaletteKind kind)
{
    switch (kind) {
    case palette::PaletteKind::PalPlus4: return "Matched as a PAL Plus/4 shows its colours.";
    case palette::PaletteKind::NtscPlus4: return "Matched as an NTSC Plus/4 shows its colours.";
    case palette::PaletteKind::Listed: break;
    }
    return {};
}

QString ErrorText(const reduction::Reduced& reduced)
{
    return QString("Mean error per pixel %1 (perceptual), %2 (RGB); %3 characters used.")
        .arg(reduced.Measured.Perceptual, 0, 'f', 1)
        .arg(reduced.Measured.Rgb, 0, 'f', 1)
        .arg(reduced.CharactersUsed);
}

}  // namespace

// The picture is copied into a shared constant image, so a job on the pool can hold it and read it
// without a lock.
ImportPictureForm::ImportPictureForm(QWidget* parent, const pixels::Image& picture, const reduction::Settings& start)
    : QDialog(parent), picture_(std::make_shared<const pixels::Image>(picture)), palette_(start.Palette)
{
    setObjectName("ImportPictureForm");
    ui_.SetUpUi(this);
    ui_.PaletteLabel->setText(MatchedText(palette_));
    ui_.PaletteLabel->setVisible(palette_ != palette::PaletteKind::Listed);
    // With a single thread, requests wait in line behind the one being worked on, and those
    // overtaken meanwhile are skipped when their turn comes.
    workers_.setMaxThreadCount(1);
    ui_.PictureView->setPixmap(Shown(picture, ui_.PictureView->minimumSize()));
    ShowSettings(start);
    connect(ui_.ModeBox, &QComboBox::currentIndexChanged, this, [this] {
        FollowMode();
        RequestPreview();
    });
    connect(ui_.CharactersBox, &QSpinBox::valueChanged, this, &ImportPictureForm::RequestPreview);
    connect(ui_.DitheringBox, &QComboBox::currentIndexChanged, this, &ImportPictureForm::RequestPreview);
    connect(ui_.AutomaticColoursBox, &QCheckBox::toggled, this, [this] {
        ShowRegisters();
        RequestPreview();
    });
    for (ColorPanel* panel : ui_.RegisterPanels)
        connect(panel, &ColorPanel::clicked, this, [this, panel] { PickRegister(panel->Tag()); });
    connect(ui_.Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui_.Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    RequestPreview();
}

// Requests are numbered from 1, so -1 matches none and the jobs still queued return at once. The
// job already running uses this dialog to post its result, so it must end before the members go.
ImportPictureForm::~ImportPictureForm()
{
    latest_->store(-1);
    workers_.waitForDone();
}

void ImportPictureForm::ShowSettings(const reduction::Settings& settings)
{
    // Setting the controls one by one must not start a preview from half-set values; the
    // constructor asks for one when everything is in place.
    const QSignalBlocker modeBlock(ui_.ModeBox), charactersBlock(ui_.CharactersBox), ditheringBlock(ui_.DitheringBox),
        coloursBlock(ui_.AutomaticColoursBox);
    ui_.ModeBox->setCurrentIndex(int(settings.Mode));
    // The range has to be set before the value: a new spin box ends at 99, so a budget of 200 set
    // first would be cut to 99.
    FollowMode();
    ui_.CharactersBox->setValue(settings.Characters);
    ui_.DitheringBox->setCurrentIndex(int(settings.Dithering));
    bool automatic = true;
    for (std::size_t i = 0; i < colors_.size(); ++i) {
        // One fixed register is enough to turn Automatic off.
        automatic = automatic && !settings.Fixed[i];
        colors_[i] = settings.Fixed[i].value_or(i == 0 ? screen::StartBackColor : 0);
    }
    ui_.AutomaticColoursBox->setChecked(automatic);
    ShowRegisters();
}

// Narrowing the range cuts a budget above the new mode's limit down to that limit. The box is
// blocked meanwhile, so a change of mode leads to one preview request and not two.
void ImportPictureForm::FollowMode()
{
    const auto mode = screen::DisplayMode(ui_.ModeBox->currentIndex());
    const QSignalBlocker block(ui_.CharactersBox);
    ui_.CharactersBox->setRange(1, reduction::CharacterLimit(mode));
    ShowRegisters();
}

// Registers the mode does not use are hidden but keep their entry in colors_, so it is still there
// when a mode that uses them is chosen.
void ImportPictureForm::ShowRegisters()
{
    const int used = RegistersOf(screen::DisplayMode(ui_.ModeBox->currentIndex()));
    for (int i = 0; i < reduction::RegisterCount; ++i) {
        ColorPanel* panel = ui_.RegisterPanels[std::size_t(i)];
        panel->SetColor(palette::PaletteColor(palette::TableOf(palette_), colors_[std::size_t(i)]));
        panel->setVisible(i < used);
        panel->setEnabled(!ui_.AutomaticColoursBox->isChecked());
        ui_.RegisterLabels[std::size_t(i)]->setVisible(i < used);
    }
}

void ImportPictureForm::PickRegister(int index)
{
    if (ui_.AutomaticColoursBox->isChecked())
        return;
    const std::optional<int> picked =
        CurrentDialogs().PickPaletteColor(this, colors_[std::size_t(index)], palette::TableOf(palette_));
    if (!picked)
        return;
    // A cancelled pick has returned above, leaving both the colour and the preview as they were.
    colors_[std::size_t(index)] = std::uint8_t(*picked);
    ShowRegisters();
    RequestPreview();
}

// The combo box indexes are cast directly to the enums, so the items must stand in the order of
// the enum values.
reduction::Settings ImportPictureForm::Chosen() const
{
    reduction::Settings settings;
    settings.Mode = screen::DisplayMode(ui_.ModeBox->currentIndex());
    settings.Characters = ui_.CharactersBox->value();
    settings.Dithering = dither::Dithering(ui_.DitheringBox->currentIndex());
    settings.Palette = palette_;
    // Without Automatic, the registers the mode uses are all fixed, for instance the first three
    // in multicolour; under Automatic none is set here.
    if (!ui_.AutomaticColoursBox->isChecked())
        for (int i = 0; i < RegistersOf(settings.Mode); ++i)
            settings.Fixed[std::size_t(i)] = colors_[std::size_t(i)];
    return settings;
}

// A stored error is returned just like a stored screen. When the preview lags behind, the
// reduction runs on the calling thread and holds it until done.
Result<reduction::Reduced> ImportPictureForm::ChosenResult() const
{
    if (PreviewIsCurrent() && shown_)
        return *shown_;
    return reduction::ReducePicture(*picture_, Chosen());
}

void ImportPictureForm::RequestPreview()
{
    const int generation = ++generation_;
    // The number is published before the job starts, or the job could take itself for a stale one.
    // If 5, 6 and 7 are asked for while 4 is being worked on, 5 and 6 return at once and 7 runs.
    latest_->store(generation);
    ui_.ErrorLabel->setText("Making the screen…");
    workers_.start([this, generation, latest = latest_, picture = picture_, settings = Chosen()] {
        // A request overtaken before it began is not worked on at all.
        if (latest->load() != generation)
            return;
        Result<reduction::Reduced> result = reduction::ReducePicture(*picture, settings);
        // The queued call moves the result to the dialog's own thread, where widgets may be
        // touched.
        QMetaObject::invokeMethod(
            this, [this, generation, result = std::move(result)] { ShowPreview(generation, result); },
            Qt::QueuedConnection);
    });
}

void ImportPictureForm::ShowPreview(int generation, const Result<reduction::Reduced>& result)
{
    // This catches a request overtaken during its reduction, which the check at the job's start
    // cannot see.
    if (generation != generation_)
        return;
    shownGeneration_ = generation;
    shown_ = result;
    // Ok follows the last result shown and is not changed by a new request, so it may be pressed
    // while a preview is still being made.
    ui_.Buttons->button(QDialogButtonBox::Ok)->setEnabled(bool(result));
    if (!result) {
        ui_.PreviewView->clear();
        ui_.ErrorLabel->setText(QString::fromStdString(result.error()));
    } else {
        ui_.PreviewView->setPixmap(
            Shown(screenpicture::RenderScreen(result->Screen, result->Set, 1, palette::TableOf(palette_)),
                  ui_.PreviewView->minimumSize()));
        ui_.ErrorLabel->setText(ErrorText(*result));
        // The colours chosen for the picture are shown, and are where fixing them starts.
        if (ui_.AutomaticColoursBox->isChecked()) {
            const screen::DisplaySettings& display = result->Screen.Display;
            // The order is that of the registers. Turning Automatic off afterwards fixes these
            // very colours.
            colors_ = {result->Screen.BackColor, display.Multicolour1, display.Multicolour2, display.Background3};
            ShowRegisters();
        }
    }
    // Sent for a failed reduction too, and after the result is stored, so a receiver can already
    // ask for it.
    emit previewShown();
}
