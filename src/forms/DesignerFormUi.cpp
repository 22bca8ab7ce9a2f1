/*
 * Builds the screen designer's window in one pass: the framed screen picture, a row of group boxes
 * below it, the status bar, then the menu and the file dialog settings. Small helpers fix the size
 * and row that controls of one kind share, so SetUpUi mostly gives a caption and an x. A group box
 * must exist before its controls, since it is their parent and their coordinates count from its
 * corner. No signals are connected here.
 */
#include "forms/DesignerFormUi.h"

#include "forms/FormStyle.h"
#include "platform/Glyph.h"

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
    // The tip is at (1, 7) and the shape is symmetric about the row y = 7, so mirroring it left to
    // right gives a matching right arrow.
    const QPoint pointingLeft[] = {{1, 7}, {7, 1}, {7, 4}, {14, 4}, {14, 10}, {7, 10}, {7, 13}};
    painter.drawPolygon(pointingLeft, 7);
}

// The arrow and text buttons are both built on this, so neither kind takes the keyboard focus when
// clicked.
QToolButton* SpeedButton(QWidget* parent, int x, int y, int width, int height)
{
    auto* button = new QToolButton(parent);
    Place(button, x, y, width, height);
    button->setAutoRaise(true);
    // Every key belongs to the window, which places characters with it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType direction, int x)
{
    QToolButton* button = SpeedButton(parent, x, 40, 20, 20);
    // One drawing serves both directions: the last argument is true for the right arrow and asks
    // for the mirrored glyph.
    button->setIcon(DrawnGlyph({16, 16}, DrawLeftArrowGlyph, direction == Qt::RightArrow));
    button->setIconSize({16, 16});
    return button;
}

QToolButton* TextButton(QWidget* parent, const QString& caption, int y)
{
    QToolButton* button = SpeedButton(parent, 72, y, 89, 25);
    button->setText(caption);
    return button;
}

ColorPanel* ColorControl(QWidget* parent, TColor color, const QString& hint, int x)
{
    auto* panel = new ColorPanel(ColorPanel::Border::Sunken, parent);
    Place(panel, x, 24, 33, 33);
    panel->SetColor(color);
    panel->setToolTip(hint);
    return panel;
}

// The boxes stand in one row: 416 is 4 pixels below the screen's frame (8 + 404 = 412), and the
// row ends at 416 + 73 = 489, 8 pixels above the status bar at 497.
QGroupBox* GroupBox(QWidget* parent, const QString& caption, int x, int width)
{
    auto* box = new QGroupBox(caption, parent);
    Place(box, x, 416, width, 73);
    return box;
}

// A character picture in its frame, 16 pixels high, framed with 2 pixels all round.
Picture* FramedPicture(QWidget* parent, QFrame*& frame, int x, int width)
{
    // The frame goes back through the reference because the form keeps it as well as the returned
    // picture. A picture 128 wide gets a frame of 132 x 20.
    frame = FramePanel(parent, Border::Sunken, x, 40, width + 4, 20);
    return PictureIn(frame, width, 16);
}

// Fills `panels` with labels that are children of the bar, so the bar deletes them and the array
// merely points at them.
QStatusBar* StatusBarWithPanels(QWidget* parent, std::array<QLabel*, 3>& panels)
{
    auto* bar = new QStatusBar(parent);
    Place(bar, 0, 497, 659, 19);
    bar->setSizeGripEnabled(false);
    for (QLabel*& panel : panels) {
        panel = new QLabel(bar);
        // By default a label guesses whether its text is rich text; as plain text, characters such
        // as < are shown as they are.
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    panels[0]->setFixedWidth(100);
    panels[1]->setFixedWidth(120);
    // The last panel reaches to the bar's right end, as status bars draw their last part.
    panels[2]->setMinimumWidth(50);
    bar->addWidget(panels[0]);
    bar->addWidget(panels[1]);
    // The stretch of 1 gives this panel whatever width the two fixed ones leave.
    bar->addWidget(panels[2], 1);
    return bar;
}

}  // namespace

// Meant for one call on a fresh window: a second call would add another set of controls and menus
// and point the fields at those.
void DesignerFormUi::SetUpUi(QMainWindow* window)
{
    QWidget* client = SetUpMainWindow(window, 659, 516);
    window->setWindowTitle("Screen designer");

    Bevel1 = TopRule(client, 659);
    Panel1 = FramePanel(client, Border::Sunken, 8, 8, 644, 404);
    ScreenImage = PictureIn(Panel1, 640, 400);
    ScreenImage->setCursor(Qt::CrossCursor);
    // Without tracking, Qt reports mouse moves only while a button is held, and the status panels
    // could not follow the cell under the mouse.
    ScreenImage->setMouseTracking(true);

    GroupBox1 = GroupBox(client, "Colors", 8, 113);
    ChrColorPanel = ColorControl(GroupBox1, clBlack, "Character color", 16);
    BackColorPanel = ColorControl(GroupBox1, clWhite, "Background color", 64);

    KeyGroupBox = GroupBox(client, "Keyboard [0]", 128, 193);
    Label1 = Label(KeyGroupBox, "F1-F8 keys:", 8, 24);
    KeySetImage = FramedPicture(KeyGroupBox, Panel2, 8, 128);
    LeftSpeedButton = ArrowButton(KeyGroupBox, Qt::LeftArrow, 144);
    RightSpeedButton = ArrowButton(KeyGroupBox, Qt::RightArrow, 168);

    GroupBox2 = GroupBox(client, "Screen", 328, 169);
    Label2 = Label(GroupBox2, "Current chr:", 8, 24);
    DrawImage = FramedPicture(GroupBox2, Panel3, 24, 16);
    ClearScreenSpeedButton = TextButton(GroupBox2, "Clear screen [32]", 16);
    SpeedButton1 = TextButton(GroupBox2, "Clear screen [0]", 40);

    GroupBox3 = GroupBox(client, "Mousebuttons", 504, 145);
    Label3 = Label(GroupBox3, "Left button:", 8, 24);
    Label4 = Label(GroupBox3, "Right button:", 72, 24);
    LeftImage = FramedPicture(GroupBox3, Panel4, 24, 16);
    RightImage = FramedPicture(GroupBox3, Panel5, 88, 16);

    // The bar is an ordinary child of the client area, not the window's own status bar, so it
    // stays where it was placed; 497 + 19 = 516 is the client height.
    StatusBar = StatusBarWithPanels(client, StatusPanels);

    QMenuBar* bar = window->menuBar();
    Screen1 = bar->addMenu("&File");
    Open1 = MenuItem(Screen1, "Open1", "Open...", QKeySequence("Ctrl+O"));
    ImportImage1 = MenuItem(Screen1, "ImportImage1", "Import ima&ge...");
    LossyImport1 = MenuItem(Screen1, "LossyImport1", "&Lossy image import");
    LossyImport1->setCheckable(true);
    Save1 = MenuItem(Screen1, "Save1", "&Save as...", QKeySequence("Ctrl+S"));
    Importprg1 = MenuItem(Screen1, "Importprg1", "&Import prg...");
    Screen1->addSeparator();
    Exportasprg1 = MenuItem(Screen1, "Exportasprg1", "&Export as prg...");
    Exportasrunnableprg1 = MenuItem(Screen1, "Exportasrunnableprg1", "Export as &runnable prg...");
    Exportasassemblersource1 = MenuItem(Screen1, "Exportasassemblersource1", "Export as &assembler source...");
    ExportasPng1 = MenuItem(Screen1, "ExportasPng1", "Export as P&NG...");
    Screen1->addSeparator();
    Runinemulator1 = MenuItem(Screen1, "Runinemulator1", "R&un in emulator", QKeySequence("F9"));
    Emulatorcommand1 = MenuItem(Screen1, "Emulatorcommand1", "Emulator comman&d...");
    Screen1->addSeparator();
    Close1 = MenuItem(Screen1, "Close1", "Close designer", QKeySequence("Alt+F4"));
    Edit1 = bar->addMenu("&Edit");
    Undo1 = MenuItem(Edit1, "Undo1", "&Undo", QKeySequence("Ctrl+Z"));
    Redo1 = MenuItem(Edit1, "Redo1", "&Redo", QKeySequence("Ctrl+Shift+Z"));
    Edit1->addSeparator();
    ChooseCharacters1 = MenuItem(Edit1, "ChooseCharacters1", "&Choose characters...", QKeySequence("Ctrl+K"));
    Help1 = bar->addMenu("&Help");
    About1 = MenuItem(Help1, "About1", "&About...");

    OpenDialog = {"Screen files (*.scr)|*.scr|All files (*.*)|*.*", "scr"};
    // Opening and saving share the same filter and extension, so OpenDialog has to be filled
    // before this copy is made.
    SaveDialog = OpenDialog;
    ExportSaveDialog = {"Prg files (*.prg)|*.prg|All files(*.*)|*.*", "prg"};
}
