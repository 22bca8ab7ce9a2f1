/*
 * Builds a project and its main window for a test, and gives the tests free functions that read
 * and drive them. The fixture publishes both objects through two file-level pointers, so the
 * helpers that touch the project or a window need a live FormsFixture. Character sets go in
 * through the set document's Restore, while clicks and drags on the designer's picture first wait
 * for it to report the hovered cell.
 */
#include "Forms.h"

#include "document/MapDocument.h"
#include "document/TileSheetDocument.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The fixture of the running test; a test program runs one test at a time.
ProjectDocument* currentEditor = nullptr;
TMainForm* currentMain = nullptr;

}  // namespace

FormsFixture::FormsFixture() : dialogs(ScriptedDialogs::Install())
{
    // Settings and recovery files of this test program only.
    static const QTemporaryDir home;
    // Set before the project and window exist, so whatever they look up while being built already
    // finds the temporary home. The directory is static: fixtures of one program share it.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.path() + "/state"));
    project_ = std::make_unique<ProjectDocument>();
    main_ = std::make_unique<TMainForm>(*project_);
    currentEditor = project_.get();
    currentMain = main_.get();
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    // Activation comes late on some platforms and would take it from a window the test opens.
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
}

FormsFixture::~FormsFixture()
{
    // The window was built on a reference to the project, so it goes first; the pointers are
    // cleared only once both are gone.
    main_.reset();
    project_.reset();
    currentEditor = nullptr;
    currentMain = nullptr;
}

ProjectDocument& TheProject() { return *currentEditor; }

// The reference cast throws std::bad_cast when the current grid is of another kind.
ScreenDocument& CurrentScreen() { return dynamic_cast<ScreenDocument&>(TheProject().Screen()); }

bool IsMap(const GridDocument& grid) { return dynamic_cast<const MapDocument*>(&grid) != nullptr; }

bool IsTileSheet(const GridDocument& grid) { return dynamic_cast<const TileSheetDocument*>(&grid) != nullptr; }

TMainForm* MainForm() { return currentMain; }

TDesignerForm* DesignerForm() { return &currentMain->Designer(); }

PlacingState& ThePlacing() { return DesignerForm()->Placing(); }

ViewState& TheView() { return currentMain->View(); }

const QObject* OwningWindow(const QObject* object)
{
    // A menu is a window of its own, a popup; its actions belong to the window above it.
    for (const QObject* o = object; o; o = o->parent())
        if (const auto* widget = qobject_cast<const QWidget*>(o);
            widget && widget->isWindow() && widget->windowType() != Qt::Popup)
            return widget;
    return nullptr;
}

QAction* ActionOf(const QObject* window, const char* name) { return Find<QAction>(window, name); }

QByteArray SetBytes()
{
    const charset::Bytes& bytes = TheProject().Set().Bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Keeps the set's name, path and saved or unsaved state, so only the glyphs differ afterwards.
void LoadIntoEditor(const charset::Bytes& bytes)
{
    SetDocument& set = TheProject().Set();
    set.Restore(bytes, set.Name(), set.Path(), !set.IsModified());
}

void LoadIntoEditor(const QByteArray& bytes)
{
    charset::Bytes set = TheProject().Set().Bytes();
    // A shorter array replaces only the first characters: 8 bytes change character 0 and leave the
    // rest. It must not be longer than the set, as the copy checks no bound.
    std::copy(bytes.begin(), bytes.end(), set.begin());
    LoadIntoEditor(set);
}

void TakeDocument(const QString& name, const QString& path, bool saved)
{
    TheProject().Set().Restore(TheProject().Set().Bytes(), name, path, saved);
}

// Leaves the change in place with nothing to undo. Clearing the history also marks it clean, so
// the saved state is read beforehand and an unsaved screen is marked unsaved again.
void SetUpScreen(const std::function<void(screen::ScreenData&)>& change)
{
    ScreenDocument& screen = CurrentScreen();
    const bool saved = !screen.IsModified();
    screen::ScreenData data = screen.Data();
    change(data);
    screen.Change("Set up", data);
    screen.History().clear();
    if (!saved)
        screen.History().resetClean();
}

void MarkScreenUnsaved() { TheProject().Screen().History().resetClean(); }

QStringList EditorState()
{
    const ProjectDocument& project = TheProject();
    const charset::Rows rows = TheView().SelectedRows();
    return {project.Set().Name(),
            project.Set().Path(),
            project.Set().IsModified() ? "unsaved" : "saved",
            MainForm()->windowTitle(),
            QString::number(TheView().Selected()),
            Find<QLabel>(MainForm(), "EditedLabel")->text(),
            QByteArray(reinterpret_cast<const char*>(rows.data()), 8).toHex()};
}

void OpenDesigner()
{
    DesignerForm()->show();
    DesignerForm()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), DesignerForm());
}

void ShowDesigner()
{
    OpenDesigner();
    MainForm()->move(DesignerForm()->frameGeometry().bottomRight() + QPoint(10, 10));
    QTRY_VERIFY(!MainForm()->frameGeometry().intersects(DesignerForm()->frameGeometry()));
}

void FillSetWithPattern()
{
    charset::Bytes set{};
    // 37 is odd, so 256 successive bytes take 256 different values; then the pattern repeats, and
    // character 32 equals character 0.
    for (std::size_t i = 0; i < set.size(); ++i)
        set[i] = static_cast<std::uint8_t>(i * 37 + 11);
    LoadIntoEditor(set);
}

void FillVariedSet()
{
    charset::Bytes set{};
    // The second term shifts each block of 256 bytes by one: character 0 starts 0, 7, 14 and
    // character 32 starts 1, 8, 15.
    for (std::size_t i = 0; i < set.size(); ++i)
        set[i] = std::uint8_t(i * 7 + i / 256);
    LoadIntoEditor(set);
}

void ReplaceSetQuestionRows()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("opened");
    QTest::newRow("saved work: opens at once") << true << false << true;
    QTest::newRow("unsaved work, Yes: opens") << false << true << true;
    QTest::newRow("unsaved work, No: keeps the set") << false << false << false;
}

// The sheet has 16 characters a row, 16 pixels each: character 65 is clicked at 19, 67.
void PickOnSheet(int character, Qt::MouseButton button)
{
    QTest::mouseClick(Find(MainForm(), "ChrsetImage"), button, {},
                      {(character % 16) * 16 + 3, (character / 16) * 16 + 3});
}

QPoint CellMiddle(int column, int row) { return {16 * column + 8, 16 * row + 8}; }

// Qt drops a move to where the pointer already is, and an earlier test may have left it
// there, so the pointer arrives in two steps within the cell.
void MoveIntoCell(int column, int row)
{
    QWidget* picture = Find(DesignerForm(), "ScreenImage");
    const QPoint middle = CellMiddle(column, row);
    QTest::mouseMove(picture, middle + QPoint(1, 1));
    QTest::mouseMove(picture, middle);
    // On a map the tools' cell is the tile holding the cell.
    const screen::Cell tool = TheProject().Screen().ToolGeometry().TileOf({column, row});
    // Moves are handled through events, so callers press a button only after the designer has
    // caught up.
    QTRY_VERIFY(DesignerForm()->HoveredCell() == tool);
}

void ClickCell(int column, int row, Qt::MouseButton button)
{
    MoveIntoCell(column, row);
    QTest::mouseClick(Find(DesignerForm(), "ScreenImage"), button, {}, CellMiddle(column, row));
}

// The points hold cells, column in x and row in y, not pixels.
void DragCells(QPoint from, QPoint to, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    QWidget* picture = Find(DesignerForm(), "ScreenImage");
    MoveIntoCell(from.x(), from.y());
    QTest::mousePress(picture, button, keys, CellMiddle(from.x(), from.y()));
    MoveIntoCell(to.x(), to.y());
    QTest::mouseRelease(picture, button, keys, CellMiddle(to.x(), to.y()));
}
