// The Import picture dialog: its preview follows each setting without holding up the
// window, the last setting wins, the budget follows the mode, and the colours it is
// given are the ones its result is made in.
#include "Forms.h"
#include "TestFiles.h"
#include "core/machine/Palette.h"
#include "dialogs/ImportPictureForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Bands of colour in many shades, which no budget of a few characters shows exactly.
pixels::Image ManyColours()
{
    pixels::Image picture(96, 48);
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            picture.At(x, y) = RGB(std::uint8_t(x * 255 / 95), std::uint8_t(y * 5), std::uint8_t((x ^ y) * 3));
    return picture;
}

QString ErrorText(const ImportPictureForm& form) { return Find<QLabel>(&form, "ErrorLabel")->text(); }

QImage PreviewImage(const ImportPictureForm& form) { return Find<QLabel>(&form, "PreviewView")->pixmap().toImage(); }

bool WaitForPreview(const ImportPictureForm& form)
{
    return QTest::qWaitFor([&] { return form.PreviewIsCurrent(); }, 20000);
}

// The figures the dialog shows for a result.
QString FiguresOf(const reduction::Reduced& reduced)
{
    return QString("%1 characters used.").arg(reduced.CharactersUsed);
}

}  // namespace

class ImportPictureTest : public QObject {
    Q_OBJECT

private slots:
    void previewFollowsTheSettings()
    {
        FormsFixture forms;
        const pixels::Image picture = ManyColours();
        ImportPictureForm form(MainForm(), picture, reduction::Settings{});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), "Import picture");
        QVERIFY(WaitForPreview(form));
        const QImage first = PreviewImage(form);
        QVERIFY(ErrorText(form).endsWith(FiguresOf(*reduction::ReducePicture(picture, {}))));

        // Four characters typed into the budget: the preview catches up with them.
        auto* characters = Find<QSpinBox>(&form, "CharactersBox");
        characters->setFocus();
        characters->selectAll();
        QTest::keyClicks(characters, "4");
        QCOMPARE(form.Chosen().Characters, 4);
        // The screen is made away from the window: its result comes through the event loop.
        QVERIFY(!form.PreviewIsCurrent());
        QVERIFY(WaitForPreview(form));
        const reduction::Reduced four = *reduction::ReducePicture(picture, form.Chosen());
        QCOMPARE(four.CharactersUsed, 4);
        QVERIFY(ErrorText(form).endsWith(FiguresOf(four)));
        QVERIFY(ErrorText(form).startsWith("Mean error per pixel "));
        QVERIFY(PreviewImage(form) != first);
        QCOMPARE(form.ChosenResult()->Screen, four.Screen);
    }

    // Settings changed faster than the screens are made: what is shown at the end is what
    // the last of them makes, and the window answered all along.
    void lastSettingWins()
    {
        FormsFixture forms;
        const pixels::Image picture = ManyColours();
        ImportPictureForm form(MainForm(), picture, reduction::Settings{});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* dithering = Find<QComboBox>(&form, "DitheringBox");
        auto* characters = Find<QSpinBox>(&form, "CharactersBox");
        for (int budget : {200, 100, 50, 7}) {
            characters->setValue(budget);
            QTest::keyClick(dithering, Qt::Key_Down);
        }
        QCOMPARE(form.Chosen().Dithering, dither::Dithering::FloydSteinberg);
        QVERIFY(WaitForPreview(form));
        const reduction::Reduced last = *reduction::ReducePicture(picture, form.Chosen());
        QVERIFY(ErrorText(form).endsWith(FiguresOf(last)));
        QCOMPARE(form.ChosenResult()->Set, last.Set);
    }

    // Each mode caps the budget at what its set can show and asks for the colours it shares.
    void modeCapsTheBudgetAndNamesItsColours_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("colours");
        QTest::newRow("standard") << int(screen::DisplayMode::Standard) << 256 << 1;
        QTest::newRow("reverse") << int(screen::DisplayMode::Reverse) << 128 << 1;
        QTest::newRow("multicolour") << int(screen::DisplayMode::Multicolour) << 256 << 3;
        QTest::newRow("extended background") << int(screen::DisplayMode::ExtendedBackground) << 64 << 4;
    }

    void modeCapsTheBudgetAndNamesItsColours()
    {
        QFETCH(int, mode);
        QFETCH(int, limit);
        QFETCH(int, colours);
        FormsFixture forms;
        ImportPictureForm form(MainForm(), ManyColours(), reduction::Settings{});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Find<QComboBox>(&form, "ModeBox")->setCurrentIndex(mode);
        QCOMPARE(Find<QSpinBox>(&form, "CharactersBox")->maximum(), limit);
        QCOMPARE(form.Chosen().Characters, std::min(256, limit));
        const std::array<const char*, 4> panels = {"BackgroundPanel", "Multicolour1Panel", "Multicolour2Panel",
                                                   "Background3Panel"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Find(&form, panels[std::size_t(i)])->isVisible(), i < colours);

        // Automatic colours show what the picture was given, and fixing them starts there.
        QVERIFY(WaitForPreview(form));
        const screen::ScreenData automaticScreen = form.ChosenResult()->Screen;
        QCOMPARE(Find<ColorPanel>(&form, "BackgroundPanel")->Color(), palette::PaletteColor(automaticScreen.BackColor));
        if (colours > 1)
            QCOMPARE(Find<ColorPanel>(&form, "Multicolour1Panel")->Color(),
                     palette::PaletteColor(automaticScreen.Display.Multicolour1));

        // The colours fixed are the mode's registers, picked from the palette.
        auto* automatic = Find<QCheckBox>(&form, "AutomaticColoursBox");
        // On its box, which the form's column stretches far beyond its caption.
        QTest::mouseClick(automatic, Qt::LeftButton, {}, QPoint(6, automatic->height() / 2));
        QVERIFY(!automatic->isChecked());
        forms.dialogs.paletteAnswers = {5};
        QTest::mouseClick(Find(&form, panels[std::size_t(colours - 1)]), Qt::LeftButton);
        const reduction::Settings chosen = form.Chosen();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(chosen.Fixed[std::size_t(i)].has_value(), i < colours);
        QCOMPARE(int(*chosen.Fixed[std::size_t(colours - 1)]), 5);
        QVERIFY(WaitForPreview(form));
        QCOMPARE(form.ChosenResult()->Screen.Display.Mode, screen::DisplayMode(mode));
        if (colours == 1)
            QCOMPARE(int(form.ChosenResult()->Screen.BackColor), 5);
        else
            QCOMPARE(form.ChosenResult()->Screen.BackColor, automaticScreen.BackColor);
    }

    // The dialog opens at the settings it is given; OK accepts them and Esc cancels.
    void startsAtItsSettingsAndCloses()
    {
        FormsFixture forms;
        reduction::Settings start;
        start.Mode = screen::DisplayMode::Multicolour;
        start.Characters = 128;
        start.Dithering = dither::Dithering::Ordered;
        start.Fixed = {std::uint8_t(113), std::uint8_t(50), std::uint8_t(7), std::nullopt};
        ImportPictureForm form(MainForm(), ManyColours(), start);
        QVERIFY(form.Chosen() == start);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!Find<QCheckBox>(&form, "AutomaticColoursBox")->isChecked());
        QVERIFY(WaitForPreview(form));
        QTest::mouseClick(Find<QDialogButtonBox>(&form, "ImportButtons")->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));

        ImportPictureForm cancelled(MainForm(), ManyColours(), start);
        cancelled.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cancelled));
        QTest::keyClick(&cancelled, Qt::Key_Escape);
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(ImportPictureTest)
#include "ImportPictureTest.moc"
