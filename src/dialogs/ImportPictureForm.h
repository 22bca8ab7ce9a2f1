#pragma once

#include "core/reduction/PictureReduction.h"
#include "dialogs/ImportPictureFormUi.h"

#include <QDialog>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <optional>

// The "Import picture" dialog: the mode, the budget of characters, the dithering and the
// colours a picture is made into a screen with, and beside the picture the screen those
// settings make of it, made away from the window's thread so that the window keeps
// answering; the last setting asked for wins and older results are dropped.
class ImportPictureForm : public QDialog {
    Q_OBJECT
public:
    ImportPictureForm(QWidget* parent, const pixels::Image& picture, const reduction::Settings& start);
    // Waits for the reduction under way, which reports to this dialog.
    ~ImportPictureForm() override;

    reduction::Settings Chosen() const;
    // What the chosen settings make of the picture: the preview's result once it caught up,
    // else made now.
    Result<reduction::Reduced> ChosenResult() const;
    // Whether the preview shows the chosen settings' result.
    bool PreviewIsCurrent() const { return shownGeneration_ == generation_; }

signals:
    // A preview of the latest settings is shown.
    void previewShown();

private:
    void ShowSettings(const reduction::Settings& settings);
    void FollowMode();
    void ShowRegisters();
    void PickRegister(int index);
    void RequestPreview();
    void ShowPreview(int generation, const Result<reduction::Reduced>& result);

    ImportPictureFormUi ui_;
    std::shared_ptr<const pixels::Image> picture_;
    reduction::Registers colors_{};
    // The palette the picture is matched in and shown in: the one the windows show.
    palette::PaletteKind palette_ = palette::PaletteKind::Listed;
    int generation_ = 0;
    int shownGeneration_ = -1;
    std::optional<Result<reduction::Reduced>> shown_;
    // The newest generation asked for, read by the workers to skip what is already stale.
    std::shared_ptr<std::atomic<int>> latest_ = std::make_shared<std::atomic<int>>(0);
    QThreadPool workers_;
};
