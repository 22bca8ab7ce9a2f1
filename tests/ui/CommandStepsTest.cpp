// Every command of both windows that changes a document is one step of that document's
// history, named in Edit > Undo as the window gives it: undo brings back both documents
// and what the window shows as they were, redo as the command left them.
#include "Forms.h"
#include "TestFiles.h"
#include "core/charset/StarterFont.h"
#include "core/formats/ScreenFile.h"
#include "core/machine/Palette.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <map>
#include <utility>

namespace {

using screen::DisplayMode;

std::size_t Cell(int column, int row) { return std::size_t(screen::ScreenData{}.Index(column, row)); }

const screen::ScreenData& Screen() { return CurrentScreen().Data(); }

QAction* MainAction(const char* name) { return ActionOf(MainForm(), name); }
QAction* DesignerAction(const char* name) { return ActionOf(DesignerForm(), name); }

enum class Window { Main, Designer };

QWidget* WindowOf(Window in) { return in == Window::Main ? static_cast<QWidget*>(MainForm()) : DesignerForm(); }

// What the commands read: the dialogs' answers and the files they open.
struct Bench {
    ScriptedDialogs& Dialogs;
    const QTemporaryDir& Files;

    QString File(const char* name) const { return Files.filePath(name); }
};

using Gesture = void (*)(Bench&);

// A command and how a user gives it: its menu item, or a gesture. `Prepare` readies what
// it needs before the state it starts from is taken.
struct Command {
    const char* Title;
    Window In;
    // The step's name as Edit > Undo shows it.
    const char* Step;
    // The set and the screen, "s" saved or "m" unsaved: after the command, after its
    // undo and after its redo.
    std::array<const char*, 3> Saved;
    // The menu item that gives it where no gesture is named.
    const char* Item;
    Gesture Give = nullptr;
    Gesture Prepare = nullptr;
};

constexpr std::array<const char*, 3> SetStep{"ms", "ss", "ms"};
constexpr std::array<const char*, 3> ScreenStep{"sm", "ss", "sm"};

// --- The main window's gestures.

QPoint ZoomedPoint(int column, int row) { return {16 * column + 5, 16 * row + 5}; }

void TriggerConfirmed(Bench& bench, const char* item)
{
    bench.Dialogs.confirmAnswers.push_back(true);
    MainAction(item)->trigger();
}

void MulticolourView(Bench&) { MainAction("MulticolourAction")->trigger(); }

// --- The designer's gestures.

// The colour a Mode menu item's icon shows.
QRgb IconColour(const char* item) { return DesignerAction(item)->icon().pixmap(16, 16).toImage().pixel(8, 8); }

void SelectCells(QPoint from, QPoint to)
{
    DesignerAction("SelectToolAction")->trigger();
    DragCells(from, to);
}

const char* const ModeItems[] = {"StandardModeAction", "ReverseModeAction", "MulticolourModeAction",
                                 "ExtendedBackgroundModeAction"};

void InMode(DisplayMode mode)
{
    SetUpScreen([mode](screen::ScreenData& s) { s.Display.Mode = mode; });
}

// Chooses a mode in the Mode menu, which then marks it as chosen.
void ChooseMode(DisplayMode mode)
{
    QAction* item = DesignerAction(ModeItems[int(mode)]);
    item->trigger();
    QVERIFY(Screen().Display.Mode == mode);
    QVERIFY(item->isChecked());
}

// Picks palette colour 33 for a colour of the Mode menu: the picker opens on the colour
// it has, and the item's icon shows the one picked.
void PickModeColour(Bench& bench, const char* item, std::uint8_t screen::DisplaySettings::*colour)
{
    const int had = Screen().Display.*colour;
    bench.Dialogs.paletteAnswers = {33};
    DesignerAction(item)->trigger();
    QCOMPARE(bench.Dialogs.paletteDialogStarts, QList<int>{had});
    QCOMPARE(int(Screen().Display.*colour), 33);
    const TColor picked = palette::PaletteColor(33);
    QCOMPARE(QColor(IconColour(item)), QColor(RedOf(picked), GreenOf(picked), BlueOf(picked)));
}

void ShapeDrag(const char* tool, Qt::KeyboardModifiers keys)
{
    DesignerAction(tool)->trigger();
    DragCells({2, 2}, {12, 7}, Qt::LeftButton, keys);
}

void ClearSelected(Qt::Key key, Qt::KeyboardModifiers keys)
{
    SelectCells({2, 2}, {5, 4});
    QTest::keyClick(DesignerForm(), key, keys);
}

void Key(Qt::Key key, Qt::KeyboardModifiers keys = {}) { QTest::keyClick(DesignerForm(), key, keys); }

const Command Commands[] = {
    {"main: a click", Window::Main, "Draw", SetStep, nullptr,
     [](Bench&) { QTest::mouseClick(Find(MainForm(), "ZoomedImage"), Qt::LeftButton, {}, ZoomedPoint(3, 3)); }},
    {"main: a stroke", Window::Main, "Draw", SetStep, nullptr,
     [](Bench&) {
         QWidget* view = Find(MainForm(), "ZoomedImage");
         QTest::mousePress(view, Qt::RightButton, {}, ZoomedPoint(0, 0));
         QTest::mouseMove(view, ZoomedPoint(7, 7));
         QTest::mouseRelease(view, Qt::RightButton, {}, ZoomedPoint(7, 7));
     }},
    {"main: Inverse image", Window::Main, "Inverse image", SetStep, "InverseAction"},
    {"main: Flip X", Window::Main, "Flip X", SetStep, "FlipXAction"},
    {"main: Flip Y", Window::Main, "Flip Y", SetStep, "FlipYAction"},
    {"main: Shift up", Window::Main, "Shift up", SetStep, "ShiftUpAction"},
    {"main: Shift down", Window::Main, "Shift down", SetStep, "ShiftDownAction"},
    {"main: Shift left", Window::Main, "Shift left", SetStep, "ShiftLeftAction"},
    {"main: Shift right", Window::Main, "Shift right", SetStep, "ShiftRightAction"},
    {"main: Rotate left", Window::Main, "Rotate left", SetStep, "RotateLeftAction"},
    {"main: Rotate right", Window::Main, "Rotate right", SetStep, "RotateRightAction"},
    {"main: Clear", Window::Main, "Clear", SetStep, nullptr,
     [](Bench&) { QTest::mouseClick(Find(MainForm(), "ClearSpeedButton"), Qt::LeftButton); }},
    {"main: New", Window::Main, "New", SetStep, nullptr, [](Bench& bench) { TriggerConfirmed(bench, "NewAction"); }},
    {"main: New with starter font", Window::Main, "New with starter font", SetStep, nullptr,
     [](Bench& bench) {
         TriggerConfirmed(bench, "NewWithStarterFontAction");
         QVERIFY(TheProject().Set().Bytes() == StarterFont());
     }},
    {"main: Paste", Window::Main, "Paste", SetStep, nullptr,
     [](Bench&) {
         QGuiApplication::clipboard()->setText("$3c,$66,$6e,$6e,$60,$62,$3c,$00");
         QTest::keySequence(MainForm(), QKeySequence("Ctrl+V"));
     }},
    {"main: Import image", Window::Main, "Import image", SetStep, nullptr,
     [](Bench& bench) {
         bench.Dialogs.fileAnswers = {bench.File("dark.png")};
         MainAction("ImportImageAction")->trigger();
         QCOMPARE(bench.Dialogs.errors, QStringList());
     }},
    {"main, multicolour view: a pair painted", Window::Main, "Draw", SetStep, nullptr,
     [](Bench&) { QTest::mouseClick(Find(MainForm(), "ZoomedImage"), Qt::LeftButton, {}, ZoomedPoint(0, 0)); },
     MulticolourView},
    {"main, multicolour view: Flip X", Window::Main, "Flip X", SetStep, "FlipXAction", nullptr, MulticolourView},
    {"main, multicolour view: Shift left", Window::Main, "Shift left", SetStep, "ShiftLeftAction", nullptr,
     MulticolourView},
    {"main, multicolour view: Shift right", Window::Main, "Shift right", SetStep, "ShiftRightAction", nullptr,
     MulticolourView},

    {"designer: a click", Window::Designer, "Place", ScreenStep, nullptr, [](Bench&) { ClickCell(3, 2); }},
    {"designer: F1", Window::Designer, "Place", ScreenStep, nullptr,
     [](Bench&) {
         MoveIntoCell(3, 2);
         Key(Qt::Key_F1);
     }},
    {"designer: another key", Window::Designer, "Recolour", ScreenStep, nullptr,
     [](Bench&) {
         MoveIntoCell(3, 2);
         Key(Qt::Key_Q);
     }},
    {"designer: a stroke", Window::Designer, "Place", ScreenStep, nullptr,
     [](Bench&) {
         DragCells({1, 2}, {9, 2}, Qt::RightButton);
     }},
    {"designer: Clear screen [32]", Window::Designer, "Clear screen", ScreenStep, nullptr,
     [](Bench& bench) {
         bench.Dialogs.confirmAnswers = {true};
         QTest::mouseClick(Find(DesignerForm(), "ClearWithSpacesButton"), Qt::LeftButton);
     }},
    {"designer: Clear screen [0]", Window::Designer, "Clear screen", ScreenStep, nullptr,
     [](Bench& bench) {
         bench.Dialogs.confirmAnswers = {true};
         QTest::mouseClick(Find(DesignerForm(), "ClearWithZerosButton"), Qt::LeftButton);
     }},
    // Opening makes the screen the file's, saved; its undo leaves it unsaved.
    {"designer: Open",
     Window::Designer,
     "Open",
     {"ss", "sm", "ss"},
     nullptr,
     [](Bench& bench) {
         bench.Dialogs.fileAnswers = {bench.File("other.scr")};
         DesignerAction("OpenAction")->trigger();
     }},
    {"designer: Import prg", Window::Designer, "Import prg", ScreenStep, nullptr,
     [](Bench& bench) {
         bench.Dialogs.fileAnswers = {bench.File("screen.prg")};
         DesignerAction("ImportPrgAction")->trigger();
         QCOMPARE(bench.Dialogs.errors, QStringList());
     }},
    // The step takes back the set's characters too, so its undo leaves the set saved again.
    {"designer: Import image",
     Window::Designer,
     "Import image",
     {"mm", "ss", "mm"},
     nullptr,
     [](Bench& bench) {
         const charset::Bytes set = TheProject().Set().Bytes();
         const screen::Codes codes = Screen().ScreenCodes;
         bench.Dialogs.fileAnswers = {bench.File("screen.png")};
         bench.Dialogs.pictureImportAnswers = {reduction::Settings{}};
         DesignerAction("ImportImageAction")->trigger();
         QCOMPARE(bench.Dialogs.errors, QStringList());
         QVERIFY(TheProject().Set().Bytes() != set);
         QVERIFY(Screen().ScreenCodes != codes);
     }},
    // As Import image, the step holds the set's characters, and those of every other screen.
    {"designer: Optimise characters",
     Window::Designer,
     "Optimise characters",
     {"mm", "ss", "mm"},
     nullptr,
     [](Bench& bench) {
         const charset::Bytes set = TheProject().Set().Bytes();
         bench.Dialogs.optimiseAnswers = {optimise::Request{}};
         DesignerAction("OptimiseCharactersAction")->trigger();
         QCOMPARE(bench.Dialogs.informations.size(), 1);
         QVERIFY(TheProject().Set().Bytes() != set);
     }},
    {"designer: the background colour", Window::Designer, "Background color", ScreenStep, nullptr,
     [](Bench& bench) {
         bench.Dialogs.paletteAnswers = {50};
         QTest::mouseClick(Find(DesignerForm(), "BackColorPanel"), Qt::LeftButton);
     }},
    {"designer: Mode > Standard", Window::Designer, "Standard", ScreenStep, nullptr,
     [](Bench&) { ChooseMode(DisplayMode::Standard); }, [](Bench&) { InMode(DisplayMode::Reverse); }},
    {"designer: Mode > Reverse", Window::Designer, "Reverse (128 characters)", ScreenStep, nullptr,
     [](Bench&) { ChooseMode(DisplayMode::Reverse); }},
    {"designer: Mode > Multicolour", Window::Designer, "Multicolour", ScreenStep, nullptr,
     [](Bench&) { ChooseMode(DisplayMode::Multicolour); }},
    {"designer: Mode > Extended background", Window::Designer, "Extended background", ScreenStep, nullptr,
     [](Bench&) { ChooseMode(DisplayMode::ExtendedBackground); }},
    {"designer: Mode > Multicolour 1", Window::Designer, "Multicolour 1", ScreenStep, nullptr,
     [](Bench& bench) { PickModeColour(bench, "Multicolour1Action", &screen::DisplaySettings::Multicolour1); },
     [](Bench&) { InMode(DisplayMode::Multicolour); }},
    {"designer: Mode > Multicolour 2", Window::Designer, "Multicolour 2", ScreenStep, nullptr,
     [](Bench& bench) { PickModeColour(bench, "Multicolour2Action", &screen::DisplaySettings::Multicolour2); },
     [](Bench&) { InMode(DisplayMode::Multicolour); }},
    {"designer: Mode > Background 3", Window::Designer, "Background 3", ScreenStep, nullptr,
     [](Bench& bench) { PickModeColour(bench, "Background3Action", &screen::DisplaySettings::Background3); },
     [](Bench&) { InMode(DisplayMode::ExtendedBackground); }},
    {"designer: Mode > Border", Window::Designer, "Border", ScreenStep, nullptr,
     [](Bench& bench) { PickModeColour(bench, "BorderAction", &screen::DisplaySettings::Border); }},
    {"designer: Fill", Window::Designer, "Fill", ScreenStep, nullptr,
     [](Bench&) {
         DesignerAction("FillToolAction")->trigger();
         ClickCell(3, 1);
     }},
    {"designer: Replace", Window::Designer, "Replace", ScreenStep, nullptr,
     [](Bench&) {
         DesignerAction("ReplaceToolAction")->trigger();
         ClickCell(3, 1);
     }},
    {"designer: Line", Window::Designer, "Line", ScreenStep, nullptr,
     [](Bench&) { ShapeDrag("LineToolAction", Qt::NoModifier); }},
    {"designer: Box", Window::Designer, "Box", ScreenStep, nullptr,
     [](Bench&) { ShapeDrag("BoxToolAction", Qt::NoModifier); }},
    {"designer: filled box", Window::Designer, "Box", ScreenStep, nullptr,
     [](Bench&) { ShapeDrag("BoxToolAction", Qt::ShiftModifier); }},
    {"designer: Ellipse", Window::Designer, "Ellipse", ScreenStep, nullptr,
     [](Bench&) { ShapeDrag("EllipseToolAction", Qt::NoModifier); }},
    {"designer: filled ellipse", Window::Designer, "Ellipse", ScreenStep, nullptr,
     [](Bench&) { ShapeDrag("EllipseToolAction", Qt::ShiftModifier); }},
    {"designer: Frame", Window::Designer, "Frame", ScreenStep, nullptr,
     [](Bench&) {
         DesignerAction("FrameToolAction")->trigger();
         DragCells({10, 10}, {16, 14});
     },
     [](Bench&) {
         SelectCells({0, 4}, {2, 6});
         Key(Qt::Key_C, Qt::ControlModifier);
     }},
    {"designer: a typed run", Window::Designer, "Type", ScreenStep, nullptr,
     [](Bench&) {
         DesignerAction("TextToolAction")->trigger();
         ClickCell(38, 2);
         QTest::keyClicks(DesignerForm(), "Hi there");
         Key(Qt::Key_Backspace);
         Key(Qt::Key_Return);
         Key(Qt::Key_F2);
     }},
    {"designer: text pasted in the Text tool", Window::Designer, "Type", ScreenStep, nullptr,
     [](Bench&) {
         DesignerAction("TextToolAction")->trigger();
         ClickCell(4, 6);
         QGuiApplication::clipboard()->setText("Go!\nab");
         Key(Qt::Key_V, Qt::ControlModifier);
     }},
    {"designer: Delete", Window::Designer, "Delete", ScreenStep, nullptr,
     [](Bench&) { ClearSelected(Qt::Key_Delete, Qt::NoModifier); }},
    {"designer: Cut", Window::Designer, "Cut", ScreenStep, nullptr,
     [](Bench&) { ClearSelected(Qt::Key_X, Qt::ControlModifier); }},
    {"designer: Stamp", Window::Designer, "Stamp", ScreenStep, nullptr,
     [](Bench&) {
         SelectCells({2, 2}, {5, 4});
         Key(Qt::Key_C, Qt::ControlModifier);
         Key(Qt::Key_V, Qt::ControlModifier);
         ClickCell(27, 10);
     }},
};

// The screen every command starts from, in either window: blocks of 5 x 5 cells of one
// of three characters in one of three colours, none of them flashing and two of them
// multicolour cells in Multicolour mode; Fill takes one block, Replace every block like
// it.
void StartScreen()
{
    SetUpScreen([](screen::ScreenData& s) {
        for (int row = 0; row < screen::RowCount; ++row)
            for (int column = 0; column < screen::ColumnCount; ++column) {
                const int block = (column / 5 + row / 5) % 3;
                s.ScreenCodes[Cell(column, row)] = std::uint8_t(100 + block);
                s.ColorCodes[Cell(column, row)] = std::uint8_t(0x14 + 4 * block);
            }
    });
    ThePlacing().SetLeftChar(1);
    ThePlacing().SetRightChar(2);
    ThePlacing().SetCharColor(50);
}

// Both documents as a user can tell them apart.
struct Documents {
    charset::Bytes Set;
    screen::ScreenData Screen;
    TColor ShownBackground;

    bool operator==(const Documents&) const = default;
};

Documents Now()
{
    const ProjectDocument& project = TheProject();
    return {project.Set().Bytes(), CurrentScreen().Data(), project.Screen().ShownBackground()};
}

QUndoStack& HistoryOf(Window in)
{
    return in == Window::Main ? TheProject().Set().History() : TheProject().Screen().History();
}

// The set's and the screen's letters, and the window's title marked for its document.
void CompareSaved(Window in, const QString& expected)
{
    const ProjectDocument& project = TheProject();
    QCOMPARE(QString(project.Set().IsModified() ? "m" : "s") + (project.Screen().IsModified() ? "m" : "s"), expected);
    const bool unsaved = in == Window::Main ? project.Set().IsModified() : project.Screen().IsModified();
    QCOMPARE(WindowOf(in)->windowTitle().endsWith(" *"), unsaved);
}

// What a window shows of the documents: its pictures by name, and the rest in words.
struct View {
    std::map<QString, QImage> Pictures;
    QStringList Words;
};

View ViewOf(Window in)
{
    View view;
    const auto take = [&](const char* name) {
        view.Pictures[name] = std::as_const(*Find<Picture>(WindowOf(in), name)).canvas().image().copy();
    };
    if (in == Window::Main) {
        for (const char* name : {"ZoomedImage", "ChrsetImage"})
            take(name);
        view.Words << Find<QLabel>(MainForm(), "EditedLabel")->text() << QString::number(TheView().Selected());
        return view;
    }
    for (const char* name : {"ScreenImage", "CurrentCharImage", "LeftCharImage", "RightCharImage", "KeySetImage"})
        take(name);
    for (const char* panel : {"BackColorPanel", "ChrColorPanel"})
        view.Words << QString::number(Find<ColorPanel>(DesignerForm(), panel)->Color(), 16);
    for (const char* mode : ModeItems)
        if (DesignerAction(mode)->isChecked())
            view.Words << mode;
    for (const char* colour : {"Multicolour1Action", "Multicolour2Action", "Background3Action", "BorderAction"})
        view.Words << QString::number(IconColour(colour), 16);
    return view;
}

void CompareViews(const View& shown, const View& expected)
{
    QCOMPARE(shown.Words, expected.Words);
    for (const auto& [name, picture] : expected.Pictures)
        QVERIFY2(shown.Pictures.at(name) == picture, qPrintable(name + " differs"));
}

// The pointer's outline drawn afresh on a cell that no command changes, away from the
// cells the gesture ended on, which moving away would draw again from the screen.
void ParkPointer()
{
    MoveIntoCell(38, 24);
    MoveIntoCell(39, 24);
}

// The designer with no tool's marks, and the pointer parked.
void RestDesigner()
{
    DesignerAction("DrawToolAction")->trigger();
    ParkPointer();
}

// The designer shows what it draws afresh from the documents, as it does each time it
// opens.
void CompareWithDesignerDrawnAfresh()
{
    RestDesigner();
    const View shown = ViewOf(Window::Designer);
    DesignerForm()->hide();
    DesignerForm()->show();
    QVERIFY(QTest::qWaitForWindowExposed(DesignerForm()));
    RestDesigner();
    CompareViews(shown, ViewOf(Window::Designer));
}

// The colour a pixel of the selected character shows in the main window, or the pair it
// is part of in the multicolour view.
TColor ShownColour(int column, int row)
{
    const ViewState& view = TheView();
    const std::uint8_t bits = view.SelectedRows()[std::size_t(row)];
    if (view.MulticolourView()) {
        const TColor pairs[] = {view.Background(), view.Multicolour1(), view.Multicolour2(), view.Ink()};
        return pairs[(bits >> (6 - 2 * (column / 2))) & 3];
    }
    return (bits & (0x80 >> column)) != 0 ? view.Ink() : view.Background();
}

// The zoomed view and the sheet draw the selected character from its bytes.
void CompareSelectedCharacterWithItsBytes()
{
    const int selected = TheView().Selected();
    const Canvas& zoomed = std::as_const(*Find<Picture>(MainForm(), "ZoomedImage")).canvas();
    const Canvas& sheet = std::as_const(*Find<Picture>(MainForm(), "ChrsetImage")).canvas();
    for (int row = 0; row < charset::RowsPerChar; ++row)
        for (int column = 0; column < 8; ++column) {
            QCOMPARE(zoomed.Pixel(16 * column + 8, 16 * row + 8), ShownColour(column, row));
            QCOMPARE(sheet.Pixel(16 * (selected % 16) + 2 * column, 16 * (selected / 16) + 2 * row),
                     ShownColour(column, row));
        }
}

// Before an undo or a redo: another character picked in the main window, so that the
// step has to select the one it changes; in the designer the pointer parked and the tool
// left as the command left it.
void LookAway(Window in)
{
    if (in == Window::Main)
        PickOnSheet(3);
    else
        ParkPointer();
}

// After an undo or a redo the window shows what it showed, or would show, of the
// documents as they are now: the main window draws the selected character from its
// bytes.
void CompareShown(Window in, const View& expected)
{
    if (in == Window::Main)
        CompareSelectedCharacterWithItsBytes();
    else
        RestDesigner();
    CompareViews(ViewOf(in), expected);
}

QByteArray BytesOf(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

}  // namespace

class CommandStepsTest : public QObject {
    Q_OBJECT

    QTemporaryDir files_;

private slots:
    void initTestCase()
    {
        QByteArray other(2001, '\x41');
        other[0] = 6;
        QVERIFY(WriteWholeFile(files_.filePath("other.scr"), other));
        screen::ScreenData program = screen::FreshScreen();
        std::ranges::fill(program.ScreenCodes, 1);
        std::ranges::fill(program.ColorCodes, 2);
        QVERIFY(WriteWholeFile(files_.filePath("screen.prg"), BytesOf(screen::BuildScreenPrg(program))));
        QVERIFY(ScreenPicture().save(files_.filePath("screen.png")));
        QImage dark(8, 8, QImage::Format_RGB32);
        dark.fill(Qt::black);
        QVERIFY(dark.save(files_.filePath("dark.png")));
    }

    void everyCommandIsOneNamedStep_data()
    {
        QTest::addColumn<int>("command");
        for (int i = 0; i < int(std::size(Commands)); ++i)
            QTest::newRow(Commands[i].Title) << i;
    }

    void everyCommandIsOneNamedStep()
    {
        QFETCH(int, command);
        const Command& tried = Commands[command];
        const QString step = tried.Step;
        const Window in = tried.In;
        const Window other = in == Window::Main ? Window::Designer : Window::Main;
        FormsFixture forms;
        Bench bench{forms.dialogs, files_};
        FillSetWithPattern();
        PickOnSheet(65);
        StartScreen();
        if (in == Window::Designer)
            ShowDesigner();
        if (tried.Prepare)
            tried.Prepare(bench);
        if (in == Window::Designer)
            RestDesigner();
        QWidget* window = WindowOf(in);
        const Documents before = Now();
        const View shownBefore = ViewOf(in);

        if (tried.Give)
            tried.Give(bench);
        else
            ActionOf(window, tried.Item)->trigger();
        if (QTest::currentTestFailed())
            return;
        const Documents after = Now();
        const int selectedAfter = TheView().Selected();
        QVERIFY(!(after == before));
        QCOMPARE(HistoryOf(in).count(), 1);
        QCOMPARE(HistoryOf(other).count(), 0);
        QCOMPARE(ActionOf(window, "UndoAction")->text(), "&Undo " + step);
        QVERIFY(ActionOf(window, "UndoAction")->isEnabled());
        QVERIFY(!ActionOf(window, "RedoAction")->isEnabled());
        CompareSaved(in, tried.Saved[0]);
        const View shownAfter = ViewOf(in);

        LookAway(in);
        QTest::keySequence(window, QKeySequence("Ctrl+Z"));
        QVERIFY(Now() == before);
        CompareSaved(in, tried.Saved[1]);
        QVERIFY(!ActionOf(window, "UndoAction")->isEnabled());
        QCOMPARE(ActionOf(window, "RedoAction")->text(), "&Redo " + step);
        CompareShown(in, shownBefore);

        LookAway(in);
        QTest::keySequence(window, QKeySequence("Ctrl+Shift+Z"));
        QVERIFY(Now() == after);
        CompareSaved(in, tried.Saved[2]);
        QCOMPARE(TheView().Selected(), selectedAfter);
        if (in == Window::Main)
            CompareShown(in, shownAfter);
        else
            CompareWithDesignerDrawnAfresh();
    }
};

QTEST_MAIN(CommandStepsTest)
#include "CommandStepsTest.moc"
