#pragma once

#include <QObject>

class ProjectDocument;
class QLabel;
class QMainWindow;
class ScreenView;
struct DesignerFormUi;

namespace tools {
class ToolBox;
}

// The designer's status bar: what the hovered cell holds in its panels (its place, code,
// colour and kind, and on a map or the tile sheet its tile), and in its message the
// tool's status, or a menu item's tip while one is pointed at.
class DesignerStatus : public QObject {
    Q_OBJECT
public:
    DesignerStatus(const ProjectDocument& project, const tools::ToolBox& tools, const ScreenView& view,
                   const DesignerFormUi& ui, QLabel* cellKindPanel, QMainWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowHoveredCell();
    void ShowToolStatus();

    const ProjectDocument& project_;
    const tools::ToolBox& tools_;
    const ScreenView& view_;
    const DesignerFormUi& ui_;
    QLabel* cellKindPanel_;
};
