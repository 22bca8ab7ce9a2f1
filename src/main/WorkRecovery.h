#pragma once

#include "core/formats/RecoveryFile.h"
#include "platform/RecoveryStore.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

class ProjectDocument;
class ViewState;
class QWidget;

// Crash recovery: soon after every change of the set or the screen, the whole unsaved
// state goes to this editor's recovery file, which is removed once all is saved; at
// start the work of an editor that did not close is offered.
class WorkRecovery : public QObject {
    Q_OBJECT
public:
    // `window` is the parent of the boxes it shows.
    WorkRecovery(ProjectDocument& project, ViewState& viewState, QWidget* window);

    // Offers the newest work left by an editor that did not close, if there is one.
    void Offer();
    // The user chose to leave what is unsaved: nothing is left to recover.
    void End();
    // What the other windows show, kept with the work and brought back after it.
    struct Windows {
        std::function<recovery::WindowWork()> Shown;
        std::function<void(const recovery::WindowWork&)> Show;
    };
    void KeepWindows(Windows windows) { windows_ = std::move(windows); }

private:
    void Keep();
    RecoveryStore& Store();
    void Write();
    void ReportFailure(const std::string& reason);
    void Restore(const recovery::Snapshot& work);
    recovery::Snapshot CurrentWork() const;

    ProjectDocument& project_;
    ViewState& viewState_;
    QWidget* window_;
    QTimer timer_;
    // Made at the first write, so that start-up touches no file for it.
    std::optional<RecoveryStore> store_;
    bool failureShown_ = false;
    Windows windows_;
};
