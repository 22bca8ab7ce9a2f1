// The options dialog: draw mode and grid on click, the export address on OK, and the
// key filter of the address box.
#include "Forms.h"
#include "dialogs/OptionsForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>

#include <utility>

namespace {

// Looked up at every call, like the controls below, so no pointer is kept from one test's fixture
// to the next.
TOptionsForm* Options() { return &MainForm()->Options(); }

QLineEdit* AddressEdit() { return Find<QLineEdit>(Options(), "AddressEdit"); }
QPushButton* OkButton() { return Find<QPushButton>(Options(), "OkButton"); }
QRadioButton* DrawModeButton() { return Find<QRadioButton>(Options(), "DrawModeRadioButton"); }
QRadioButton* InvertModeButton() { return Find<QRadioButton>(Options(), "InvertModeRadioButton"); }
QCheckBox* GridCheckBox() { return Find<QCheckBox>(Options(), "GridCheckBox"); }

// The draw mode as the dialog numbers it: 0 draws, 1 inverts.
int DrawMode() { return TheView().Mode() == ViewState::DrawMode::Invert ? 1 : 0; }
// Every number but 1 selects Draw.
void SetDrawMode(int mode) { TheView().SetMode(mode == 1 ? ViewState::DrawMode::Invert : ViewState::DrawMode::Draw); }

const QString& ExportAddress() { return TheProject().Set().ExportAddress(); }

// Showing a window does not make it active at once, and focus and typed keys depend on that. The
// macro keeps handling events until the dialog is active or its time runs out.
void ShowOptions()
{
    Options()->show();
    Options()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), Options());
}

// Puts the cursor at the end of `text` in the address box, as a user clicking into it.
void EditAddress(const QString& text)
{
    // setText goes past the key filter, so a test can start from any text. It comes before end(),
    // which puts the cursor behind the new text.
    AddressEdit()->setText(text);
    AddressEdit()->setFocus();
    AddressEdit()->end(false);
}

// Clicks the box or dot in front of a caption; Qt ignores clicks right of the caption.
void ClickIndicator(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void ReplaceAddress(const QString& text)
{
    // Only the clearing is direct. The text itself is typed key by key and passes the filter, so
    // use characters the box accepts.
    EditAddress("");
    QTest::keyClicks(AddressEdit(), text);
}

}  // namespace

// Settings changed by a click are read back through the view, and the address through the
// project's set. Most tests show the dialog with ShowOptions, which returns while it is open;
// okStoresTheBoxText opens it through the menu action, which does not.
class OptionsTest : public QObject {
    Q_OBJECT

    static QRect TitleRect(const QGroupBox& box)
    {
        // Builds the option a group box draws itself with and asks the style where the title goes.
        // The rectangle is in the box's own coordinates, so it can be compared with box.rect().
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
        // Whether the whole text is selected before the key arrives.
        QTest::addColumn<bool>("selected");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("after");
        // The column holds the flags type, and a row's value must match its column's type exactly.
        // The bare Qt::NoModifier is a plain enumerator.
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("capital A") << "200" << false << Qt::Key_A << "A" << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                   << "200";
        // The first letter after the hexadecimal digits.
        QTest::newRow("g") << "200" << false << Qt::Key_G << "g" << none << "200";
        QTest::newRow("space") << "200" << false << Qt::Key_Space << " " << none << "200";
        QTest::newRow("dollar") << "200" << false << Qt::Key_Dollar << "$" << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                << "200";
        // Small a is taken while capital A above is not: the filter tells the cases apart.
        QTest::newRow("small a") << "200" << false << Qt::Key_A << "a" << none << "200a";
        QTest::newRow("digit") << "200" << false << Qt::Key_7 << "7" << none << "2007";
        QTest::newRow("keypad digit") << "200" << false << Qt::Key_5 << "5" << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                      << "2005";
        QTest::newRow("backspace") << "200" << false << Qt::Key_Backspace << "\b" << none << "20";
        // The box already holds four characters, so even a valid digit is refused.
        QTest::newRow("fifth character") << "2000" << false << Qt::Key_1 << "1" << none << "2000";
        // All the text is selected, so a cut that got through would leave the box empty.
        QTest::newRow("ctrl+x cut") << "200" << true << Qt::Key_X << "\x18"
                                    << Qt::KeyboardModifiers(Qt::ControlModifier) << "200";
        QTest::newRow("ctrl+v paste") << "200" << false << Qt::Key_V << "\x16"
                                      << Qt::KeyboardModifiers(Qt::ControlModifier) << "200";
        // Backspace and Delete also arrive with a text, "\b" and "\x7f", but must edit as usual.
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
        // A character the box would accept: a Ctrl+V that got through would show as "200f".
        QApplication::clipboard()->setText("f");
        ShowOptions();
        EditAddress(before);
        if (selected)
            AddressEdit()->selectAll();

        // Sends the key together with exactly the text of the row, so control characters such as
        // "\x18" reach the filter.
        QTest::sendKeyEvent(QTest::Click, AddressEdit(), key, text, modifiers);

        QCOMPARE(AddressEdit()->text(), after);
    }

    void typedAfterBackspaceFillsTheFourPlaces()
    {
        FormsFixture forms;
        ShowOptions();
        EditAddress("2000");
        QTest::keyClick(AddressEdit(), Qt::Key_Backspace);
        // Backspace leaves "200". The f takes the free fourth place, and the E is refused.
        QTest::keyClicks(AddressEdit(), "fE");
        QCOMPARE(AddressEdit()->text(), QString("200f"));
    }

    void pastedTextIsNotFilteredButCutToFourCharacters()
    {
        FormsFixture forms;
        ShowOptions();
        QApplication::clipboard()->setText("C000$");
        EditAddress("");
        // Calls paste() itself, since the filter stops the keys for it. The capital C gets in and
        // the $ is lost only as the fifth character.
        AddressEdit()->paste();
        QCOMPARE(AddressEdit()->text(), QString("C000"));
    }

    void okStoresTheBoxText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnterInTheBox");
        QTest::newRow("3000 by click") << "3000" << false;
        // An empty box is stored as it is, not replaced by a default.
        QTest::newRow("empty by click") << "" << false;
        QTest::newRow("3000 by Enter in the box") << "3000" << true;
    }

    void okStoresTheBoxText()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byEnterInTheBox);
        FormsFixture forms;
        bool acted = false;
        // Queued before the action is triggered, because the trigger returns only after the dialog
        // has been closed. With Options() as the context the call is dropped if the dialog no
        // longer exists.
        QTimer::singleShot(0, Options(), [&] {
            acted = true;
            ReplaceAddress(typed);
            if (byEnterInTheBox)
                QTest::keyClick(AddressEdit(), Qt::Key_Return);
            else
                QTest::mouseClick(OkButton(), Qt::LeftButton);
        });

        ActionOf(MainForm(), "OptionsAction")->trigger();

        // Shows that the queued part ran while the action was still busy, so the checks below are
        // about the text it typed.
        QVERIFY(acted);
        QVERIFY(Options()->isHidden());
        QCOMPARE(ExportAddress(), typed);
    }

    void closeBoxKeepsTheAddressButNotTheText()
    {
        FormsFixture forms;
        ShowOptions();
        ReplaceAddress("3000");
        QTest::mouseClick(OkButton(), Qt::LeftButton);
        ShowOptions();
        ReplaceAddress("4000");
        // Closing without OK: 4000 stays in the box, but the stored address is still 3000.
        Options()->close();
        QVERIFY(Options()->isHidden());
        QCOMPARE(ExportAddress(), QString("3000"));

        ShowOptions();
        // The box is not refilled from the stored address when the dialog is shown again, so OK
        // now stores the text left in it.
        QCOMPARE(AddressEdit()->text(), QString("4000"));
        QTest::keyClick(OkButton(), Qt::Key_Return);
        QCOMPARE(ExportAddress(), QString("4000"));
    }

    void escapeDoesNotClose()
    {
        FormsFixture forms;
        ShowOptions();
        ReplaceAddress("3000");
        QTest::keyClick(AddressEdit(), Qt::Key_Escape);
        // Sent to the button as well, as the focused control sees the key first and could treat it
        // differently.
        QTest::keyClick(OkButton(), Qt::Key_Escape);
        QVERIFY(Options()->isVisible());
        // 2000 is the address a new set starts with; the typed 3000 was not stored.
        QCOMPARE(ExportAddress(), QString("2000"));
    }

    void controlsFollowTheSettingsAtEveryShowing()
    {
        FormsFixture forms;
        SetDrawMode(1);
        TheView().SetShowGrid(true);
        ShowOptions();
        QVERIFY(InvertModeButton()->isChecked());
        QVERIFY(!DrawModeButton()->isChecked());
        QVERIFY(GridCheckBox()->isChecked());

        // The click changes the view's mode at once, before the dialog is closed, and closing does
        // not take it back.
        ClickIndicator(DrawModeButton());
        QCOMPARE(DrawMode(), 0);
        Options()->close();
        QCOMPARE(DrawMode(), 0);

        // Changed behind the hidden dialog: the controls must be read afresh from the view at the
        // next showing.
        SetDrawMode(1);
        TheView().SetShowGrid(false);
        ShowOptions();
        QVERIFY(InvertModeButton()->isChecked());
        QVERIFY(!GridCheckBox()->isChecked());
        // Invert is checked already, so clicking it alone would prove nothing. Going to Draw and
        // back shows that the second click counts.
        ClickIndicator(DrawModeButton());
        ClickIndicator(InvertModeButton());
        QCOMPARE(DrawMode(), 1);
    }

    void arrowKeysPickTheDrawMode()
    {
        FormsFixture forms;
        ShowOptions();
        DrawModeButton()->setFocus();
        // Moving to the other button with an arrow key also checks it, so the mode changes without
        // a click.
        QTest::keyClick(DrawModeButton(), Qt::Key_Down);
        QCOMPARE(DrawMode(), 1);
        QTest::keyClick(InvertModeButton(), Qt::Key_Up);
        QCOMPARE(DrawMode(), 0);
    }

    void gridTickRedrawsTheZoomedViewAtOnce()
    {
        FormsFixture forms;
        // The reference is taken once and the later reads go through it, so each one sees the
        // picture as last drawn.
        const Canvas& zoomed = std::as_const(*Find<Picture>(MainForm(), "ZoomedImage")).canvas();
        ShowOptions();

        ClickIndicator(GridCheckBox());
        QVERIFY(TheView().ShowGrid());
        QVERIFY(Options()->isVisible());
        // The last pixel of a row covers x from 112 to 127. Its grid line is at 126, and 127 stays
        // white.
        QCOMPARE(zoomed.Pixel(126, 0), clGridGrey);
        QCOMPARE(zoomed.Pixel(127, 0), clWhite);

        ClickIndicator(GridCheckBox());
        QVERIFY(!TheView().ShowGrid());
        QCOMPARE(zoomed.Pixel(126, 0), clWhite);

        // Ticked again so that the closing is tested with the grid on: it must keep both the
        // setting and the drawn line.
        ClickIndicator(GridCheckBox());
        Options()->close();
        QVERIFY(TheView().ShowGrid());
        QCOMPARE(zoomed.Pixel(126, 0), clGridGrey);
    }

    void focusStartsOnOkAndTabsThroughTheSettings()
    {
        FormsFixture forms;
        ShowOptions();
        QCOMPARE(QApplication::focusWidget(), OkButton());
        // Tab stops at the selected radio button only; the arrow keys move inside the group.
        const QList<QWidget*> order{DrawModeButton(), GridCheckBox(), AddressEdit(), OkButton()};
        // The list ends with the OK button, where the focus began, so the four steps also prove
        // that the round closes. The focus is asked for anew each time, because the key has to go
        // to the control that has it now.
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void captionsAreNotClipped()
    {
        FormsFixture forms;
        // The checks below hold for this size only.
        QCOMPARE(Options()->size(), QSize(345, 185));
        for (QWidget* control : Options()->findChildren<QWidget*>()) {
            const char* kind = control->metaObject()->className();
            // Controls inside a group box have positions relative to that box, so each is mapped
            // to the dialog before the comparison.
            const QRect inDialog(control->mapTo(Options(), QPoint(0, 0)), control->size());
            QVERIFY2(Options()->rect().contains(inDialog), kind);
            // A control narrower than its size hint cuts off its caption. Controls of other kinds
            // may be narrower.
            if (control->inherits("QRadioButton") || control->inherits("QCheckBox") || control->inherits("QLabel"))
                QVERIFY2(control->sizeHint().width() <= control->width(), kind);
            // A group box does not report a title that is too long through its width, so the
            // title's rectangle is worked out and compared.
            if (auto* box = qobject_cast<QGroupBox*>(control))
                QVERIFY2(box->rect().contains(TitleRect(*box)), qPrintable(box->title()));
        }
    }
};

QTEST_MAIN(OptionsTest)
#include "OptionsTest.moc"
