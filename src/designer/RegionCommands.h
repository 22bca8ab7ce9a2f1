#pragma once

#include <QObject>
#include <QString>

class ProjectDocument;
class PlacingState;
class QWidget;
class ViewState;
struct DesignerFormUi;

namespace tools {
class ToolBox;
}

// The Edit menu's commands on regions of the grid: Cut, Copy and Delete of the tools'
// selection, enabled exactly while there is one, Paste of a region or of text, Select
// all, and the options a pasted brush is stamped with.
class RegionCommands : public QObject {
    Q_OBJECT
public:
    RegionCommands(ProjectDocument& project, const ViewState& viewState, PlacingState& placing,
                   const DesignerFormUi& ui, tools::ToolBox& tools, QWidget* window);

    void Copy();
    void Paste();
    // The selection becomes spaces in the colour characters are placed in, as one step
    // called `name`.
    void ClearSelection(const QString& name);

private:
    void ShowEnabled();

    ProjectDocument& project_;
    // The palette the copied region's picture is in.
    const ViewState& viewState_;
    PlacingState& placing_;
    const DesignerFormUi& ui_;
    tools::ToolBox& tools_;
    QWidget* window_;
};
