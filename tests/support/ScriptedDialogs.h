#pragma once

#include "platform/Dialogs.h"

#include <QStringList>

#include <deque>

// Stands in for every box and dialog: records what the program asked and answers
// with what the test queued. An unexpected question fails the test instead of
// blocking it.
class ScriptedDialogs final : public Dialogs {
public:
    // Installs a fresh instance and returns it; the program owns it from then on.
    static ScriptedDialogs& Install();

    std::deque<bool> confirmAnswers;
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::optional<TColor>> colorAnswers;
    // A palette index, or nothing to cancel.
    std::deque<std::optional<int>> paletteAnswers;
    // An index, or nothing to cancel.
    std::deque<std::optional<int>> choiceAnswers;
    // A text, nothing to cancel; an answer of "=" accepts the text as offered.
    std::deque<std::optional<QString>> textAnswers;
    std::deque<std::optional<int>> numberAnswers;
    // A new screen, nothing to cancel.
    std::deque<std::optional<NewScreenRequest>> newScreenAnswers;
    std::deque<std::optional<ResizeRequest>> resizeAnswers;
    // A folder, nothing to cancel.
    std::deque<std::optional<QString>> folderAnswers;
    // The settings the Import picture dialog is left with, nothing to cancel.
    std::deque<std::optional<reduction::Settings>> pictureImportAnswers;
    std::deque<std::optional<optimise::Request>> optimiseAnswers;
    // What to export of a map, nothing to cancel.
    std::deque<std::optional<MapExportChoice>> mapExportAnswers;

    QStringList confirmations;
    QStringList informations;
    QStringList errors;
    QList<FileDialogSpec> openDialogs;
    QList<FileDialogSpec> saveDialogs;
    QList<TColor> colorDialogStarts;
    QList<int> paletteDialogStarts;
    // The colours each palette dialog marked as not shown exactly.
    QList<PaletteMarks> paletteDialogMarks;
    // The palette each palette dialog showed its swatches in.
    QList<const palette::PaletteTable*> paletteDialogColors;
    // What each choice offered: its items, and the one it started at.
    QList<QPair<QStringList, int>> choices;
    // The label and starting text of each text dialog.
    QList<QPair<QString, QString>> textDialogs;
    // Title, label and starting value of each number asked for.
    QStringList numberQuestions;
    // What each New screen dialog offered.
    QList<NewScreenRequest> newScreenDialogs;
    // The size each Resize screen dialog started at, as "width x height", with " tiles"
    // after a map's.
    QStringList resizeQuestions;
    // The title and starting folder of each folder dialog.
    QList<QPair<QString, QString>> folderDialogs;
    // The settings each Import picture dialog started at.
    QList<reduction::Settings> pictureImportStarts;
    int optimiseDialogs = 0;
    // The choice each Export map dialog started at.
    QList<MapExportChoice> mapExportStarts;

    bool Confirm(QWidget* parent, const QString& text) override;
    void Inform(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    std::optional<QString> OpenFile(QWidget* parent, const FileDialogSpec& setup) override;
    std::optional<QString> SaveFile(QWidget* parent, const FileDialogSpec& setup) override;
    std::optional<int> AskNumber(QWidget* parent, const QString& title, const QString& label, int value, int lowest,
                                 int highest) override;
    std::optional<TColor> PickColor(QWidget* parent, TColor initial) override;
    std::optional<int> PickPaletteColor(QWidget* parent, int index, const palette::PaletteTable& colors,
                                        const PaletteMarks& inexact) override;
    std::optional<int> ChooseItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items,
                                  int current) override;
    std::optional<QString> EditText(QWidget* parent, const QString& title, const QString& label,
                                    const QString& text) override;
    std::optional<NewScreenRequest> AskNewScreen(QWidget* parent, const NewScreenRequest& offered) override;
    std::optional<ResizeRequest> AskScreenResize(QWidget* parent, int width, int height, bool inTiles) override;
    std::optional<QString> ChooseFolder(QWidget* parent, const QString& title, const QString& start) override;
    std::optional<PictureImport> AskPictureImport(QWidget* parent, const pixels::Image& picture,
                                                  const reduction::Settings& start) override;
    std::optional<optimise::Request> AskOptimise(QWidget* parent) override;
    std::optional<MapExportChoice> AskMapExport(QWidget* parent, const mapexport::MapSource& source,
                                                const MapExportChoice& start) override;

private:
    std::optional<QString> NextFileAnswer();
};
