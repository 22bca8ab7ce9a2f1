// The options dialog: draw mode and grid on click, the export address on OK, and the
// key filter of the address box.
#include "Forms.h"
#include "Main.h"
#include "Options.h"

#include <QApplication>
#include <QClipboard>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>

namespace {

void ShowOptions()
{
    OptionsForm->show();
    OptionsForm->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), OptionsForm);
}

// Puts the cursor at the end of `text` in the address box, as a user clicking into it.
void EditAddress(const QString& text)
{
    OptionsForm->AddressEdit->setText(text);
    OptionsForm->AddressEdit->setFocus();
    OptionsForm->AddressEdit->end(false);
}

// Clicks the box or dot in front of a caption; Qt ignores clicks right of the caption.
void ClickIndicator(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void ReplaceAddress(const QString& text)
{
    EditAddress("");
    QTest::keyClicks(OptionsForm->AddressEdit, text);
}

}  // namespace

class OptionsTest : public QObject {
    Q_OBJECT

    static QRect TitleRect(const QGroupBox& box)
    {
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = box.title();
        option.textAlignment = box.alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    }

private slots:
    void addressBoxFiltersTypedKeys_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("after");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("capital A") << "200" << false << Qt::Key_A << "A" << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                   << "200";
        QTest::newRow("g") << "200" << false << Qt::Key_G << "g" << none << "200";
        QTest::newRow("space") << "200" << false << Qt::Key_Space << " " << none << "200";
        QTest::newRow("dollar") << "200" << false << Qt::Key_Dollar << "$" << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                << "200";
        QTest::newRow("small a") << "200" << false << Qt::Key_A << "a" << none << "200a";
        QTest::newRow("digit") << "200" << false << Qt::Key_7 << "7" << none << "2007";
        QTest::newRow("keypad digit") << "200" << false << Qt::Key_5 << "5" << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                      << "2005";
        QTest::newRow("backspace") << "200" << false << Qt::Key_Backspace << "\b" << none << "20";
        QTest::newRow("fifth character") << "2000" << false << Qt::Key_1 << "1" << none << "2000";
        QTest::newRow("ctrl+x cut") << "200" << true << Qt::Key_X << "\x18"
                                    << Qt::KeyboardModifiers(Qt::ControlModifier) << "200";
        QTest::newRow("ctrl+v paste") << "200" << false << Qt::Key_V << "\x16"
                                      << Qt::KeyboardModifiers(Qt::ControlModifier) << "200";
        QTest::newRow("delete types nothing and is kept") << "200" << true << Qt::Key_Delete << "\x7f" << none << "";
    }

    void addressBoxFiltersTypedKeys()
    {
        QFETCH(QString, before);
        QFETCH(bool, selected);
        QFETCH(Qt::Key, key);
        QFETCH(QString, text);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, after);
        FormsFixture forms;
        QApplication::clipboard()->setText("f");
        ShowOptions();
        EditAddress(before);
        if (selected)
            OptionsForm->AddressEdit->selectAll();

        QTest::sendKeyEvent(QTest::Click, OptionsForm->AddressEdit, key, text, modifiers);

        QCOMPARE(OptionsForm->AddressEdit->text(), after);
    }

    void typedAfterBackspaceFillsTheFourPlaces()
    {
        FormsFixture forms;
        ShowOptions();
        EditAddress("2000");
        QTest::keyClick(OptionsForm->AddressEdit, Qt::Key_Backspace);
        QTest::keyClicks(OptionsForm->AddressEdit, "fE");
        QCOMPARE(OptionsForm->AddressEdit->text(), QString("200f"));
    }

    void pastedTextIsNotFilteredButCutToFourCharacters()
    {
        FormsFixture forms;
        ShowOptions();
        QApplication::clipboard()->setText("C000$");
        EditAddress("");
        OptionsForm->AddressEdit->paste();
        QCOMPARE(OptionsForm->AddressEdit->text(), QString("C000"));
    }

    void okStoresTheBoxText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnterInTheBox");
        QTest::newRow("3000 by click") << "3000" << false;
        QTest::newRow("empty by click") << "" << false;
        QTest::newRow("3000 by Enter in the box") << "3000" << true;
    }

    void okStoresTheBoxText()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byEnterInTheBox);
        FormsFixture forms;
        bool acted = false;
        QTimer::singleShot(0, OptionsForm, [&] {
            acted = true;
            ReplaceAddress(typed);
            if (byEnterInTheBox)
                QTest::keyClick(OptionsForm->AddressEdit, Qt::Key_Return);
            else
                QTest::mouseClick(OptionsForm->Button1, Qt::LeftButton);
        });

        MainForm->Options1->trigger();

        QVERIFY(acted);
        QVERIFY(OptionsForm->isHidden());
        QCOMPARE(ExportAddress, typed);
    }

    void closeBoxKeepsTheAddressButNotTheText()
    {
        FormsFixture forms;
        ShowOptions();
        ReplaceAddress("3000");
        QTest::mouseClick(OptionsForm->Button1, Qt::LeftButton);
        ShowOptions();
        ReplaceAddress("4000");
        OptionsForm->close();
        QVERIFY(OptionsForm->isHidden());
        QCOMPARE(ExportAddress, QString("3000"));

        ShowOptions();
        QCOMPARE(OptionsForm->AddressEdit->text(), QString("4000"));
        QTest::keyClick(OptionsForm->Button1, Qt::Key_Return);
        QCOMPARE(ExportAddress, QString("4000"));
    }

    void escapeDoesNotClose()
    {
        FormsFixture forms;
        ShowOptions();
        ReplaceAddress("3000");
        QTest::keyClick(OptionsForm->AddressEdit, Qt::Key_Escape);
        QTest::keyClick(OptionsForm->Button1, Qt::Key_Escape);
        QVERIFY(OptionsForm->isVisible());
        QCOMPARE(ExportAddress, QString("2000"));
    }

    void controlsFollowTheSettingsAtEveryShowing()
    {
        FormsFixture forms;
        DrawMode = 1;
        ShowGrid = true;
        ShowOptions();
        QVERIFY(OptionsForm->DrawModeRadioButton2->isChecked());
        QVERIFY(!OptionsForm->DrawModeRadioButton1->isChecked());
        QVERIFY(OptionsForm->GridCheckBox->isChecked());

        ClickIndicator(OptionsForm->DrawModeRadioButton1);
        QCOMPARE(DrawMode, 0);
        OptionsForm->close();
        QCOMPARE(DrawMode, 0);

        DrawMode = 1;
        ShowGrid = false;
        ShowOptions();
        QVERIFY(OptionsForm->DrawModeRadioButton2->isChecked());
        QVERIFY(!OptionsForm->GridCheckBox->isChecked());
        ClickIndicator(OptionsForm->DrawModeRadioButton1);
        ClickIndicator(OptionsForm->DrawModeRadioButton2);
        QCOMPARE(DrawMode, 1);
    }

    void arrowKeysPickTheDrawMode()
    {
        FormsFixture forms;
        ShowOptions();
        OptionsForm->DrawModeRadioButton1->setFocus();
        QTest::keyClick(OptionsForm->DrawModeRadioButton1, Qt::Key_Down);
        QCOMPARE(DrawMode, 1);
        QTest::keyClick(OptionsForm->DrawModeRadioButton2, Qt::Key_Up);
        QCOMPARE(DrawMode, 0);
    }

    void gridTickRedrawsTheZoomedViewAtOnce()
    {
        FormsFixture forms;
        const Canvas& zoomed = MainForm->ZoomedImage->canvas();
        ShowOptions();

        ClickIndicator(OptionsForm->GridCheckBox);
        QVERIFY(ShowGrid);
        QVERIFY(OptionsForm->isVisible());
        QCOMPARE(zoomed.Pixel(126, 0), clGridGrey);
        QCOMPARE(zoomed.Pixel(127, 0), clWhite);

        ClickIndicator(OptionsForm->GridCheckBox);
        QVERIFY(!ShowGrid);
        QCOMPARE(zoomed.Pixel(126, 0), clWhite);

        ClickIndicator(OptionsForm->GridCheckBox);
        OptionsForm->close();
        QVERIFY(ShowGrid);
        QCOMPARE(zoomed.Pixel(126, 0), clGridGrey);
    }

    void focusStartsOnOkAndTabsThroughTheSettings()
    {
        FormsFixture forms;
        ShowOptions();
        QCOMPARE(QApplication::focusWidget(), OptionsForm->Button1);
        // Tab stops at the selected radio button only; the arrow keys move inside the group.
        const QList<QWidget*> order{OptionsForm->DrawModeRadioButton1, OptionsForm->GridCheckBox,
                                    OptionsForm->AddressEdit, OptionsForm->Button1};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void captionsAreNotClipped()
    {
        FormsFixture forms;
        QCOMPARE(OptionsForm->size(), QSize(345, 185));
        for (QWidget* control : OptionsForm->findChildren<QWidget*>()) {
            const char* kind = control->metaObject()->className();
            const QRect inDialog(control->mapTo(OptionsForm, QPoint(0, 0)), control->size());
            QVERIFY2(OptionsForm->rect().contains(inDialog), kind);
            if (control->inherits("QRadioButton") || control->inherits("QCheckBox") || control->inherits("QLabel"))
                QVERIFY2(control->sizeHint().width() <= control->width(), kind);
            if (auto* box = qobject_cast<QGroupBox*>(control))
                QVERIFY2(box->rect().contains(TitleRect(*box)), qPrintable(box->title()));
        }
    }
};

QTEST_MAIN(OptionsTest)
#include "OptionsTest.moc"
