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

    QStringList confirmations;
    QStringList informations;
    QStringList errors;
    QList<FileDialogSpec> openDialogs;
    QList<FileDialogSpec> saveDialogs;
    QList<TColor> colorDialogStarts;

    bool Confirm(QWidget* parent, const QString& text) override;
    void Inform(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    std::optional<QString> OpenFile(QWidget* parent, const FileDialogSpec& setup) override;
    std::optional<QString> SaveFile(QWidget* parent, const FileDialogSpec& setup) override;
    std::optional<TColor> PickColor(QWidget* parent, TColor initial) override;

private:
    std::optional<QString> NextFileAnswer();
};
