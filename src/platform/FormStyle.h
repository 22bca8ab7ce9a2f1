#pragma once

#include <QKeySequence>
#include <QRect>
#include <QString>
#include <QStringList>

class Picture;
class QAction;
class QFrame;
class QLabel;
class QMainWindow;
class QMenu;
class QWidget;

// What every window of the program shares in look and placement: the font, fixed
// client sizes, framed panels, top rules and labels placed by their left and top.
namespace formstyle {

// Makes the program's font the font of every window and box.
void UseProgramFont();

// Gives a window its title and a fixed client area.
void SetUpWindow(QWidget* window, const QString& title, int clientWidth, int clientHeight);
// Builds the fixed client area of a main window and returns it as the parent for controls.
QWidget* SetUpMainWindow(QMainWindow* window, int clientWidth, int clientHeight);
// The same, with a client area that starts at that size and may be made larger.
QWidget* SetUpGrowingMainWindow(QMainWindow* window, int clientWidth, int clientHeight);

// Which edges of its parent a control keeps its distance to as the parent grows: one of
// two opposite edges moves it along, both stretch it. A control not anchored stays at the
// top left.
void Anchor(QWidget* control, Qt::Edges edges);

void Place(QWidget* widget, int x, int y, int width, int height);

// A label sized to its text, so that no desktop font clips it.
QLabel* Label(QWidget* parent, const QString& text, int x, int y);
// A label whose text keeps its right edge at `right` as it changes.
QLabel* RightAlignedLabel(QWidget* parent, const QString& text, int right, int y, int width);

enum class Border { Sunken, Single };
// A frame whose inside starts right after its border, for pictures to sit in.
QFrame* FramePanel(QWidget* parent, Border border, int x, int y, int width, int height);

// A rule along the top edge of a window's client area, under the menu bar.
QFrame* TopRule(QWidget* parent, int width);

// A picture placed right inside a frame's border.
Picture* PictureIn(QFrame* frame, int width, int height);

// A menu command with its layout name, so tests and tools find it by name.
QAction* MenuItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {});
// The same for an item that is checked and unchecked.
QAction* CheckItem(QMenu* menu, const char* name, const QString& caption);
// A named submenu; the caller adds it where it belongs.
QMenu* Submenu(QWidget* parent, const char* name, const QString& caption);

// Gives a control the name of its role, by which tests and tools find it.
template <typename Control>
Control* Named(Control* control, const char* name)
{
    control->setObjectName(name);
    return control;
}

// What an About box says: the title with the version, what the window is for, the
// credit line and the licence.
QString AboutText(const QString& title, const QString& summary);

// Puts a window in the middle of the screen it is shown on.
void CenterOnScreen(QWidget* window);
// Where a window goes beside `anchor` in `room`, both frames whole: to the right of the
// anchor where it fits, else with the anchor moved over so that both fit side by side,
// else below, else with the anchor moved up so that both fit one above the other; where
// nothing fits, nowhere (the window then goes in the middle).
struct Beside {
    QRect Window;
    QRect Anchor;
    bool Fits = false;
};
Beside PlacedBeside(QRect window, QRect anchor, const QRect& room);
// Moves a window, and its anchor when that makes room, as PlacedBeside says.
void PlaceBeside(QWidget* window, QWidget* anchor);
// Puts a window where `place` says ("x,y,width,height" of its frame, as RememberPlace
// keeps it) when that lies whole on one of the screens; false when it does not.
bool PlaceAsRemembered(QWidget* window, const QStringList& place);
QStringList RememberedPlace(const QWidget* window);

}  // namespace formstyle
