// Help > Manual and Help > Keyboard shortcuts in both windows: the manual with its
// contents and search, and the list of keys read from the menus, so that it follows them.
#include "Forms.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {

QWidget* ShownWindow(const char* title)
{
    // A closed window can remain among the top-level widgets, so visibility counts as well as the
    // title. Without a match the caller gets null.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title)
            return window;
    return nullptr;
}

// The list's rows as "window | item | shortcut | access keys".
QStringList ListedKeys()
{
    QWidget* window = ShownWindow("Keyboard shortcuts");
    // A single telling row takes the place of a crash, and the comparison that fails on it shows
    // what went wrong.
    if (!window)
        return {"(no list shown)"};
    auto* list = Find<QTreeWidget>(window, "ShortcutsList");
    QStringList rows;
    // Top-level items are the windows and their children the keys, with the item, shortcut and
    // access keys in columns 0 to 2.
    for (int group = 0; group < list->topLevelItemCount(); ++group) {
        const QTreeWidgetItem* heading = list->topLevelItem(group);
        for (int row = 0; row < heading->childCount(); ++row) {
            const QTreeWidgetItem* key = heading->child(row);
            rows << heading->text(0) + " | " + key->text(0) + " | " + key->text(1) + " | " + key->text(2);
        }
    }
    return rows;
}

void ShowKeysFrom(QWidget* window) { ActionOf(window, "ShortcutsAction")->trigger(); }

// Every named action of the window with a shortcut, found as its children rather than
// through the menus.
QStringList ShortcutsOwnedBy(const QWidget* window, const QString& name)
{
    QStringList shortcuts;
    // findChildren goes down through child windows too, so OwningWindow keeps what belongs to this
    // one. An action without an object name is left out even if it has a shortcut.
    for (const QAction* action : window->findChildren<QAction*>())
        if (OwningWindow(action) == window && !action->objectName().isEmpty() && !action->shortcut().isEmpty())
            shortcuts << name + " | " + action->shortcut().toString();
    shortcuts.sort();
    return shortcuts;
}

QStringList ListedShortcuts()
{
    QStringList shortcuts;
    // split keeps empty fields, so the shortcut stays field 2: "Main window | File ▸ Open... |
    // Ctrl+O | Alt+F, O" becomes "Main window | Ctrl+O", and an item with access keys alone is
    // passed over. The lone row of a list not shown has no field 2 and is passed over too.
    for (const QString& row : ListedKeys()) {
        const QStringList fields = row.split(" | ");
        if (!fields.value(2).isEmpty())
            shortcuts << fields[0] + " | " + fields[2];
    }
    shortcuts.sort();
    return shortcuts;
}

QTextBrowser* ManualText() { return Find<QTextBrowser>(ShownWindow("Mosaikon manual"), "ManualText"); }

void Search(const QString& words)
{
    auto* field = Find<QLineEdit>(ShownWindow("Mosaikon manual"), "ManualSearch");
    // Typing adds to what the field holds, so it is emptied first. Return starts the search;
    // pressed again on the same words, it goes on to the next place.
    field->clear();
    QTest::keyClicks(field, words);
    QTest::keyClick(field, Qt::Key_Return);
}

}  // namespace

class HelpWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void bothHelpMenusOfferTheManualAndTheKeys()
    {
        FormsFixture forms;
        const QStringList expected{"&Manual", "&Keyboard shortcuts", "", "&About..."};
        // The two forms have types of their own, and a braced list in a for loop needs one type,
        // hence the casts.
        for (QWidget* window : {static_cast<QWidget*>(MainForm()), static_cast<QWidget*>(DesignerForm())}) {
            QStringList items;
            for (const QAction* item : Find<QMenu>(window, "HelpMenu")->actions())
                items << item->text();
            QCOMPARE(items, expected);
        }
    }

    void theListNamesEachItemWithItsKeys_data()
    {
        QTest::addColumn<QString>("row");
        QTest::newRow("a shortcut") << "Main window | File ▸ Open... | Ctrl+O | Alt+F, O";
        // One access key for each level: Alt+F opens File, E Export, and N chooses the item. The
        // shortcut field stays empty.
        QTest::newRow("in a submenu") << "Main window | File ▸ Export ▸ PNG image... |  | Alt+F, E, N";
        QTest::newRow("a checked item") << "Main window | View ▸ Multicolour | Ctrl+M | Alt+V, M";
        // An action outside the menus is listed by its name alone, with no path and no access
        // keys.
        QTest::newRow("no menu's") << "Main window | Multicolour pen 11 | Ctrl+4 | ";
        QTest::newRow("the help's") << "Main window | Help ▸ Manual |  | Alt+H, M";
        QTest::newRow("the designer's") << "Screen designer | Edit ▸ Choose characters... | Ctrl+K | Alt+E, C";
        QTest::newRow("a menu filled as it opens") << "Main window | File ▸ Open example |  | Alt+F, M";
        QTest::newRow("a tool") << "Screen designer | Tools ▸ Draw |  | Alt+T, D";
        QTest::newRow("a page key") << "Screen designer | Screen ▸ Next screen | Ctrl+PgDown | Alt+S, X";
    }

    void theListNamesEachItemWithItsKeys()
    {
        QFETCH(QString, row);
        FormsFixture forms;
        ShowKeysFrom(MainForm());
        QVERIFY2(ListedKeys().contains(row), qPrintable(ListedKeys().join('\n')));
    }

    void theListHoldsEveryShortcutOfBothWindows()
    {
        FormsFixture forms;
        ShowKeysFrom(MainForm());
        // Each window's shortcuts are sorted by themselves, and "Main window" sorts before "Screen
        // designer", so the two joined have the same order as the listed rows sorted together.
        QCOMPARE(ListedShortcuts(),
                 ShortcutsOwnedBy(MainForm(), "Main window") + ShortcutsOwnedBy(DesignerForm(), "Screen designer"));
    }

    // A menu that changes after the list was shown is listed as it is now, and the
    // entries a menu fills as it opens are none of its items.
    void theListFollowsTheMenus()
    {
        FormsFixture forms;
        ShowKeysFrom(DesignerForm());
        auto* image = Find<QMenu>(MainForm(), "ImageMenu");
        auto* added = image->addAction("&Twist");
        added->setObjectName("TwistAction");
        added->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12));
        // The File menu is opened and closed once so that Open example has been filled when the
        // list is read again.
        QTest::keyClick(MainForm(), Qt::Key_F, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        QApplication::activePopupWidget()->close();
        ShowKeysFrom(DesignerForm());
        const QStringList rows = ListedKeys();
        QVERIFY(rows.contains("Main window | Image ▸ Twist | Ctrl+F12 | Alt+I, T"));
        // Proves that there were entries to leave out; without them the next check would say
        // nothing.
        QVERIFY(!Find<QMenu>(MainForm(), "OpenExampleMenu")->actions().isEmpty());
        QCOMPARE(rows.filter("Open example"), QStringList({"Main window | File ▸ Open example |  | Alt+F, M"}));
    }

    void theManualOpensFromEitherWindowWithItsContents()
    {
        FormsFixture forms;
        ActionOf(DesignerForm(), "ManualAction")->trigger();
        QWidget* manual = ShownWindow("Mosaikon manual");
        QVERIFY(manual);
        manual->close();
        ActionOf(MainForm(), "ManualAction")->trigger();
        // The same pointer means that the manual is one window for both forms, which outlives its
        // closing and is shown again.
        QCOMPARE(ShownWindow("Mosaikon manual"), manual);
        QVERIFY(forms.dialogs.errors.isEmpty());

        auto* contents = Find<QListWidget>(manual, "ManualContents");
        QStringList headings;
        for (int i = 0; i < contents->count(); ++i)
            headings << contents->item(i)->text().trimmed();
        for (const char* heading :
             {"Using Mosaikon", "Projects: a set and many screens in one file", "Converting from the command line",
              "Description", "Project files", "Chunks", "Petmate workspaces", "CharPad and VChar64 files"})
            QVERIFY2(headings.contains(heading), heading);
        // The indent of four spaces shows a level below the main headings; trimmed() above took it
        // off for the comparison by name.
        QVERIFY(contents->findItems("    Chunks", Qt::MatchExactly).size() == 1);
    }

    void aHeadingOfTheContentsComesToTheTop()
    {
        FormsFixture forms;
        ActionOf(MainForm(), "ManualAction")->trigger();
        auto* contents = Find<QListWidget>(ShownWindow("Mosaikon manual"), "ManualContents");
        const QList<QListWidgetItem*> found = contents->findItems("Petmate workspaces", Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // The text has to start at the top, or a scroll bar above 0 after the click would not
        // prove that the click moved it.
        QVERIFY(ManualText()->verticalScrollBar()->value() == 0);
        const QRect place = contents->visualItemRect(found.front());
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, place.center());
        QCOMPARE(ManualText()->textCursor().block().text(), QString("Petmate workspaces"));
        QVERIFY(ManualText()->verticalScrollBar()->value() > 0);
        // cursorRect() is measured from the top of the viewport. Being in view is not enough: the
        // heading has to land in the upper quarter.
        QVERIFY(ManualText()->cursorRect().top() < ManualText()->viewport()->height() / 4);
    }

    void theSearchStepsThroughEveryPlaceAndRoundAgain()
    {
        FormsFixture forms;
        ActionOf(MainForm(), "ManualAction")->trigger();
        const QString words = "Optimise characters";
        const qsizetype places = ManualText()->toPlainText().count(words, Qt::CaseInsensitive);
        QVERIFY(places >= 2);
        Search(words);
        const int first = ManualText()->textCursor().selectionStart();
        QCOMPARE(ManualText()->textCursor().selectedText(), words);
        QList<int> seen{first};
        // With three places, the first search and three more presses give a, b, c, a: four
        // entries, the last equal to the first, and three different ones. A place skipped or found
        // twice in a round would break one of the two checks.
        for (qsizetype i = 1; i <= places; ++i) {
            QTest::keyClick(Find<QLineEdit>(ShownWindow("Mosaikon manual"), "ManualSearch"), Qt::Key_Return);
            seen << ManualText()->textCursor().selectionStart();
        }
        QCOMPARE(seen.last(), first);
        QCOMPARE(QSet<int>(seen.begin(), seen.end()).size(), places);

        Search("no such words in the manual");
        QCOMPARE(Find<QLabel>(ShownWindow("Mosaikon manual"), "ManualSearchStatus")->text(), QString("Not found"));
        Search(words);
        // A search that finds something has to clear the "Not found" of the one before.
        QCOMPARE(Find<QLabel>(ShownWindow("Mosaikon manual"), "ManualSearchStatus")->text(), QString());
    }
};

QTEST_MAIN(HelpWindowsTest)
#include "HelpWindowsTest.moc"
