// The export address as work of the set's: the address OK stores in the options is a
// step of the set's history, so the title marks it, the quit question asks, crash
// recovery keeps it and Undo takes it back, on a loose set and in a project alike.
#include "Forms.h"
#include "dialogs/OptionsForm.h"
#include "platform/RecoveryStore.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const QString QuitQuestion = "Current work is not saved. Do you realy want to quit?";

QAction* MainItem(const char* name) { return ActionOf(MainForm(), name); }

// Types `address` into the options' box and presses OK, as a user does.
void StoreAddress(const QString& address)
{
    TOptionsForm* options = &MainForm()->Options();
    bool acted = false;
    QTimer::singleShot(0, options, [&] {
        acted = true;
        auto* box = Find<QLineEdit>(options, "AddressEdit");
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, address);
        QTest::mouseClick(Find<QPushButton>(options, "OkButton"), Qt::LeftButton);
    });
    MainItem("OptionsAction")->trigger();
    QVERIFY(acted);
}

const QString& Address() { return TheProject().Set().ExportAddress(); }

bool TitleMarked() { return MainForm()->windowTitle().endsWith(" *"); }

// Asks to quit and answers No, so that the fixture ends as it would.
QStringList QuitQuestions(FormsFixture& forms)
{
    forms.dialogs.confirmations.clear();
    forms.dialogs.confirmAnswers = {false};
    MainItem("ExitAction")->trigger();
    return forms.dialogs.confirmations;
}

}  // namespace

class ExportAddressStepTest : public QObject {
    Q_OBJECT

private slots:
    void aNewAddressIsUnsavedUntilUndone_data()
    {
        QTest::addColumn<bool>("inProject");
        QTest::newRow("loose set") << false;
        QTest::newRow("project") << true;
    }

    void aNewAddressIsUnsavedUntilUndone()
    {
        QFETCH(bool, inProject);
        FormsFixture forms;
        if (inProject)
            TheProject().MarkProjectSaved("/tmp/game.mosaikon");
        QVERIFY(!TitleMarked());

        StoreAddress("3000");

        QCOMPARE(Address(), QString("3000"));
        QVERIFY(TheProject().Set().IsModified());
        QCOMPARE(TheProject().HasProject() && TheProject().ProjectModified(), inProject);
        QVERIFY(TitleMarked());
        QCOMPARE(MainItem("UndoAction")->text(), QString("&Undo Export address"));
        QCOMPARE(QuitQuestions(forms), QStringList{QuitQuestion});
        QVERIFY(MainForm()->isVisible());

        MainItem("UndoAction")->trigger();
        QCOMPARE(Address(), QString("2000"));
        QVERIFY(!TheProject().Set().IsModified());
        QVERIFY(!TitleMarked());
        QCOMPARE(QuitQuestions(forms), QStringList());

        MainItem("RedoAction")->trigger();
        QCOMPARE(Address(), QString("3000"));
        QVERIFY(TitleMarked());
    }

    // OK on the address the set already has is no step: nothing to take back, nothing
    // unsaved.
    void theSameAddressAgainIsNoStep()
    {
        FormsFixture forms;
        StoreAddress("2000");
        QVERIFY(!TheProject().Set().IsModified());
        QVERIFY(!MainItem("UndoAction")->isEnabled());
    }

    // A killed editor leaves its recovery file unlocked; the file copied aside while it
    // runs is what a kill would leave, and the next editor brings the address back.
    void aNewAddressSurvivesAKill()
    {
        const QString folder = RecoveryStore::DefaultFolder();
        const QString left = folder + "/4242-1.recovery";
        {
            FormsFixture forms;
            QDir(folder).removeRecursively();
            StoreAddress("c000");
            QTRY_COMPARE(QDir(folder).entryList({"*.recovery"}).size(), 1);
            QVERIFY(QFile::copy(folder + '/' + QDir(folder).entryList({"*.recovery"}).first(), left));
        }
        FormsFixture forms;
        forms.dialogs.confirmAnswers = {true};
        MainForm()->OfferRecovery();
        QCOMPARE(forms.dialogs.confirmations.size(), 1);
        QCOMPARE(Address(), QString("c000"));
        QVERIFY(TheProject().Set().IsModified());
        QVERIFY(TitleMarked());
    }
};

QTEST_MAIN(ExportAddressStepTest)
#include "ExportAddressStepTest.moc"
