/*
 * Builds the main window: the zoomed character on the left, the character set on the right, colour
 * panels and two buttons below the zoomed view, then the menu bar. Everything is created with a Qt
 * parent, which deletes it, while the struct's fields keep plain pointers for the code that
 * connects and updates the controls. Menu entries appear in the order of the calls, so moving a
 * line moves the entry. Handlers are not attached here.
 */
#include "forms/MainFormUi.h"

#include "forms/FormStyle.h"
#include "platform/Glyph.h"

#include <QMenuBar>
#include <QPainter>

using namespace formstyle;

namespace {

// The clear button's glyph: an 8 x 8 black diagonal cross on a transparent ground, one
// square per pixel of the diagonals, so that a larger scale makes a sharp staircase.
void DrawClearGlyph(QPainter& painter)
{
    // Row i gets the squares at x = i and x = 7 - i, for example 2 and 5 in row 2. Filled squares
    // are used rather than lines because they stay on whole pixels at whole scales.
    for (int i = 0; i < 8; ++i) {
        painter.fillRect(QRectF(i, i, 1, 1), Qt::black);
        painter.fillRect(QRectF(7 - i, i, 1, 1), Qt::black);
    }
}

// Makes the menu but does not show it anywhere: the caller must still pass it to addMenu, which
// sets its place among the entries. That call takes no ownership, so the parent given here is what
// deletes the menu.
QMenu* Submenu(QWidget* parent, const char* name, const QString& caption)
{
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    return menu;
}

}  // namespace

void MainFormUi::SetUpUi(QMainWindow* window)
{
    QWidget* client = SetUpMainWindow(window, 428, 292);

    Bevel1 = TopRule(client, 428);
    Label1 = Label(client, "Current character", 8, 8);
    Label2 = Label(client, "Character set", 160, 8);
    Label5 = Label(client, "Selected:", 352, 8);
    // 420 is the label's right edge, level with the right edge of the character set's frame (160 +
    // 260), so longer numbers grow to the left.
    EditedLabel = RightAlignedLabel(client, "0", 420, 8, 40);

    // The two 2 x 2 pictures are hidden at once, so they take no part in the visible layout though
    // they have positions.
    InkImage = new Picture(2, 2, client);
    InkImage->move(144, 10);
    InkImage->hide();
    BackImage = new Picture(2, 2, client);
    BackImage->move(152, 18);
    BackImage->hide();

    ClearSpeedButton = new QToolButton(client);
    Place(ClearSpeedButton, 116, 7, 24, 15);
    ClearSpeedButton->setAutoRaise(true);
    ClearSpeedButton->setIcon(DrawnGlyph({8, 8}, DrawClearGlyph));
    ClearSpeedButton->setIconSize({8, 8});
    ClearSpeedButton->setToolTip("Clear current image");
    // A click on the button leaves the keyboard focus where it was.
    ClearSpeedButton->setFocusPolicy(Qt::NoFocus);

    // Both frames are 4 pixels larger than their pictures, 2 for the border on each side: 128 + 4
    // = 132 and 256 + 4 = 260.
    Panel1 = FramePanel(client, Border::Sunken, 8, 24, 132, 132);
    ZoomedImage = PictureIn(Panel1, 128, 128);
    Panel2 = FramePanel(client, Border::Sunken, 160, 24, 260, 260);
    ChrsetImage = PictureIn(Panel2, 256, 256);

    GroupBox1 = new QGroupBox("Colors", client);
    // The colour panels below are children of this box, so their (16, 16) and (72, 16) count from
    // its corner, not from the window's.
    Place(GroupBox1, 8, 160, 132, 57);
    InkColorPanel = new ColorPanel(ColorPanel::Border::Sunken, GroupBox1);
    Place(InkColorPanel, 16, 16, 41, 33);
    InkColorPanel->SetColor(clBlack);
    InkColorPanel->setToolTip("Ink color");
    BackColorPanel = new ColorPanel(ColorPanel::Border::Sunken, GroupBox1);
    Place(BackColorPanel, 72, 16, 41, 33);
    BackColorPanel->SetColor(clWhite);
    BackColorPanel->setToolTip("Background color");

    Button1 = new QPushButton("Tiled preview", client);
    Place(Button1, 8, 224, 129, 25);
    Button2 = new QPushButton("Screen designer", client);
    Place(Button2, 8, 256, 129, 25);
    QWidget::setTabOrder(Button1, Button2);
    // Focus asked for before the window is shown takes effect when the window becomes active, so
    // the program starts with this button focused.
    Button1->setFocus();

    QMenuBar* bar = window->menuBar();
    File1 = bar->addMenu("&File");
    New = MenuItem(File1, "New", "&New");
    File1->addSeparator();
    Open = MenuItem(File1, "Open", "&Open...", QKeySequence("Ctrl+O"));
    // Filled each time the File menu opens; an entry's tool tip is its whole path.
    Openrecent1 = Submenu(File1, "Openrecent1", "Open &recent");
    // Qt menus ignore their entries' tool tips unless this is switched on.
    Openrecent1->setToolTipsVisible(true);
    File1->addMenu(Openrecent1);
    Importprg1 = MenuItem(File1, "Importprg1", "&Import prg...");
    Save = MenuItem(File1, "Save", "&Save", QKeySequence("Ctrl+S"));
    SaveAs = MenuItem(File1, "SaveAs", "Save &as...");
    ImportImage1 = MenuItem(File1, "ImportImage1", "Import ima&ge...");
    Export = Submenu(File1, "Export", "&Export");
    File1->addMenu(Export);
    Prgfile1 = MenuItem(Export, "Prgfile1", "&Prg file");
    Csource1 = MenuItem(Export, "Csource1", "&C source");
    Runnableprogram1 = MenuItem(Export, "Runnableprogram1", "&Runnable program...");
    Assemblersource1 = MenuItem(Export, "Assemblersource1", "&Assembler source...");
    PngImage1 = MenuItem(Export, "PngImage1", "P&NG image...");
    File1->addSeparator();
    Runinemulator1 = MenuItem(File1, "Runinemulator1", "R&un in emulator", QKeySequence("F9"));
    Emulatorcommand1 = MenuItem(File1, "Emulatorcommand1", "Emulator comman&d...");
    File1->addSeparator();
    Exit = MenuItem(File1, "Exit", "E&xit", QKeySequence("Alt+F4"));

    // Ctrl+Y stays Flip Y, so Redo takes the other common shortcut.
    Edit1 = bar->addMenu("&Edit");
    Undo1 = MenuItem(Edit1, "Undo1", "&Undo", QKeySequence("Ctrl+Z"));
    Redo1 = MenuItem(Edit1, "Redo1", "&Redo", QKeySequence("Ctrl+Shift+Z"));
    Edit1->addSeparator();
    Copy1 = MenuItem(Edit1, "Copy1", "&Copy character", QKeySequence("Ctrl+C"));
    Paste1 = MenuItem(Edit1, "Paste1", "&Paste character", QKeySequence("Ctrl+V"));

    Image1 = bar->addMenu("&Image");
    Inverse1 = MenuItem(Image1, "Inverse1", "&Inverse image", QKeySequence("Ctrl+I"));
    // Ctrl+X and Ctrl+Y flip here, so they are not free for Cut or Redo. Qt treats a shortcut
    // shared by two enabled actions of a window as ambiguous and triggers neither.
    FlipX1 = MenuItem(Image1, "FlipX1", "Flip &X", QKeySequence("Ctrl+X"));
    FlipY1 = MenuItem(Image1, "FlipY1", "Flip &Y", QKeySequence("Ctrl+Y"));
    // Despite the field's name, this is the submenu for all four shift directions.
    Shiftleft1 = Submenu(Image1, "Shiftleft1", "&Shift");
    Image1->addMenu(Shiftleft1);
    Up1 = MenuItem(Shiftleft1, "Up1", "&Up");
    Down1 = MenuItem(Shiftleft1, "Down1", "&Down");
    Left1 = MenuItem(Shiftleft1, "Left1", "&Left");
    Right1 = MenuItem(Shiftleft1, "Right1", "&Right");
    Rotate1 = Submenu(Image1, "Rotate1", "&Rotate");
    Image1->addMenu(Rotate1);
    // Left2 and Right2 rotate, while Left1 and Right1 above shift; the captions are the same, so
    // the number tells them apart.
    Left2 = MenuItem(Rotate1, "Left2", "&Left");
    Right2 = MenuItem(Rotate1, "Right2", "&Right");
    Image1->addSeparator();
    Options1 = MenuItem(Image1, "Options1", "&Options...");

    Help1 = bar->addMenu("&Help");
    About1 = MenuItem(Help1, "About1", "&About...");
}
