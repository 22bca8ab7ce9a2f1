// The rules of the set and the screen documents: every kind of command does, undoes and
// redoes, and whether each document counts as modified follows its history alone; a
// designer command that changes nothing is no step and leaves the screen saved; a
// picture imported in the designer is one step that takes back the screen and the set.
#include "Forms.h"
#include "TestFiles.h"
#include "core/Palette.h"
#include "core/ScreenFile.h"
#include "document/ScreenDocument.h"
#include "document/SetDocument.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

std::size_t Cell(int column, int row) { return std::size_t(screen::CellIndex(column, row)); }

enum class Command {
    SetChange,
    SetChangeOfNoByte,
    SetStroke,
    SetChangeSaved,
    ScreenChange,
    ScreenChangeOfNothing,
    ScreenBackground,
    ScreenDisplay,
    ScreenStroke,
    ScreenWithSet,
    ScreenOpened,
};

// What a user can see of both documents.
struct State {
    charset::Bytes Set;
    screen::ScreenData Screen;
    TColor ShownBackground;

    bool operator==(const State& other) const
    {
        return Set == other.Set && Screen == other.Screen && ShownBackground == other.ShownBackground;
    }
};

State StateOf(const SetDocument& set, const ScreenDocument& screen)
{
    return {set.Bytes(), screen.Data(), screen.ShownBackground()};
}

charset::Bytes WithCharacter(charset::Bytes bytes, int character, std::uint8_t row0)
{
    bytes[std::size_t(charset::RowsPerChar * character)] = row0;
    return bytes;
}

screen::ScreenData WithCell(screen::ScreenData data, int column, int row, std::uint8_t code)
{
    data.ScreenCodes[Cell(column, row)] = code;
    return data;
}

void Run(Command command, SetDocument& set, ScreenDocument& screen)
{
    const charset::Bytes bytes = set.Bytes();
    const screen::ScreenData data = screen.Data();
    switch (command) {
    case Command::SetChange: set.Change("Inverse", WithCharacter(bytes, 3, 0x5A), 3, 3); break;
    case Command::SetChangeOfNoByte: set.Change("Flip X", bytes, 3, 3); break;
    case Command::SetStroke:
        set.ChangeInStroke(7, WithCharacter(bytes, 3, 0x80), 3);
        set.ChangeInStroke(7, WithCharacter(WithCharacter(bytes, 3, 0x80), 4, 0x01), 3);
        break;
    case Command::SetChangeSaved:
        set.Change("Inverse", WithCharacter(bytes, 3, 0x5A), 3, 3);
        set.MarkSaved("saved.chr", "/somewhere/saved.chr");
        break;
    case Command::ScreenChange: screen.Change("Place", WithCell(data, 5, 6, 65)); break;
    case Command::ScreenChangeOfNothing: screen.Change("Clear screen", data); break;
    case Command::ScreenBackground: {
        screen::ScreenData after = data;
        after.BackColor = 50;
        screen.ChangeWithBackground("Background color", after);
        break;
    }
    case Command::ScreenDisplay: {
        screen::ScreenData after = data;
        after.Display = {.Mode = screen::DisplayMode::Multicolour,
                         .Multicolour1 = 1,
                         .Multicolour2 = 2,
                         .Background3 = 3,
                         .Border = 4};
        screen.Change("Multicolour", after);
        break;
    }
    case Command::ScreenStroke:
        screen.ChangeCells("Place", {{{1, 1}, {65, data.ColorCodes[41]}}}, 4);
        screen.ChangeCells("Place", {{{2, 1}, {65, data.ColorCodes[42]}}}, 4);
        break;
    case Command::ScreenWithSet: {
        screen::ScreenData after = WithCell(data, 0, 0, 1);
        after.BackColor = 50;
        screen.ChangeWithSet("Import image", after, set, WithCharacter(bytes, 1, 0x7E));
        break;
    }
    case Command::ScreenOpened: {
        screen::ScreenData opened = WithCell(data, 9, 9, 200);
        opened.BackColor = 7;
        screen.ChangeWithBackground("Open", opened);
        screen.MarkSaved();
        break;
    }
    }
}

QByteArray ScreenFileBytes()
{
    const std::vector<std::uint8_t> bytes = screen::BuildScreenFile(TheEditor().Screen().Data());
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// "m" for modified, "s" for saved, one letter per document: set, then screen.
QString Modified(const SetDocument& set, const ScreenDocument& screen)
{
    return QString(set.IsModified() ? "m" : "s") + (screen.IsModified() ? "m" : "s");
}

// A 320 x 200 picture on palette colour 113 with a short line in palette colour 50 in
// the cell at column 2, row 1.
QImage LinePicture()
{
    const TColor back = palette::PaletteColor(113);
    const TColor ink = palette::PaletteColor(50);
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(qRgb(RedOf(back), GreenOf(back), BlueOf(back)));
    for (int x = 17; x < 23; ++x)
        picture.setPixel(x, 12, qRgb(RedOf(ink), GreenOf(ink), BlueOf(ink)));
    return picture;
}

}  // namespace

class DocumentsTest : public QObject {
    Q_OBJECT

private slots:
    void everyCommandDoesUndoesAndRedoes_data()
    {
        QTest::addColumn<Command>("command");
        // Which history holds the step: "set", "screen", or "" for none.
        QTest::addColumn<QString>("history");
        // Set and screen after the command, after its undo and after its redo.
        QTest::addColumn<QStringList>("modified");
        QTest::newRow("set: a change") << Command::SetChange << "set" << QStringList{"ms", "ss", "ms"};
        QTest::newRow("set: a change of no byte is a step")
            << Command::SetChangeOfNoByte << "set" << QStringList{"ms", "ss", "ms"};
        QTest::newRow("set: one stroke is one step") << Command::SetStroke << "set" << QStringList{"ms", "ss", "ms"};
        QTest::newRow("set: saved after a change") << Command::SetChangeSaved << "set" << QStringList{"ss", "ms", "ss"};
        QTest::newRow("screen: a change") << Command::ScreenChange << "screen" << QStringList{"sm", "ss", "sm"};
        QTest::newRow("screen: a change of nothing is no step")
            << Command::ScreenChangeOfNothing << "" << QStringList{"ss", "ss", "ss"};
        QTest::newRow("screen: the background")
            << Command::ScreenBackground << "screen" << QStringList{"sm", "ss", "sm"};
        QTest::newRow("screen: the mode and its colours")
            << Command::ScreenDisplay << "screen" << QStringList{"sm", "ss", "sm"};
        QTest::newRow("screen: one stroke is one step")
            << Command::ScreenStroke << "screen" << QStringList{"sm", "ss", "sm"};
        // The set's own history cannot reach the state the screen's undo restores.
        QTest::newRow("screen: with the characters of the set")
            << Command::ScreenWithSet << "screen" << QStringList{"mm", "ms", "mm"};
        QTest::newRow("screen: opened from a file")
            << Command::ScreenOpened << "screen" << QStringList{"ss", "sm", "ss"};
    }

    void everyCommandDoesUndoesAndRedoes()
    {
        QFETCH(Command, command);
        QFETCH(QString, history);
        QFETCH(QStringList, modified);
        SetDocument set;
        ScreenDocument screen;
        charset::Bytes bytes{};
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = std::uint8_t(i * 37 + 11);
        set.Load(bytes, "start.chr", "/somewhere/start.chr");
        screen::ScreenData start{.BackColor = 113, .ColorCodes = {}, .ScreenCodes = {}};
        start.ColorCodes.fill(9);
        start.ScreenCodes.fill(32);
        screen.Restore(start, true);
        const State before = StateOf(set, screen);
        QCOMPARE(Modified(set, screen), "ss");

        Run(command, set, screen);
        const State after = StateOf(set, screen);
        QCOMPARE(Modified(set, screen), modified[0]);
        QCOMPARE(set.History().count(), history == "set" ? 1 : 0);
        QCOMPARE(screen.History().count(), history == "screen" ? 1 : 0);
        QUndoStack& stack = history == "set" ? set.History() : screen.History();

        stack.undo();
        QVERIFY(StateOf(set, screen) == before);
        QCOMPARE(Modified(set, screen), modified[1]);

        stack.redo();
        QVERIFY(StateOf(set, screen) == after);
        QCOMPARE(Modified(set, screen), modified[2]);
    }

    // Every cell looks different in another mode, so the views redraw them all.
    void aDisplayChangeRedrawsEveryCell()
    {
        SetDocument set;
        ScreenDocument screen;
        QSignalSpy everyCell(&screen, &ScreenDocument::backgroundChanged);
        Run(Command::ScreenDisplay, set, screen);
        screen.History().undo();
        screen.History().redo();
        QCOMPARE(everyCell.count(), 3);
    }

    void aDesignerCommandThatChangesNothingIsNoStepAndLeavesTheScreenSaved_data()
    {
        QTest::addColumn<QString>("control");
        // The code of every cell of the screen opened first.
        QTest::addColumn<int>("code");
        QTest::newRow("Clear screen [0] on a screen of zeros") << "ClearWithZerosButton" << 0;
        QTest::newRow("Clear screen [32] on a screen of spaces") << "ClearWithSpacesButton" << 32;
        QTest::newRow("the background it has") << "BackColorPanel" << 65;
    }

    void aDesignerCommandThatChangesNothingIsNoStepAndLeavesTheScreenSaved()
    {
        QFETCH(QString, control);
        QFETCH(int, code);
        FormsFixture forms;
        QTemporaryDir folder;
        // Background 50, shown in its colour once opened, then colours, then codes.
        const QByteArray file = QByteArray(1, char(50)) + QByteArray(1000, char(3)) + QByteArray(1000, char(code));
        QVERIFY(WriteWholeFile(folder.filePath("start.scr"), file));
        OpenDesigner();
        forms.dialogs.fileAnswers = {folder.filePath("start.scr")};
        ActionOf(DesignerForm(), "OpenAction")->trigger();
        QVERIFY(!TheEditor().Screen().IsModified());
        const QByteArray before = ScreenFileBytes();
        const TColor shownBefore = Find<ColorPanel>(DesignerForm(), "BackColorPanel")->Color();

        const bool background = control == "BackColorPanel";
        if (background)
            forms.dialogs.paletteAnswers = {50};
        else
            forms.dialogs.confirmAnswers = {true};
        QTest::mouseClick(Find(DesignerForm(), qPrintable(control)), Qt::LeftButton);
        QCOMPARE(forms.dialogs.paletteDialogStarts.size() + forms.dialogs.confirmations.size(), 1);
        QVERIFY(forms.dialogs.paletteAnswers.empty() && forms.dialogs.confirmAnswers.empty());

        QCOMPARE(ScreenFileBytes(), before);
        QCOMPARE(Find<ColorPanel>(DesignerForm(), "BackColorPanel")->Color(), shownBefore);
        // Undo still takes back the opening, the last step.
        QCOMPARE(ActionOf(DesignerForm(), "UndoAction")->text(), "&Undo Open");
        QCOMPARE(TheEditor().Screen().History().count(), 1);
        QVERIFY(!TheEditor().Screen().IsModified());
        // Saved, so opening another screen asks nothing.
        forms.dialogs.fileAnswers = {std::nullopt};
        ActionOf(DesignerForm(), "OpenAction")->trigger();
        QCOMPARE(forms.dialogs.confirmations, background ? QStringList() : QStringList{"Are you sure?"});
    }

    void designerImportUndoesTheScreenAndTheSetInOneStep()
    {
        FormsFixture forms;
        QTemporaryDir folder;
        QVERIFY(LinePicture().save(folder.filePath("line.png")));
        FillSetWithPattern();
        SetUpScreen([](screen::ScreenData& s) {
            s.ScreenCodes.fill(9);
            s.ColorCodes.fill(3);
        });
        const QByteArray setBefore = SetBytes();
        const screen::ScreenData screenBefore = TheEditor().Screen().Data();
        OpenDesigner();

        forms.dialogs.fileAnswers = {folder.filePath("line.png")};
        ActionOf(DesignerForm(), "ImportImageAction")->trigger();
        QCOMPARE(forms.dialogs.errors, QStringList());
        const QByteArray setImported = SetBytes();
        const screen::ScreenData screenImported = TheEditor().Screen().Data();
        QVERIFY(setImported != setBefore);
        QVERIFY(screenImported.ScreenCodes != screenBefore.ScreenCodes);
        // The set's own history holds no step of it.
        QVERIFY(!ActionOf(MainForm(), "UndoAction")->isEnabled());

        QTest::keyClick(DesignerForm(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(SetBytes(), setBefore);
        QCOMPARE(TheEditor().Screen().Data().ScreenCodes, screenBefore.ScreenCodes);
        QCOMPARE(TheEditor().Screen().Data().ColorCodes, screenBefore.ColorCodes);
        QCOMPARE(TheEditor().Screen().Data().BackColor, screenBefore.BackColor);
        QVERIFY(!ActionOf(DesignerForm(), "UndoAction")->isEnabled());
        QVERIFY(!TheEditor().Screen().IsModified());
        QVERIFY(TheEditor().Set().IsModified());

        QTest::keyClick(DesignerForm(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(SetBytes(), setImported);
        QCOMPARE(TheEditor().Screen().Data().ScreenCodes, screenImported.ScreenCodes);
        QCOMPARE(TheEditor().Screen().Data().BackColor, screenImported.BackColor);
    }
};

QTEST_MAIN(DocumentsTest)
#include "DocumentsTest.moc"
