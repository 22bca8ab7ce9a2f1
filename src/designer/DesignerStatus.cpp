/*
 * Keeps the designer's status bar up to date from three sources. A hovered cell's signal refills
 * the panels, a change of tool state renews the message, and status tip events caught on the
 * window replace that message for a while. The tip and the tool's status share the one message, so
 * an empty tip puts the current status back. The documents and tools are only read here.
 */
#include "designer/DesignerStatus.h"

#include "core/machine/CodeLook.h"
#include "core/tiles/TileSheet.h"
#include "designer/DesignerFormUi.h"
#include "designer/ScreenView.h"
#include "document/ProjectDocument.h"
#include "tools/ToolBox.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusTipEvent>

// The project, tools, view and ui are kept by reference and must outlive this object. The tool's
// status is shown at once, while the panels wait for the first hoveredChanged.
DesignerStatus::DesignerStatus(const ProjectDocument& project, const tools::ToolBox& tools, const ScreenView& view,
                               const DesignerFormUi& ui, QLabel* cellKindPanel, QMainWindow* window)
    : QObject(window), project_(project), tools_(tools), view_(view), ui_(ui), cellKindPanel_(cellKindPanel)
{
    connect(&view_, &ScreenView::hoveredChanged, this, &DesignerStatus::ShowHoveredCell);
    connect(&tools_, &tools::ToolBox::stateChanged, this, &DesignerStatus::ShowToolStatus);
    window->installEventFilter(this);
    ShowToolStatus();
}

// The status bar is the client's own, so menu items' tips are shown here; once a tip
// goes, the tool's status comes back.
bool DesignerStatus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::StatusTip)
        return QObject::eventFilter(watched, event);
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    ui_.StatusBar->showMessage(tip.isEmpty() ? tools_.State().Status : tip);
    // Ends the event here, so the main window does not handle the tip as well.
    return true;
}

// On a map and on the tile sheet the last panel, which has room, names the tile too.
void DesignerStatus::ShowHoveredCell()
{
    const GridDocument& screen = project_.Screen();
    const screen::Cell cell = view_.HoveredShownCell();
    // Every panel is filled from this one reading, so code, colour and kind describe the same
    // content.
    const screentools::Content content = screen.Shown().At(cell);
    ui_.StatusPanels[0]->setText(QString("X: %1    Y: %2").arg(cell.Column).arg(cell.Row));
    ui_.StatusPanels[1]->setText(QString("Character code: %1").arg(content.Code));
    // The note is appended without a separator, so CellNote has to bring its own.
    ui_.StatusPanels[2]->setText(QString("Color code: %1").arg(content.Color) + screen.CellNote(cell));
    cellKindPanel_->setText(
        QString::fromStdString(render::CellKind(screen.Look().Display.Mode, content.Code, content.Color)));
}

void DesignerStatus::ShowToolStatus()
{
    const QString& status = tools_.State().Status;
    // Showing the same message again would change nothing, so state changes that leave the status
    // alone stop here.
    if (status == ui_.StatusBar->currentMessage())
        return;
    if (status.isEmpty())
        ui_.StatusBar->clearMessage();
    else
        ui_.StatusBar->showMessage(status);
}
