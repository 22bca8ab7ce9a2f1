// Copying the selected character to the system clipboard and pasting one over it.
#include "Forms.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

namespace {

// Character n owns the eight bytes from offset 8 * n, one per pixel row from the top, so 65 is
// bytes 520 to 527.
QByteArray CharacterBytes(int character) { return SetBytes().mid(8 * character, 8); }

QAction* UndoAction() { return ActionOf(MainForm(), "UndoAction"); }

}  // namespace

// Every test builds its own FormsFixture, but the clipboard belongs to the application and
// outlives it. A test that pastes therefore first puts there what it needs, or clears it.
class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void copyThenPasteIntoAnotherSlot()
    {
        FormsFixture forms;
        FillSetWithPattern();
        // The final check after the undo needs 65 and 200 to hold different bytes, which the
        // pattern provides.
        PickOnSheet(65);
        const QByteArray copied = CharacterBytes(65);
        QTest::keySequence(MainForm(), QKeySequence("Ctrl+C"));
        // Copying changes nothing of the set.
        QVERIFY(!TheProject().Set().IsModified());

        PickOnSheet(200);
        QTest::keySequence(MainForm(), QKeySequence("Ctrl+V"));
        QCOMPARE(CharacterBytes(200), copied);
        // The paste must reach the view's editing copy as well as the set, or the two would show
        // different characters.
        const charset::Rows editChar = TheView().SelectedRows();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(editChar.data()), 8), copied);
        QCOMPARE(TheView().Selected(), 200);
        QCOMPARE(MainForm()->windowTitle(), QString("Mosaikon V2.0 - Untitled *"));
        QCOMPARE(UndoAction()->text(), QString("&Undo Paste"));
        // One undo has to take back the bytes and the modified state together.
        UndoAction()->trigger();
        QVERIFY(CharacterBytes(200) != copied);
        QVERIFY(!TheProject().Set().IsModified());
    }

    void copyOffersTextAndAPictureInTheViewsColours()
    {
        FormsFixture forms;
        const QByteArray letter = QByteArray::fromHex("3c666e6e60623c00");
        LoadIntoEditor(letter);
        // A colour set just for this test shows that the picture takes its ink from the view. The
        // background is passed back unchanged.
        TheView().SetColors(RGB(0, 0, 200), TheView().Background());
        ActionOf(MainForm(), "CopyAction")->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), QString("$3c,$66,$6e,$6e,$60,$62,$3c,$00"));
        const QImage picture = qvariant_cast<QImage>(data->imageData());
        QCOMPARE(picture.size(), QSize(8, 8));
        // The top row 0x3c is 00111100, so pixel 2 is the first ink pixel and pixel 0 is
        // background.
        QCOMPARE(picture.pixel(2, 0), qRgb(0, 0, 200));
        QCOMPARE(picture.pixel(0, 0), qRgb(255, 255, 255));
    }

    void pastesEachForm_data()
    {
        QTest::addColumn<QString>("text");
        // A size of 0 means no picture, and an empty text means no text is put on the clipboard.
        QTest::addColumn<int>("pictureSize");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray letter = QByteArray::fromHex("3c666e6e60623c00");
        QTest::newRow("assembler line") << "$3c,$66,$6e,$6e,$60,$62,$3c,$00" << 0 << letter;
        QTest::newRow("C bytes on lines") << "0x3c,\n0x66,\n0x6e,\n0x6e,\n0x60,\n0x62,\n0x3c,\n0x00\n" << 0 << letter;
        QTest::newRow("decimal with spaces") << "60 102 110 110 96 98 60 0" << 0 << letter;
        QTest::newRow("a 24 x 24 picture") << "" << 24 << letter;
        // The text cannot be read as a character, so the paste has to go on to the picture instead
        // of giving up.
        QTest::newRow("text that is no character beside a picture") << "hello" << 8 << letter;
    }

    void pastesEachForm()
    {
        QFETCH(QString, text);
        QFETCH(int, pictureSize);
        QFETCH(QByteArray, expected);
        FormsFixture forms;
        auto* data = new QMimeData;
        if (!text.isEmpty())
            data->setText(text);
        if (pictureSize > 0) {
            QImage picture(pictureSize, pictureSize, QImage::Format_RGB32);
            for (int y = 0; y < pictureSize; ++y)
                for (int x = 0; x < pictureSize; ++x) {
                    // Scales the character up by whole blocks. At size 24, x = 6 to 8 give column
                    // 2 and mask 0x20, which is set in 0x3c, so those pixels are ink.
                    const bool ink = std::uint8_t(expected[y * 8 / pictureSize]) & (0x80 >> (x * 8 / pictureSize));
                    // Neither colour is pure black or white, so the paste has to tell ink from
                    // paper by which is darker.
                    picture.setPixel(x, y, ink ? qRgb(40, 40, 90) : qRgb(230, 230, 200));
                }
            data->setImageData(picture);
        }
        // The clipboard takes ownership of the data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
        PickOnSheet(9);
        ActionOf(MainForm(), "PasteAction")->trigger();
        QCOMPARE(CharacterBytes(9).toHex(), expected.toHex());
        QVERIFY(forms.dialogs.informations.isEmpty());
    }

    void aClipboardWithoutACharacterChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
        // The rows sit just outside the accepted form: one number short of eight, one value above
        // 255, one number too many.
        QTest::newRow("seven numbers") << "1,2,3,4,5,6,7";
        QTest::newRow("256") << "256,0,0,0,0,0,0,0";
        QTest::newRow("a ninth number") << "1,2,3,4,5,6,7,8,9";
        QTest::newRow("nonsense") << "Dear diary";
        QTest::newRow("empty clipboard") << "";
    }

    void aClipboardWithoutACharacterChangesNothing()
    {
        QFETCH(QString, text);
        FormsFixture forms;
        FillSetWithPattern();
        PickOnSheet(9);
        const charset::Bytes before = TheProject().Set().Bytes();
        // Removes what an earlier test left, which the empty row would otherwise paste.
        QGuiApplication::clipboard()->clear();
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
        ActionOf(MainForm(), "PasteAction")->trigger();
        QVERIFY(TheProject().Set().Bytes() == before);
        QCOMPARE(forms.dialogs.informations, QStringList{"The clipboard holds no character."});
        QVERIFY(!TheProject().Set().IsModified());
        // A refused paste must not leave an undo step either.
        QVERIFY(!UndoAction()->isEnabled());
    }
};

QTEST_MAIN(ClipboardTest)
#include "ClipboardTest.moc"
