/*
 * Builds the designer window's controls at fixed pixel positions in a client area of 659 by 516,
 * then its menus and its tool bar, and keeps the pointers in the struct for the form to wire.
 * Small helpers make one kind of control each and hand it back; SetUpUi calls them and fills the
 * menus. The tool items come from the tool table and go on to AddToToolBar, which turns the same
 * actions into buttons. No signal is connected here, and the struct's pointers are null until
 * SetUpUi has run.
 */
#include "designer/DesignerFormUi.h"

#include "platform/FormStyle.h"
#include "platform/Glyph.h"
#include "tools/ToolTable.h"

#include <QActionGroup>
#include <QMenuBar>
#include <QPainter>

using namespace formstyle;

namespace {

// A 16 x 16 light-yellow arrow pointing left with a black outline on a transparent
// ground; the outline's width grows with the scale.
void DrawLeftArrowGlyph(QPainter& painter)
{
    painter.setPen(Qt::black);
    painter.setBrush(QColor(255, 255, 160));
    // The tip is at (1, 7) and the shape mirrors about row 7: the head spans rows 1 to 13, the
    // shaft rows 4 to 10. The count passed to drawPolygon must match the number of points.
    const QPoint pointingLeft[] = {{1, 7}, {7, 1}, {7, 4}, {14, 4}, {14, 10}, {7, 10}, {7, 13}};
    painter.drawPolygon(pointingLeft, 7);
}

QToolButton* SpeedButton(QWidget* parent, int x, int y, int width, int height)
{
    auto* button = new QToolButton(parent);
    Place(button, x, y, width, height);
    button->setAutoRaise(true);
    // Every key belongs to the window, which places characters with it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Both directions use the one left-pointing drawing; the flag passed to DrawnGlyph is true just
// for Qt::RightArrow. The button is 20 pixels square, 2 more on each side than its icon.
QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType direction, int x)
{
    QToolButton* button = SpeedButton(parent, x, 40, 20, 20);
    button->setIcon(DrawnGlyph({16, 16}, DrawLeftArrowGlyph, direction == Qt::RightArrow));
    button->setIconSize({16, 16});
    return button;
}

// Two of these stand one above the other, at y 16 and 40. Each is 25 high, so the first covers
// rows 16 to 40 and the second begins on that last row. The right edge is at 72 + 89 = 161, 8
// pixels inside the 169-pixel box.
QToolButton* TextButton(QWidget* parent, const QString& caption, int y)
{
    QToolButton* button = SpeedButton(parent, 72, y, 89, 25);
    button->setText(caption);
    return button;
}

// The two panels sit evenly in their 113-pixel box: the first starts at 16 and the second ends at
// 64 + 33 = 97, which leaves 16 on either side.
ColorPanel* ColorControl(QWidget* parent, TColor color, const QString& hint, int x)
{
    auto* panel = new ColorPanel(ColorPanel::Border::Sunken, parent);
    Place(panel, x, 24, 33, 33);
    panel->SetColor(color);
    panel->setToolTip(hint);
    return panel;
}

// The boxes share one row, from y 416 to 489: 4 pixels below the screen frame, which ends at 8 +
// 404 = 412, and 8 above the status bar at 497. Callers keep 7 pixels between neighbours, as in 8
// + 113 = 121 with the next box at 128.
QGroupBox* GroupBox(QWidget* parent, const QString& caption, int x, int width)
{
    auto* box = new QGroupBox(caption, parent);
    Place(box, x, 416, width, 73);
    return box;
}

// A character picture in its frame, 16 pixels high, framed with 2 pixels all round.
Picture* FramedPicture(QWidget* parent, QFrame*& frame, int x, int width)
{
    // The frame goes back through the reference because the caller keeps it as well as the
    // picture. A strip 128 wide gets a frame of 132 by 20.
    frame = FramePanel(parent, Border::Sunken, x, 40, width + 4, 20);
    return PictureIn(frame, width, 16);
}

QStatusBar* StatusBarWithPanels(QWidget* parent, std::array<QLabel*, 3>& panels)
{
    auto* bar = new QStatusBar(parent);
    // The bar is placed by hand like the other controls and ends at 497 + 19 = 516, the bottom of
    // the client area.
    Place(bar, 0, 497, 659, 19);
    bar->setSizeGripEnabled(false);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // A reference, so that the new label lands in the caller's array and not in a copy of the
        // pointer.
        QLabel*& panel = panels[i];
        panel = new QLabel(bar);
        panel->setObjectName(QString("StatusPanel%1").arg(i));
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    panels[0]->setFixedWidth(100);
    panels[1]->setFixedWidth(120);
    // The last panel reaches to the bar's right end, as status bars draw their last part.
    panels[2]->setMinimumWidth(50);
    // The last panel alone has a stretch factor, so it takes the spare width while the first two
    // keep their fixed 100 and 120.
    bar->addWidget(panels[0]);
    bar->addWidget(panels[1]);
    bar->addWidget(panels[2], 1);
    return bar;
}

// "Draw (Alt+T, D)": the item's name and the keys that reach it through its menu.
QString ToolTipOf(const QMenu* menu, const QAction* item)
{
    // Gives the letter after the first '&' in upper case, or an empty string when there is no '&'
    // or nothing follows it.
    const auto accessKey = [](const QString& text) {
        const qsizetype at = text.indexOf('&');
        return at >= 0 && at + 1 < text.size() ? text.mid(at + 1, 1).toUpper() : QString();
    };
    QString name = item->text();
    // The marks are removed from a copy, as the action's own text must keep them for the menu and
    // for the lookup below. "&New screen..." in the menu "&Screen" would give "New screen (Alt+S,
    // N)".
    name.remove('&');
    return QString("%1 (Alt+%2, %3)").arg(name.remove("..."), accessKey(menu->title()), accessKey(item->text()));
}

// One of the tools, of which exactly one is chosen.
QAction* ToolItem(QMenu* menu, QActionGroup* tools, const char* name, const QString& caption)
{
    QAction* item = CheckItem(menu, name, caption);
    // An action group is exclusive by default, so checking one tool unchecks the one before. It
    // does not check a first one by itself; SetUpUi does that.
    tools->addAction(item);
    return item;
}

}  // namespace

// The buttons share the menu's actions, so a tool checked or disabled in one place shows the same
// in the other.
void DesignerFormUi::AddToToolBar(const QMenu* menu, const std::vector<QAction*>& items)
{
    // A separator goes only between groups: the first call finds the bar empty and adds none.
    if (!ToolBar->actions().isEmpty())
        ToolBar->addSeparator();
    for (QAction* item : items) {
        item->setToolTip(ToolTipOf(menu, item));
        ToolBar->addAction(item);
        // The bar makes the button in addAction, so it can be looked up only after that. The name
        // is copied because replace() changes a string in place; "DrawAction" would give
        // "DrawButton".
        if (QWidget* button = ToolBar->widgetForAction(item)) {
            button->setObjectName(QString(item->objectName()).replace("Action", "Button"));
            // Every key belongs to the screen, which places characters with it.
            button->setFocusPolicy(Qt::NoFocus);
        }
    }
}

// Meant to run once for each struct, since it appends to ToolActions and overwrites the other
// pointers. The client widget has to come first as the parent of the controls, and the controls
// must exist before they are anchored.
void DesignerFormUi::SetUpUi(QMainWindow* window)
{
    QWidget* client = SetUpGrowingMainWindow(window, 659, 516);
    window->setWindowTitle("Screen designer");

    MenuRule = Named(TopRule(client, 659), "MenuRule");
    // The frame is 4 pixels wider and higher than the 640 by 400 picture, which leaves a 2-pixel
    // edge all round.
    ScreenFrame = Named(FramePanel(client, Border::Sunken, 8, 8, 644, 404), "ScreenFrame");
    ScreenImage = Named(PictureIn(ScreenFrame, 640, 400), "ScreenImage");
    ScreenImage->setCursor(Qt::CrossCursor);
    // Without tracking, Qt reports moves only while a button is held, and the cell under a merely
    // hovering pointer would go unnoticed.
    ScreenImage->setMouseTracking(true);
    ScreenAcrossBar = Named(new QScrollBar(Qt::Horizontal, ScreenFrame), "ScreenAcrossBar");
    ScreenDownBar = Named(new QScrollBar(Qt::Vertical, ScreenFrame), "ScreenDownBar");
    for (QScrollBar* bar : {ScreenAcrossBar, ScreenDownBar}) {
        // Every key belongs to the window, which places characters with it.
        bar->setFocusPolicy(Qt::NoFocus);
        // Qt shows children along with their parent unless they were hidden explicitly, so the
        // bars stay away until something shows them.
        bar->hide();
    }

    ColorsGroupBox = Named(GroupBox(client, "Colors", 8, 113), "ColorsGroupBox");
    ChrColorPanel = Named(ColorControl(ColorsGroupBox, clBlack, "Character color", 16), "ChrColorPanel");
    BackColorPanel = Named(ColorControl(ColorsGroupBox, clWhite, "Background color", 64), "BackColorPanel");

    KeyGroupBox = Named(GroupBox(client, "Keyboard [0]", 128, 193), "KeyGroupBox");
    KeysLabel = Named(Label(KeyGroupBox, "F1-F8 keys:", 8, 24), "KeysLabel");
    // 128 pixels hold eight characters of 16, one for each of the keys F1 to F8. The helper fills
    // KeySetFrame on the way.
    KeySetImage = Named(FramedPicture(KeyGroupBox, KeySetFrame, 8, 128), "KeySetImage");
    PreviousKeySetButton = Named(ArrowButton(KeyGroupBox, Qt::LeftArrow, 144), "PreviousKeySetButton");
    NextKeySetButton = Named(ArrowButton(KeyGroupBox, Qt::RightArrow, 168), "NextKeySetButton");

    ScreenGroupBox = Named(GroupBox(client, "Screen", 328, 169), "ScreenGroupBox");
    CurrentCharLabel = Named(Label(ScreenGroupBox, "Current chr:", 8, 24), "CurrentCharLabel");
    CurrentCharImage = Named(FramedPicture(ScreenGroupBox, CurrentCharFrame, 24, 16), "CurrentCharImage");
    ClearWithSpacesButton = Named(TextButton(ScreenGroupBox, "Clear screen [32]", 16), "ClearWithSpacesButton");
    ClearWithZerosButton = Named(TextButton(ScreenGroupBox, "Clear screen [0]", 40), "ClearWithZerosButton");

    MouseButtonsGroupBox = Named(GroupBox(client, "Mousebuttons", 504, 145), "MouseButtonsGroupBox");
    LeftButtonLabel = Named(Label(MouseButtonsGroupBox, "Left button:", 8, 24), "LeftButtonLabel");
    RightButtonLabel = Named(Label(MouseButtonsGroupBox, "Right button:", 72, 24), "RightButtonLabel");
    LeftCharImage = Named(FramedPicture(MouseButtonsGroupBox, LeftCharFrame, 24, 16), "LeftCharImage");
    RightCharImage = Named(FramedPicture(MouseButtonsGroupBox, RightCharFrame, 88, 16), "RightCharImage");

    StatusBar = Named(StatusBarWithPanels(client, StatusPanels), "StatusBar");
    // A larger window gives its room to the screen; the rest keeps to the bottom left.
    Anchor(MenuRule, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    Anchor(ScreenFrame, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    // Tied to the bottom and not to the top, the groups move down with the window's lower edge and
    // keep their size, while the frame above them stretches.
    for (QWidget* group : {ColorsGroupBox, KeyGroupBox, ScreenGroupBox, MouseButtonsGroupBox})
        Anchor(group, Qt::LeftEdge | Qt::BottomEdge);
    Anchor(StatusBar, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);

    QMenuBar* bar = window->menuBar();
    // Access letters must differ within a menu. The items here use A to U once each, so a new one
    // has V to Z left.
    FileMenu = Named(bar->addMenu("&File"), "FileMenu");
    OpenAction = MenuItem(FileMenu, "OpenAction", "Open...", QKeySequence(Qt::CTRL | Qt::Key_O));
    OpenRecentMenu = Submenu(FileMenu, "OpenRecentMenu", "Open recen&t");
    // A QMenu does not show its actions' tool tips unless told to.
    OpenRecentMenu->setToolTipsVisible(true);
    // The submenu takes its place at this call, so moving the line moves the entry.
    FileMenu->addMenu(OpenRecentMenu);
    ImportImageAction = MenuItem(FileMenu, "ImportImageAction", "Import ima&ge...");
    SaveAsAction = MenuItem(FileMenu, "SaveAsAction", "&Save as...", QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveProjectAction =
        MenuItem(FileMenu, "SaveProjectAction", "Save pro&ject", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    CloseProjectAction = MenuItem(FileMenu, "CloseProjectAction", "Close &project");
    ImportPrgAction = MenuItem(FileMenu, "ImportPrgAction", "&Import prg...");
    FileMenu->addSeparator();
    ExportPrgAction = MenuItem(FileMenu, "ExportPrgAction", "&Export as prg...");
    ExportRunnableAction = MenuItem(FileMenu, "ExportRunnableAction", "Export as &runnable prg...");
    ExportAssemblerAction = MenuItem(FileMenu, "ExportAssemblerAction", "Export as &assembler source...");
    ExportCSourceAction = MenuItem(FileMenu, "ExportCSourceAction", "Export as &C source...");
    ExportPngAction = MenuItem(FileMenu, "ExportPngAction", "Export as P&NG...");
    ExportPngWithBorderAction = MenuItem(FileMenu, "ExportPngWithBorderAction", "Export as PNG with &border...");
    ExportAllScreensAction = MenuItem(FileMenu, "ExportAllScreensAction", "Export all screens to &folder...");
    ExportSlideshowAction = MenuItem(FileMenu, "ExportSlideshowAction", "Export as runnable slides&how...");
    ExportMapAction = MenuItem(FileMenu, "ExportMapAction", "Export &map...");
    ExportTiledAction = MenuItem(FileMenu, "ExportTiledAction", "Export as Ti&led map...");
    ExportBasicAction = MenuItem(FileMenu, "ExportBasicAction", "Export as BASIC pr&ogram...");
    ExportSeqAction = MenuItem(FileMenu, "ExportSeqAction", "Export as SE&Q...");
    ExportDiskAction = MenuItem(FileMenu, "ExportDiskAction", "Export as dis&k image (.d64)...");
    FileMenu->addSeparator();
    // F9 has no modifier, like Delete in the Edit menu, so as a shortcut it is normally taken
    // before the window's own key handling sees it.
    RunInEmulatorAction = MenuItem(FileMenu, "RunInEmulatorAction", "R&un in emulator", QKeySequence(Qt::Key_F9));
    EmulatorCommandAction = MenuItem(FileMenu, "EmulatorCommandAction", "Emulator comman&d...");
    FileMenu->addSeparator();
    CloseAction = MenuItem(FileMenu, "CloseAction", "Close designer", QKeySequence(Qt::ALT | Qt::Key_F4));
    EditMenu = Named(bar->addMenu("&Edit"), "EditMenu");
    UndoAction = MenuItem(EditMenu, "UndoAction", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    RedoAction = MenuItem(EditMenu, "RedoAction", "&Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EditMenu->addSeparator();
    ChooseCharactersAction =
        MenuItem(EditMenu, "ChooseCharactersAction", "&Choose characters...", QKeySequence(Qt::CTRL | Qt::Key_K));
    EditMenu->addSeparator();
    CutAction = MenuItem(EditMenu, "CutAction", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X));
    // "Choose characters" already has the letter C in this menu, so Copy uses O.
    CopyAction = MenuItem(EditMenu, "CopyAction", "C&opy", QKeySequence(Qt::CTRL | Qt::Key_C));
    PasteAction = MenuItem(EditMenu, "PasteAction", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    DeleteAction = MenuItem(EditMenu, "DeleteAction", "&Delete", QKeySequence(Qt::Key_Delete));
    SelectAllAction = MenuItem(EditMenu, "SelectAllAction", "Select &all", QKeySequence(Qt::CTRL | Qt::Key_A));
    BrushMenu = Submenu(EditMenu, "BrushMenu", "&Brush");
    EditMenu->addMenu(BrushMenu);
    // The brush items join no action group here, unlike the tools, so each is switched on and off
    // by itself.
    FlipBrushXAction = CheckItem(BrushMenu, "FlipBrushXAction", "Flip &X");
    FlipBrushYAction = CheckItem(BrushMenu, "FlipBrushYAction", "Flip &Y");
    CharactersOnlyAction = CheckItem(BrushMenu, "CharactersOnlyAction", "&Characters only");
    ColorsOnlyAction = CheckItem(BrushMenu, "ColorsOnlyAction", "C&olours only");
    TransparentSpacesAction = CheckItem(BrushMenu, "TransparentSpacesAction", "&Transparent spaces");
    ScreenMenu = Named(bar->addMenu("&Screen"), "ScreenMenu");
    NewScreenAction =
        MenuItem(ScreenMenu, "NewScreenAction", "&New screen...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    DuplicateScreenAction = MenuItem(ScreenMenu, "DuplicateScreenAction", "&Duplicate screen");
    RenameScreenAction = MenuItem(ScreenMenu, "RenameScreenAction", "Rena&me screen...");
    DeleteScreenAction = MenuItem(ScreenMenu, "DeleteScreenAction", "De&lete screen...");
    ScreenSetAction = MenuItem(ScreenMenu, "ScreenSetAction", "Character &set...");
    ScreenMenu->addSeparator();
    NextScreenAction =
        MenuItem(ScreenMenu, "NextScreenAction", "Ne&xt screen", QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    PreviousScreenAction =
        MenuItem(ScreenMenu, "PreviousScreenAction", "Pre&vious screen", QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    ScreenMenu->addSeparator();
    ResizeScreenAction = MenuItem(ScreenMenu, "ResizeScreenAction", "&Resize...");
    OptimiseCharactersAction = MenuItem(ScreenMenu, "OptimiseCharactersAction", "O&ptimise characters...");
    ScreenMenu->addSeparator();
    ZoomInAction = MenuItem(ScreenMenu, "ZoomInAction", "Zoom &in", QKeySequence(Qt::CTRL | Qt::Key_Plus));
    ZoomOutAction = MenuItem(ScreenMenu, "ZoomOutAction", "Zoom &out", QKeySequence(Qt::CTRL | Qt::Key_Minus));
    DefaultZoomAction = MenuItem(ScreenMenu, "DefaultZoomAction", "Default &zoom", QKeySequence(Qt::CTRL | Qt::Key_0));
    CellGridAction = CheckItem(ScreenMenu, "CellGridAction", "Cell &grid");
    CellGridAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    ToolsMenu = Named(bar->addMenu("&Tools"), "ToolsMenu");
    // The window owns the group, which has to outlive this function: without it the tools would no
    // longer exclude each other.
    auto* tools = new QActionGroup(window);
    // The table's order becomes that of the menu, of ToolActions and of the tool bar, so an index
    // into ToolActions is also the tool's row.
    for (const tools::ToolRow& row : tools::ToolTable()) {
        QAction* item = ToolItem(ToolsMenu, tools, row.ObjectName, row.MenuText);
        item->setStatusTip(row.StatusTip);
        item->setIcon(PixelArtGlyph(row.Icon));
        ToolActions.push_back(item);
    }
    // Needs at least one row in the table, since front() of an empty vector is undefined.
    ToolActions.front()->setChecked(true);
    ToolBar = Named(new QToolBar(window), "ToolBar");
    ToolBar->setMovable(false);
    ToolBar->setFloatable(false);
    ToolBar->setIconSize({tools::IconSide, tools::IconSide});
    ToolBar->setFocusPolicy(Qt::NoFocus);
    window->addToolBar(Qt::RightToolBarArea, ToolBar);
    // Comes after the loop, because the bar takes just the actions that are in the vector at this
    // moment.
    AddToToolBar(ToolsMenu, ToolActions);
    HelpMenu = Named(bar->addMenu("&Help"), "HelpMenu");
    AboutAction = MenuItem(HelpMenu, "AboutAction", "&About...");
}
