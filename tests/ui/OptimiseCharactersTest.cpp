// Optimise characters over every screen of the project: equal characters merged, unused
// ones dropped but the marked ones kept, every screen showing the same pixels as before,
// and one undo step that brings every screen and the set back; and its dialog.
#include "Forms.h"
#include "core/render/ScreenPicture.h"
#include "dialogs/OptimiseDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

// The rows run from top to bottom, and the three shapes differ from each other, so only copies of
// the same shape can be merged.
constexpr charset::Rows LetterA = {0x18, 0x3C, 0x66, 0x7E, 0x66, 0x66, 0x66, 0x00};
constexpr charset::Rows LetterB = {0x7C, 0x66, 0x66, 0x7C, 0x66, 0x66, 0x7C, 0x00};
constexpr charset::Rows Unused = {0xFF, 0, 0, 0, 0, 0, 0, 0xFF};

// Character `code` starts at byte code * RowsPerChar, so 200 with 8 rows goes to 1600. Nothing
// checks the range: `code` must lie within the set.
void Put(charset::Bytes& set, int code, const charset::Rows& rows)
{
    std::copy(rows.begin(), rows.end(), set.begin() + code * charset::RowsPerChar);
}

// The rows are returned as a copy, so they stay as they were when the set changes later.
charset::Rows CharacterAt(int code)
{
    const charset::Bytes& set = TheProject().Set().Bytes();
    charset::Rows rows{};
    std::copy_n(set.begin() + code * charset::RowsPerChar, charset::RowsPerChar, rows.begin());
    return rows;
}

// A screen of spaces with `codes` from its first cell on.
screen::ScreenData ScreenOf(int width, int height, std::initializer_list<std::uint8_t> codes)
{
    screen::ScreenData data = screen::BlankScreen(width, height, 32, 1, 113);
    // The copy has no bounds check: `codes` may hold at most width * height entries. The cells
    // after them keep the space code 32.
    std::copy(codes.begin(), codes.end(), data.ScreenCodes.begin());
    return data;
}

// Draws each screen from its codes and the set they share. Optimising may rewrite both, so only
// the drawn result can show that nothing visible has changed.
std::vector<pixels::Image> EveryScreenShown()
{
    std::vector<pixels::Image> shown;
    for (int i = 0; i < TheProject().ScreenCount(); ++i)
        shown.push_back(screenpicture::RenderScreen(TheProject().ScreenAt(i).Data(), TheProject().Set().Bytes(), 1));
    return shown;
}

bool SameColors(const std::vector<pixels::Image>& a, const std::vector<pixels::Image>& b)
{
    // Lists of different length count as different, so a lost screen fails too.
    return std::ranges::equal(a, b,
                              [](const pixels::Image& x, const pixels::Image& y) { return x.Colors == y.Colors; });
}

}  // namespace

// Both tests of the command take pictures of all screens before it and compare them afterwards.
// The answers for the dialog are queued in forms.dialogs before the action is triggered; the last
// test runs the real dialog instead.
class OptimiseCharactersTest : public QObject {
    Q_OBJECT

private slots:
    void everyScreenIsRewrittenInOneStep()
    {
        FormsFixture forms;
        charset::Bytes set{};
        Put(set, 1, LetterA);
        // Codes 1 and 2 look the same and are both on screens, so merging them has to rewrite
        // cells. Codes 4 and 200 also look the same, but no screen uses either.
        Put(set, 2, LetterA);
        Put(set, 3, LetterB);
        Put(set, 4, Unused);
        Put(set, 200, Unused);
        LoadIntoEditor(set);
        SetUpScreen([](screen::ScreenData& s) { s = ScreenOf(40, 25, {1, 3, 1}); });
        TheProject().InsertScreen(1, "Second", ScreenOf(10, 5, {2, 3, 2}));
        TheProject().InsertScreen(2, "Third", ScreenOf(3, 2, {3}));
        // The step is recorded with the current screen. Making the middle one current shows that
        // it does not simply go to the first.
        TheProject().SetCurrentScreen(1);
        OpenDesigner();
        // Copies, not references, as the optimising changes the screens in place.
        const std::vector<screen::ScreenData> before = {
            TheProject().ScreenAt(0).Data(), TheProject().ScreenAt(1).Data(), TheProject().ScreenAt(2).Data()};
        const std::vector<pixels::Image> shownBefore = EveryScreenShown();

        optimise::Request request;
        // This alone separates 200 from 4: of two equal characters that no screen uses, the marked
        // one stays.
        request.Keep.set(200);
        forms.dialogs.optimiseAnswers = {request};
        ActionOf(DesignerForm(), "OptimiseCharactersAction")->trigger();
        // A, A again, B, the unused one, the kept one and the space: A twice is merged, the
        // unused one dropped.
        QCOMPARE(forms.dialogs.informations, QStringList{"6 characters → 4; 16 bytes saved."});
        // The second screen held 2, 3, 2. Code 2 was merged into 1, so its first and third cells
        // now say 1.
        QCOMPARE(TheProject().ScreenAt(1).Data().ScreenCodes[0], 1);
        QCOMPARE(TheProject().ScreenAt(1).Data().ScreenCodes[2], 1);
        // Codes given up are cleared to empty rows: 2 after the merge and 4 after the drop.
        QCOMPARE(CharacterAt(2), charset::Rows{});
        QCOMPARE(CharacterAt(4), charset::Rows{});
        QCOMPARE(CharacterAt(200), Unused);
        QVERIFY(SameColors(EveryScreenShown(), shownBefore));

        // One step, in the current screen's history; the others and the set count as unsaved.
        QCOMPARE(TheProject().Screen().History().count(), 1);
        QCOMPARE(TheProject().Screen().History().undoText(), "Optimise characters");
        QCOMPARE(TheProject().ScreenAt(0).History().count(), 0);
        QVERIFY(TheProject().ScreenAt(0).IsModified());
        QVERIFY(TheProject().ScreenAt(2).IsModified());
        QVERIFY(TheProject().Set().IsModified());
        // The set has changed, but its own history offers nothing to undo: only the screen's step
        // takes the change back.
        QVERIFY(!TheProject().Set().History().canUndo());

        // Kept for the redo, which must produce the same bytes again.
        const charset::Bytes optimised = TheProject().Set().Bytes();
        ActionOf(DesignerForm(), "UndoAction")->trigger();
        QCOMPARE(TheProject().Set().Bytes(), set);
        // The undo runs in one screen's history but must restore all three, also those whose
        // histories are empty.
        for (int i = 0; i < 3; ++i)
            QVERIFY(TheProject().ScreenAt(i).Data() == before[std::size_t(i)]);
        ActionOf(DesignerForm(), "RedoAction")->trigger();
        QCOMPARE(TheProject().Set().Bytes(), optimised);
        QCOMPARE(TheProject().ScreenAt(1).Data().ScreenCodes[2], 1);
        QVERIFY(SameColors(EveryScreenShown(), shownBefore));

        // Once more changes nothing, which is no step.
        forms.dialogs.optimiseAnswers = {request};
        // What is left is 1, 3, the kept 200 and the space 32: four characters with nothing to
        // merge or drop.
        ActionOf(DesignerForm(), "OptimiseCharactersAction")->trigger();
        QCOMPARE(forms.dialogs.informations.last(), "4 characters → 4; 0 bytes saved.");
        QCOMPARE(TheProject().Screen().History().count(), 1);
    }

    // Packing moves the characters down; a screen deleted since the step is passed over
    // when it is taken back.
    void packsAndSurvivesADeletedScreen()
    {
        FormsFixture forms;
        charset::Bytes set{};
        Put(set, 100, LetterA);
        Put(set, 150, LetterB);
        LoadIntoEditor(set);
        SetUpScreen([](screen::ScreenData& s) { s = ScreenOf(40, 25, {100}); });
        TheProject().InsertScreen(1, "Second", ScreenOf(4, 4, {150}));
        TheProject().SetCurrentScreen(0);
        OpenDesigner();
        const std::vector<pixels::Image> shownBefore = EveryScreenShown();
        optimise::Request request;
        // Keep stays empty, so packing may move any character.
        request.Pack = true;
        // The empty answer is Cancel: the first run must leave both the history and the set as
        // they were. The second run goes ahead.
        forms.dialogs.optimiseAnswers = {std::nullopt, request};
        ActionOf(DesignerForm(), "OptimiseCharactersAction")->trigger();
        QCOMPARE(TheProject().Screen().History().count(), 0);
        QCOMPARE(TheProject().Set().Bytes(), set);
        ActionOf(DesignerForm(), "OptimiseCharactersAction")->trigger();
        QVERIFY(SameColors(EveryScreenShown(), shownBefore));
        // The exact new codes are left open. Both must lie below 100, the lowest code the letters
        // had, and the pictures must still match.
        QVERIFY(TheProject().ScreenAt(0).Data().ScreenCodes[0] < 100);
        QVERIFY(TheProject().ScreenAt(1).Data().ScreenCodes[0] < 100);
        // The step still remembers this screen. Undoing it must restore the set and the first
        // screen without reaching for the one that is gone.
        TheProject().RemoveScreen(1);
        ActionOf(DesignerForm(), "UndoAction")->trigger();
        QCOMPARE(TheProject().Set().Bytes(), set);
        QCOMPARE(CurrentScreen().Data().ScreenCodes[0], 100);
    }

    void theDialogAsksForTheToleranceTheKeptCodesAndPacking()
    {
        FormsFixture forms;
        QStringList seen;
        // RunOptimiseDialog returns only when the dialog is closed, so the user's part is queued
        // first and runs inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            seen << dialog->windowTitle();
            auto* tolerance = dialog->findChild<QSpinBox*>("ToleranceBox");
            tolerance->setFocus();
            // With the old value selected, the typed 3 replaces it instead of being added to it.
            tolerance->selectAll();
            QTest::keyClicks(tolerance, "3");
            auto* keep = dialog->findChild<QLineEdit*>("KeepCodesEdit");
            auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            // The x cannot be read as a code, so OK is disabled while it stands there.
            QTest::keyClicks(keep, "1-3, x");
            seen << (ok->isEnabled() ? "enabled" : "disabled");
            // Takes away only the x. With $ff typed after it the list reads "1-3, $ff", and OK is
            // enabled again.
            QTest::keyClick(keep, Qt::Key_Backspace);
            QTest::keyClicks(keep, "$ff");
            seen << (ok->isEnabled() ? "enabled" : "disabled");
            auto* pack = dialog->findChild<QCheckBox*>("PackBox");
            // The click aims at the tick box itself, 6 pixels from the left, as Qt ignores clicks
            // beyond the caption.
            QTest::mouseClick(pack, Qt::LeftButton, {}, QPoint(6, pack->height() / 2));
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        const std::optional<optimise::Request> asked = RunOptimiseDialog(MainForm());
        QCOMPARE(seen, (QStringList{"Optimise characters", "disabled", "enabled"}));
        QVERIFY(asked);
        QCOMPARE(asked->Tolerance, 3);
        QVERIFY(asked->Pack);
        // Spaces and commas separate alike, and $ff is 255, so this list in another spelling must
        // give the same codes.
        QCOMPARE(asked->Keep, *optimise::ParseKeptCodes("1-3 255"));
    }
};

QTEST_MAIN(OptimiseCharactersTest)
#include "OptimiseCharactersTest.moc"
