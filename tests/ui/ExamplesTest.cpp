// File > Open example: the projects built with the program, each chosen with the keys a
// user presses, opened as a copy shown in the designer, that Save project asks a place for.
#include "Forms.h"
#include "TestFiles.h"
#include "core/formats/ProjectFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives the example submenu through key events and checks what ends up in the shared project
// state. A test constructs its FormsFixture before it touches any window, then OpenExampleMenu
// walks the two popups and a digit key picks the entry. What was opened is read back from
// TheProject, the designer form and the set's bytes, and compared with the same file read straight
// from the examples folder.
const QString ExamplesFolder = QStringLiteral(MOSAIKON_EXAMPLES);

QMenu* FileMenu() { return Find<QMenu>(MainForm(), "FileMenu"); }
QMenu* ExampleSubmenu() { return Find<QMenu>(MainForm(), "OpenExampleMenu"); }

// Polls until the menu is both visible and the active popup, and gives false on a timeout.
// Visibility alone is not enough: the File menu stays visible behind its open submenu.
bool IsShown(QWidget* menu)
{
    return QTest::qWaitFor([menu] { return menu->isVisible() && QApplication::activePopupWidget() == menu; });
}

// Alt+F, M: false when File > Open example does not open on its access key.
bool OpenExampleMenu()
{
    QTest::keyClick(MainForm(), Qt::Key_F, Qt::AltModifier);
    if (!IsShown(FileMenu()))
        return false;
    QTest::keyClick(FileMenu(), Qt::Key_M);
    return IsShown(ExampleSubmenu());
}

// Reads the file without going through the menu, so the expected values do not depend on the
// command under test.
project::Project ReadExample(const QString& name)
{
    const QByteArray bytes = ReadWholeFile(QDir(ExamplesFolder).filePath(name));
    return project::ReadProject(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace

class ExamplesTest : public QObject {
    Q_OBJECT

private slots:
    void theMenuListsEveryExampleInstalled()
    {
        FormsFixture forms;
        QVERIFY(OpenExampleMenu());
        QStringList entries;
        // The tool tip holds the example's path and dirName() takes its last part, so one entry
        // reads "&1 Framed title <framed-title.mosaikon>". The comparison thus pins order, access
        // digit, label and file together.
        for (const QAction* entry : ExampleSubmenu()->actions())
            entries << entry->text() + " <" + QDir(entry->toolTip()).dirName() + ">";
        QCOMPARE(
            entries,
            QStringList({"&1 Framed title <framed-title.mosaikon>", "&2 Multicolour logo <multicolour-logo.mosaikon>",
                         "&3 Picture within a budget <picture-within-a-budget.mosaikon>",
                         "&4 Tile level <tile-level.mosaikon>"}));
        // No entry was chosen, so the popup is still open and has to be closed here.
        FileMenu()->close();
    }

    void anExampleOpensAsACopyShowingItsFirstScreen_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("file");
        // A fragment of the first screen's name, not the whole of it.
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("map");
        QTest::newRow("title") << Qt::Key_1 << "framed-title.mosaikon"
                               << "Title screen: two frames" << false;
        QTest::newRow("logo") << Qt::Key_2 << "multicolour-logo.mosaikon"
                              << "in Multicolour within 128 characters" << false;
        QTest::newRow("picture") << Qt::Key_3 << "picture-within-a-budget.mosaikon"
                                 << "within a budget" << false;
        QTest::newRow("level") << Qt::Key_4 << "tile-level.mosaikon"
                               << "Show materials" << true;
    }

    void anExampleOpensAsACopyShowingItsFirstScreen()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, file);
        QFETCH(QString, says);
        QFETCH(bool, map);
        FormsFixture forms;
        const QString examplePath = QDir(ExamplesFolder).filePath(file);
        const QByteArray example = ReadWholeFile(examplePath);
        const project::Project expected = ReadExample(file);

        QVERIFY(OpenExampleMenu());
        QTest::keyClick(ExampleSubmenu(), key);
        // The designer may not exist yet, so the pointer is tested before its visibility on each
        // poll.
        QVERIFY(QTest::qWaitFor([] { return DesignerForm() && DesignerForm()->isVisible(); }));
        QVERIFY(TheProject().HasProject());
        // The empty path is what makes this a copy: it leaves Save project no place to write to
        // without asking.
        QVERIFY(TheProject().ProjectPath().isEmpty());
        QVERIFY(!TheProject().ProjectModified());
        QCOMPARE(TheProject().CurrentScreen(), 0);
        const QString name = QString::fromStdString(expected.Screens.front().Name);
        QVERIFY2(name.contains(says), qPrintable(name));
        QCOMPARE(DesignerForm()->windowTitle(), "Screen designer - Untitled: " + name);
        QCOMPARE(IsMap(CurrentScreen()), map);
        QCOMPARE(CurrentScreen().Data(), expected.Screens.front().Data);
        QCOMPARE(SetBytes(),
                 QByteArray(reinterpret_cast<const char*>(expected.Set.data()), qsizetype(expected.Set.size())));

        QTemporaryDir folder;
        const QString copy = folder.filePath("mine.mosaikon");
        // The answer is queued before the trigger, because the save dialog is answered during it.
        forms.dialogs.fileAnswers.push_back(copy);
        ActionOf(MainForm(), "SaveProjectAction")->trigger();
        QCOMPARE(forms.dialogs.saveDialogs.size(), 1);
        QCOMPARE(forms.dialogs.saveDialogs.front().title, QString("Save project as"));
        QCOMPARE(TheProject().ProjectPath(), copy);
        // Byte equality means that writing a project just read must reproduce the example exactly;
        // an example stored in any other layout fails here even if it holds the same project.
        QCOMPARE(ReadWholeFile(copy), example);
        QCOMPARE(ReadWholeFile(examplePath), example);
    }

    void unsavedWorkIsAskedAboutFirst_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("kept") << false;
        QTest::newRow("replaced") << true;
    }

    void unsavedWorkIsAskedAboutFirst()
    {
        QFETCH(bool, answer);
        FormsFixture forms;
        FillSetWithPattern();
        // Changing the set through a command leaves unsaved work for the question to be about.
        ActionOf(MainForm(), "InverseAction")->trigger();
        const QByteArray drawn = SetBytes();
        forms.dialogs.confirmAnswers.push_back(answer);
        QVERIFY(OpenExampleMenu());
        QTest::keyClick(ExampleSubmenu(), Qt::Key_1);
        QCOMPARE(forms.dialogs.confirmations, QStringList({"Current work is not saved. Continue?"}));
        QCOMPARE(TheProject().HasProject(), answer);
        // Answering No must leave the drawn bytes, and answering Yes must change them, so the
        // example's set has to differ from the inverted pattern.
        QCOMPARE(SetBytes() == drawn, !answer);
    }
};

QTEST_MAIN(ExamplesTest)
#include "ExamplesTest.moc"
