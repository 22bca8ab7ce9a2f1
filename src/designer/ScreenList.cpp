/*
 * Keeps a docked list of small screen pictures in step with the project, in both directions.
 * Picking or dragging a row calls the project, and the project's signals rebuild the list, move
 * its current row or mark pictures as stale. Stale screens gather in a set until a single-shot
 * timer has been quiet for its whole interval, then only their rows are drawn again. Row and
 * screen index have to agree throughout, and changes the list makes to itself are kept from coming
 * back as the user's choice.
 */
#include "designer/ScreenList.h"

#include "core/render/ScreenPicture.h"
#include "document/ProjectDocument.h"
#include "document/ViewState.h"
#include "platform/FormStyle.h"
#include "platform/PictureFile.h"

#include <QDockWidget>
#include <QImage>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>

namespace {

// A picture's room in the list, and how much of a large screen it shows: the part the
// machine shows at once, and twice that across.
constexpr QSize PictureSize(96, 60);
constexpr int PictureColumns = 80;
constexpr int PictureRows = 50;
constexpr int ListWidth = 220;
constexpr int PictureDelayMs = 300;

QIcon PictureOf(const ScreenDocument& screen, const charset::Bytes& set, const palette::PaletteTable& colors)
{
    const pixels::Image part =
        screenpicture::RenderScreenCorner(screen.Data(), set, PictureColumns, PictureRows, colors);
    return QIcon(QPixmap::fromImage(ToQImage(part).scaled(PictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Only the size text goes through arg(), so a name holding "%1" stays as typed. A screen "Title"
// of 40 by 25 gives "Title" with "40 × 25" on the line below.
QString CaptionOf(const ScreenDocument& screen)
{
    return screen.Name() + QString("\n%1 × %2").arg(screen.Data().Width).arg(screen.Data().Height);
}

}  // namespace

ScreenList::ScreenList(ProjectDocument& project, const ViewState& viewState, QMainWindow* window)
    : QObject(window), project_(project), viewState_(viewState)
{
    dock_ = formstyle::Named(new QDockWidget("Screens", window), "ScreenListDock");
    dock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    list_ = formstyle::Named(new QListWidget(dock_), "ScreenList");
    list_->setIconSize(PictureSize);
    list_->setFixedWidth(ListWidth);
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideRight);
    list_->setSpacing(2);
    dock_->setWidget(list_);
    window->addDockWidget(Qt::RightDockWidgetArea, dock_);
    redraw_.setSingleShot(true);
    redraw_.setInterval(PictureDelayMs);
    connect(&redraw_, &QTimer::timeout, this, &ScreenList::RedrawStale);
    // The row is -1 when nothing is current, which names no screen.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            project_.SetCurrentScreen(row);
    });
    // The model gives `to` as the row to insert before, counted while the moved row is still in
    // place. Row 1 dropped below row 3 arrives as 4 and becomes 3; row 3 dragged up to row 1
    // arrives as 1 and stays 1.
    connect(list_->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int from, int, const QModelIndex&, int to) {
                // The list is rebuilt from the editor's order, after the view has finished
                // its own move.
                QTimer::singleShot(0, this, [this, from, to] { Moved(from, to > from ? to - 1 : to); });
            });
    connect(&project_, &ProjectDocument::screensChanged, this, &ScreenList::Rebuild);
    connect(&viewState_, &ViewState::paletteChanged, this, &ScreenList::Rebuild);
    connect(&project_, &ProjectDocument::currentScreenChanged, this, &ScreenList::ShowCurrent);
    connect(&project_, &ProjectDocument::projectChanged, this, &ScreenList::ShowProject);
    // A set's characters or which set a screen shows in changed: only the screens of that
    // set look otherwise, but finding them costs more than drawing the few there are.
    connect(&project_, &ProjectDocument::setsChanged, this, [this] {
        for (int i = 0; i < project_.ScreenCount(); ++i)
            stale_.insert(&project_.ScreenAt(i));
        // Starting a running timer begins its interval again, so a run of changes ends in one
        // redraw.
        redraw_.start();
    });
    Rebuild();
    ShowProject();
}

void ScreenList::Moved(int from, int to)
{
    project_.MoveScreen(from, to);
    Rebuild();
}

void ScreenList::Rebuild()
{
    // Clearing, filling and selecting would otherwise emit currentRowChanged and set the project's
    // current screen from a half-built list.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (int i = 0; i < project_.ScreenCount(); ++i) {
        ScreenDocument& screen = project_.ScreenAt(i);
        list_->addItem(
            new QListWidgetItem(PictureOf(screen, screen.ShownIn().Bytes(), viewState_.Colors()), CaptionOf(screen)));
        // Connected again at each rebuild, so a screen is followed once.
        disconnect(&screen, &ScreenDocument::stateChanged, this, nullptr);
        connect(&screen, &ScreenDocument::stateChanged, this, [this, &screen] {
            stale_.insert(&screen);
            redraw_.start();
        });
    }
    // The pictures were just drawn, and a screen that has gone must not stay in the set.
    stale_.clear();
    list_->setCurrentRow(project_.CurrentScreen());
}

void ScreenList::ShowCurrent()
{
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(project_.CurrentScreen());
}

void ScreenList::ShowProject() { dock_->setVisible(project_.HasProject()); }

// The stale pointers are only compared with the project's screens, not followed, so one left from
// a removed screen does no harm.
void ScreenList::RedrawStale()
{
    for (int i = 0; i < project_.ScreenCount(); ++i) {
        const ScreenDocument& screen = project_.ScreenAt(i);
        if (stale_.contains(&screen)) {
            list_->item(i)->setIcon(PictureOf(screen, screen.ShownIn().Bytes(), viewState_.Colors()));
            list_->item(i)->setText(CaptionOf(screen));
        }
    }
    stale_.clear();
}
