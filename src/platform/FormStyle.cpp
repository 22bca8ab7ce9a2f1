/*
 * Sets up windows, makes the widgets that sit in them at fixed pixel positions, and places windows
 * on the screen. What is made here gets the parent or menu passed in as its Qt owner, so callers
 * need not delete it. In a window that grows, one event filter per parent lays the anchored
 * controls out again at each resize, from the geometry recorded when they were anchored. Placing
 * one window beside another is first worked out on plain rectangles and then applied to the
 * widgets.
 */
#include "platform/FormStyle.h"

#include "platform/Picture.h"
#include "platform/SunkenFrame.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace formstyle {

void UseProgramFont()
{
    // The layouts were measured for a narrow 8-point sans serif; Liberation Sans has
    // those widths (the scripts install it), and pixel sizing keeps the proportions
    // whatever the screen's dots per inch. Set for the whole application, menus,
    // boxes and dialogs share it, and start-up loads one font face, not two.
    QFont font("Liberation Sans");
    // 8 points at 96 dots per inch are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
    font.setPixelSize(11);
    QApplication::setFont(font);
}

void SetUpWindow(QWidget* window, const QString& title, int clientWidth, int clientHeight)
{
    window->setWindowTitle(title);
    window->setFixedSize(clientWidth, clientHeight);
    // CustomizeWindowHint turns off Qt's default title bar hints, so the buttons wanted have to be
    // named. Setting the flags hides a window already shown, so this belongs before show().
    window->setWindowFlags(
        (window->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) &
        ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);
}

QWidget* SetUpGrowingMainWindow(QMainWindow* window, int clientWidth, int clientHeight)
{
    auto* client = new QWidget(window);
    // Only a minimum: the central widget takes whatever room the window gets beyond it.
    client->setMinimumSize(clientWidth, clientHeight);
    window->setCentralWidget(client);
    window->setWindowFlags((window->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) &
                           ~Qt::WindowMaximizeButtonHint);
    return client;
}

QWidget* SetUpMainWindow(QMainWindow* window, int clientWidth, int clientHeight)
{
    QWidget* client = SetUpGrowingMainWindow(window, clientWidth, clientHeight);
    client->setFixedSize(clientWidth, clientHeight);
    // The layout's size hint is the fixed client plus the menu bar, and the window is held to that
    // hint. The menu bar thus adds to the window's height instead of taking it from the client
    // area.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return client;
}

namespace {

// Moves and stretches the anchored children of one parent as it changes its size, from
// where they were placed at the size it had then.
class Anchors : public QObject {
public:
    // The parent owns this object, and its size now is what later growth is measured from.
    // Controls therefore have to be placed and anchored while the parent still has this size.
    explicit Anchors(QWidget* parent) : QObject(parent), placedIn_(parent->size()) { parent->installEventFilter(this); }

    void Add(QWidget* control, Qt::Edges edges) { anchored_.push_back({control, control->geometry(), edges}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The widget already has its new size when this event arrives. The event is only watched:
        // the base class returns false, so the parent still handles it itself.
        if (event->type() == QEvent::Resize)
            Follow(static_cast<QWidget*>(watched)->size());
        return QObject::eventFilter(watched, event);
    }

private:
    struct Anchored {
        // Becomes null when the control is deleted, so Follow can skip it.
        QPointer<QWidget> Control;
        // The geometry at the time of anchoring, never updated: each resize is worked out from it
        // afresh, so a run of resizes cannot add up errors.
        QRect Placed;
        Qt::Edges Edges;
    };

    // Along one side: a control held at both edges grows by what the parent grew,
    // one held at the far edge only moves by it.
    static std::pair<int, int> Along(int start, int length, int grown, bool nearEdge, bool farEdge)
    {
        // With start 10, length 100 and a parent grown by 50: both edges give 10 and 150, the far
        // edge alone 60 and 100, the near edge alone or neither 10 and 100.
        if (!farEdge)
            return {start, length};
        return nearEdge ? std::pair{start, length + grown} : std::pair{start + grown, length};
    }

    void Follow(QSize size)
    {
        // Negative when the parent is now smaller than it was, which moves or shrinks the controls
        // the other way.
        const int grownX = size.width() - placedIn_.width();
        const int grownY = size.height() - placedIn_.height();
        for (const Anchored& a : anchored_) {
            if (!a.Control)
                continue;
            const auto [x, width] =
                Along(a.Placed.x(), a.Placed.width(), grownX, a.Edges & Qt::LeftEdge, a.Edges & Qt::RightEdge);
            const auto [y, height] =
                Along(a.Placed.y(), a.Placed.height(), grownY, a.Edges & Qt::TopEdge, a.Edges & Qt::BottomEdge);
            a.Control->setGeometry(x, y, width, height);
        }
    }

    QSize placedIn_;
    std::vector<Anchored> anchored_;
};

}  // namespace

void Anchor(QWidget* control, Qt::Edges edges)
{
    // The control must already have its parent and its final place, since Add records its geometry
    // as it is now.
    QWidget* parent = control->parentWidget();
    Anchors* anchors = nullptr;
    // One filter serves all controls of a parent, so an earlier one is looked for first. Anchors
    // has no Q_OBJECT, so dynamic_cast has to tell it from the other children.
    for (QObject* child : parent->children())
        if (auto* found = dynamic_cast<Anchors*>(child))
            anchors = found;
    if (!anchors)
        anchors = new Anchors(parent);
    anchors->Add(control, edges);
}

void Place(QWidget* widget, int x, int y, int width, int height) { widget->setGeometry(x, y, width, height); }

namespace {

// The size a one-line label's text takes, which is what the label would size itself to;
// measured once, where asking the label measures the text three times over.
QSize TextSize(const QLabel* label) { return label->fontMetrics().size(0, label->text()); }

}  // namespace

QLabel* Label(QWidget* parent, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(QRect(QPoint(x, y), TextSize(label)));
    return label;
}

QLabel* RightAlignedLabel(QWidget* parent, const QString& text, int right, int y, int width)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // With `right` 200 and `width` 80 the label starts at 120 and ends just before 200. The box
    // stays put when the text changes, so `width` must have room for the longest text.
    Place(label, right - width, y, width, TextSize(label).height());
    return label;
}

QFrame* FramePanel(QWidget* parent, Border border, int x, int y, int width, int height)
{
    QFrame* frame = nullptr;
    if (border == Border::Sunken) {
        frame = new SunkenFrame(QFrame::Panel, parent);
    } else {
        frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
    }
    Place(frame, x, y, width, height);
    return frame;
}

QFrame* TopRule(QWidget* parent, int width)
{
    auto* rule = new SunkenFrame(QFrame::HLine, parent);
    Place(rule, 0, 0, width, 2);
    return rule;
}

Picture* PictureIn(QFrame* frame, int width, int height)
{
    auto* picture = new Picture(width, height, frame);
    picture->move(frame->contentsRect().topLeft());
    return picture;
}

QAction* MenuItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

QAction* CheckItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* item = MenuItem(menu, name, caption);
    item->setCheckable(true);
    return item;
}

QMenu* Submenu(QWidget* parent, const char* name, const QString& caption)
{
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    return menu;
}

void CenterOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame includes the title bar and borders, and move() places the frame's corner, so
        // the whole window is centred and not just its client area.
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

Beside PlacedBeside(QRect window, QRect anchor, const QRect& room)
{
    // Moves `start` back so that the length ends at `high` at the latest, but never before `low`:
    // start 900, length 300 in 0 to 1079 gives 1079 - 300 + 1 = 780. QRect's right and bottom are
    // the last pixels inside, hence the + 1.
    const auto within = [](int start, int length, int low, int high) {
        return std::max(low, std::min(start, high - length + 1));
    };
    if (window.width() + anchor.width() <= room.width() &&
        std::max(window.height(), anchor.height()) <= room.height()) {
        // In a room 0 to 1919, an anchor 600 wide at 1000 ends at 1599 and leaves 320 pixels, too
        // few for a window 500 wide. The anchor then moves to end at 1419 and the window takes
        // 1420 to 1919. The anchor cannot leave the room on the left, as the widths were found to
        // fit together.
        if (window.width() > room.right() - anchor.right())
            anchor.moveRight(room.right() - window.width());
        window.moveTopLeft({anchor.right() + 1, within(anchor.top(), window.height(), room.top(), room.bottom())});
        return {window, anchor, true};
    }
    if (window.height() + anchor.height() <= room.height() &&
        std::max(window.width(), anchor.width()) <= room.width()) {
        // The same steps turned downwards, reached only when the two do not fit side by side.
        if (window.height() > room.bottom() - anchor.bottom())
            anchor.moveBottom(room.bottom() - window.height());
        window.moveTopLeft({within(anchor.left(), window.width(), room.left(), room.right()), anchor.bottom() + 1});
        return {window, anchor, true};
    }
    // Both rectangles come back unmoved, so a caller has to look at Fits before using them.
    return {window, anchor, false};
}

void PlaceBeside(QWidget* window, QWidget* anchor)
{
    const QScreen* screen = anchor->screen();
    // An anchor without a screen gives a Beside whose Fits is false, which leads to the centring
    // below.
    const Beside placed =
        screen ? PlacedBeside(window->frameGeometry(), anchor->frameGeometry(), screen->availableGeometry()) : Beside{};
    if (!placed.Fits) {
        CenterOnScreen(window);
        return;
    }
    anchor->move(placed.Anchor.topLeft());
    window->move(placed.Window.topLeft());
}

// The window is moved but not resized: the remembered width and height serve only to check that
// the frame would be in full view.
bool PlaceAsRemembered(QWidget* window, const QStringList& place)
{
    if (place.size() != 4)
        return false;
    std::array<int, 4> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        bool read = false;
        numbers[i] = place[qsizetype(i)].toInt(&read);
        if (!read)
            return false;
    }
    const QRect frame(numbers[0], numbers[1], numbers[2], numbers[3]);
    // The frame must lie whole within one screen's available area, which leaves out task bars; one
    // that straddles two screens, or lay on a screen since unplugged, is refused and the window
    // stays where it is.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(frame)) {
            window->move(frame.topLeft());
            return true;
        }
    return false;
}

QStringList RememberedPlace(const QWidget* window)
{
    // The order x, y, width, height is the one PlaceAsRemembered reads back.
    const QRect frame = window->frameGeometry();
    return {QString::number(frame.x()), QString::number(frame.y()), QString::number(frame.width()),
            QString::number(frame.height())};
}

QString AboutText(const QString& title, const QString& summary)
{
    return title + "\r\n\r\n" + summary + "\r\n\r\nCoded by: the Mosaikon developers\r\n\r\n" +
        "Free software under the MIT licence.";
}

}  // namespace formstyle
