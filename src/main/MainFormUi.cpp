/*
 * Builds the main window's fixed layout and then its menu bar, filling the pointers that the form
 * connects its commands to. Controls are placed by hand in pixels inside a client area of 428 by
 * 292, so moving or resizing one means checking its neighbours' numbers. The menus show their
 * entries in the order of the calls, so that order is part of the design. Nothing here reacts to
 * the user.
 */
#include "main/MainFormUi.h"

#include "platform/FormStyle.h"
#include "platform/Glyph.h"

#include <QMenuBar>
#include <QPainter>

using namespace formstyle;

namespace {

// The clear button's glyph: an 8 x 8 black diagonal cross on a transparent ground, one
// square per pixel of the diagonals, so that a larger scale makes a sharp staircase.
void DrawClearGlyph(QPainter& painter)
{
    // Row i gets one square on each diagonal: i = 0 fills columns 0 and 7, i = 3 fills columns 3
    // and 4. As the side is even, the two never share a square.
    for (int i = 0; i < 8; ++i) {
        painter.fillRect(QRectF(i, i, 1, 1), Qt::black);
        painter.fillRect(QRectF(7 - i, i, 1, 1), Qt::black);
    }
}

}  // namespace

void MainFormUi::SetUpUi(QMainWindow* window)
{
    // The size follows from the sheet frame plus a margin of 8: 160 + 260 + 8 = 428 across and 24
    // + 260 + 8 = 292 down.
    QWidget* client = SetUpMainWindow(window, 428, 292);

    MenuRule = Named(TopRule(client, 428), "MenuRule");
    CurrentCharLabel = Named(Label(client, "Current character", 8, 8), "CurrentCharLabel");
    CharSetLabel = Named(Label(client, "Character set", 160, 8), "CharSetLabel");
    SelectedLabel = Named(Label(client, "Selected:", 352, 8), "SelectedLabel");
    EditedLabel = Named(RightAlignedLabel(client, "0", 420, 8, 40), "EditedLabel");

    ClearSpeedButton = Named(new QToolButton(client), "ClearSpeedButton");
    // The button ends at 116 + 24 = 140, flush with the zoomed frame below it, where 8 + 132 =
    // 140.
    Place(ClearSpeedButton, 116, 7, 24, 15);
    ClearSpeedButton->setAutoRaise(true);
    ClearSpeedButton->setIcon(DrawnGlyph({8, 8}, DrawClearGlyph));
    ClearSpeedButton->setIconSize({8, 8});
    ClearSpeedButton->setToolTip("Clear current image");
    // A click on the button leaves the keyboard focus where it was.
    ClearSpeedButton->setFocusPolicy(Qt::NoFocus);

    // The frame is 4 pixels larger than the 128-pixel picture each way, room for a border of 2 on
    // every side; the sheet's 260 around 256 follows the same sum. The 132 is not derived from
    // ZoomedBlock, so a change there has to be carried over by hand.
    ZoomedFrame = Named(FramePanel(client, Border::Sunken, 8, 24, 132, 132), "ZoomedFrame");
    ZoomedImage = Named(PictureIn(ZoomedFrame, ZoomedSide, ZoomedSide), "ZoomedImage");
    SheetFrame = Named(FramePanel(client, Border::Sunken, 160, 24, 260, 260), "SheetFrame");
    ChrsetImage = Named(PictureIn(SheetFrame, 256, 256), "ChrsetImage");

    ColorsGroupBox = Named(new QGroupBox("Colors", client), "ColorsGroupBox");
    Place(ColorsGroupBox, 8, 160, 132, 57);
    InkColorPanel = Named(new ColorPanel(ColorPanel::Border::Sunken, ColorsGroupBox), "InkColorPanel");
    // Positions inside the group box count from its own corner, so x = 16 here is 8 + 16 = 24 in
    // the client area.
    Place(InkColorPanel, 16, 16, 41, 33);
    InkColorPanel->SetColor(clBlack);
    InkColorPanel->setToolTip("Ink color");
    BackColorPanel = Named(new ColorPanel(ColorPanel::Border::Sunken, ColorsGroupBox), "BackColorPanel");
    Place(BackColorPanel, 72, 16, 41, 33);
    BackColorPanel->SetColor(clWhite);
    BackColorPanel->setToolTip("Background color");

    PreviewButton = Named(new QPushButton("Tiled preview", client), "PreviewButton");
    Place(PreviewButton, 8, 224, 129, 25);
    DesignerButton = Named(new QPushButton("Screen designer", client), "DesignerButton");
    Place(DesignerButton, 8, 256, 129, 25);
    QWidget::setTabOrder(PreviewButton, DesignerButton);
    PreviewButton->setFocus();

    QMenuBar* bar = window->menuBar();
    FileMenu = Named(bar->addMenu("&File"), "FileMenu");
    NewAction = MenuItem(FileMenu, "NewAction", "&New");
    NewWithStarterFontAction = MenuItem(FileMenu, "NewWithStarterFontAction", "New with starter &font");
    FileMenu->addSeparator();
    OpenAction = MenuItem(FileMenu, "OpenAction", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O));
    // Filled each time the File menu opens; an entry's tool tip is its whole path.
    OpenRecentMenu = Submenu(FileMenu, "OpenRecentMenu", "Open &recent");
    // Qt menus do not show tool tips by default, so without this the paths would stay hidden.
    OpenRecentMenu->setToolTipsVisible(true);
    // The submenu takes its place in the File menu with this call, so moving the call moves the
    // entry.
    FileMenu->addMenu(OpenRecentMenu);
    // Filled each time the File menu opens, from the examples installed with the program.
    OpenExampleMenu = Submenu(FileMenu, "OpenExampleMenu", "Open exa&mple");
    OpenExampleMenu->setToolTipsVisible(true);
    FileMenu->addMenu(OpenExampleMenu);
    ImportPrgAction = MenuItem(FileMenu, "ImportPrgAction", "&Import prg...");
    SaveAction = MenuItem(FileMenu, "SaveAction", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAsAction = MenuItem(FileMenu, "SaveAsAction", "Save &as...");
    ImportImageAction = MenuItem(FileMenu, "ImportImageAction", "Import ima&ge...");
    ExportMenu = Submenu(FileMenu, "ExportMenu", "&Export");
    FileMenu->addMenu(ExportMenu);
    // These items go into ExportMenu, which already has its place after Import image.
    ExportPrgAction = MenuItem(ExportMenu, "ExportPrgAction", "&Prg file");
    ExportCSourceAction = MenuItem(ExportMenu, "ExportCSourceAction", "&C source");
    ExportRunnableAction = MenuItem(ExportMenu, "ExportRunnableAction", "&Runnable program...");
    ExportAssemblerAction = MenuItem(ExportMenu, "ExportAssemblerAction", "&Assembler source...");
    ExportPngAction = MenuItem(ExportMenu, "ExportPngAction", "P&NG image...");
    FileMenu->addSeparator();
    RunInEmulatorAction = MenuItem(FileMenu, "RunInEmulatorAction", "R&un in emulator", QKeySequence(Qt::Key_F9));
    EmulatorCommandAction = MenuItem(FileMenu, "EmulatorCommandAction", "Emulator comman&d...");
    FileMenu->addSeparator();
    ExitAction = MenuItem(FileMenu, "ExitAction", "E&xit", QKeySequence(Qt::ALT | Qt::Key_F4));

    // Ctrl+Y stays Flip Y, so Redo takes the other common shortcut.
    EditMenu = Named(bar->addMenu("&Edit"), "EditMenu");
    UndoAction = MenuItem(EditMenu, "UndoAction", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    RedoAction = MenuItem(EditMenu, "RedoAction", "&Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EditMenu->addSeparator();
    CopyAction = MenuItem(EditMenu, "CopyAction", "&Copy character", QKeySequence(Qt::CTRL | Qt::Key_C));
    PasteAction = MenuItem(EditMenu, "PasteAction", "&Paste character", QKeySequence(Qt::CTRL | Qt::Key_V));

    ImageMenu = Named(bar->addMenu("&Image"), "ImageMenu");
    InverseAction = MenuItem(ImageMenu, "InverseAction", "&Inverse image", QKeySequence(Qt::CTRL | Qt::Key_I));
    // Ctrl+X means Flip X here, and the Edit menu has no Cut that would compete for it. Two
    // enabled actions sharing a shortcut in one window make Qt treat it as ambiguous and trigger
    // neither.
    FlipXAction = MenuItem(ImageMenu, "FlipXAction", "Flip &X", QKeySequence(Qt::CTRL | Qt::Key_X));
    FlipYAction = MenuItem(ImageMenu, "FlipYAction", "Flip &Y", QKeySequence(Qt::CTRL | Qt::Key_Y));
    ShiftMenu = Submenu(ImageMenu, "ShiftMenu", "&Shift");
    ImageMenu->addMenu(ShiftMenu);
    ShiftUpAction = MenuItem(ShiftMenu, "ShiftUpAction", "&Up");
    ShiftDownAction = MenuItem(ShiftMenu, "ShiftDownAction", "&Down");
    ShiftLeftAction = MenuItem(ShiftMenu, "ShiftLeftAction", "&Left");
    ShiftRightAction = MenuItem(ShiftMenu, "ShiftRightAction", "&Right");
    RotateMenu = Submenu(ImageMenu, "RotateMenu", "&Rotate");
    ImageMenu->addMenu(RotateMenu);
    RotateLeftAction = MenuItem(RotateMenu, "RotateLeftAction", "&Left");
    RotateRightAction = MenuItem(RotateMenu, "RotateRightAction", "&Right");
    ImageMenu->addSeparator();
    OptionsAction = MenuItem(ImageMenu, "OptionsAction", "&Options...");

    // Help is added last, and its action is the mark before which the View and Project menus are
    // inserted later.
    HelpMenu = Named(bar->addMenu("&Help"), "HelpMenu");
    AboutAction = MenuItem(HelpMenu, "AboutAction", "&About...");
}
