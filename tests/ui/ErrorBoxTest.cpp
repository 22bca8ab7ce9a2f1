// The real error box: titled with the program's name, wide enough for its title, and
// naming the file with what is wrong and, for a save, that nothing was lost.
#include "dialogs/QtDialogs.h"
#include "platform/ErrorBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void boxNamesTheFileAndFitsItsTitle_data()
    {
        QTest::addColumn<bool>("writing");
        QTest::addColumn<QString>("text");
        QTest::newRow("open") << false << "Could not open /tmp/a.chr: The file does not exist.";
        QTest::newRow("save") << true
                              << "Could not save /tmp/a.chr: The disk is full.\nA file already there is as it was, "
                                 "and the work is not saved.";
    }

    void boxNamesTheFileAndFitsItsTitle()
    {
        QFETCH(bool, writing);
        QFETCH(QString, text);
        const IoError error(writing ? Fault::DiskFull : Fault::Missing, writing ? FileStep::Write : FileStep::Read,
                            "/tmp/a.chr");
        const std::unique_ptr<Dialogs> dialogs = MakeQtDialogs();
        QString title;
        QString shown;
        int width = 0;
        int titleWidth = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            shown = box->text();
            width = box->width();
            titleWidth = box->fontMetrics().horizontalAdvance(title);
            box->accept();
        });
        dialogs->Error(nullptr, FileFailureText(error.step(), QString::fromStdString(error.path()), error.text()));

        QCOMPARE(title, QString("Mosaikon"));
        QCOMPARE(shown, text);
        QVERIFY2(width > titleWidth + 100, qPrintable(QString("%1 for a title of %2").arg(width).arg(titleWidth)));
    }

    // A text of a few words once made a box too narrow for a path or its own title.
    void aShortTextStillGetsRoom()
    {
        const std::unique_ptr<Dialogs> dialogs = MakeQtDialogs();
        int width = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            width = box->width();
            box->accept();
        });
        dialogs->Error(nullptr, "No.");
        QVERIFY2(width >= 420, qPrintable(QString::number(width)));
    }
};

QTEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"
