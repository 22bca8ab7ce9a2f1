// Copying the selected character to the system clipboard and pasting one over it.
#include "Forms.h"
#include "Main.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

namespace {

QByteArray CharacterBytes(int character)
{
    return QByteArray(reinterpret_cast<const char*>(&CharSet[8 * character]), 8);
}

}  // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void copyThenPasteIntoAnotherSlot()
    {
        FormsFixture forms;
        FillSetWithPattern();
        MainForm->DrawCharSet();
        PickOnSheet(65);
        const QByteArray copied = CharacterBytes(65);
        QTest::keySequence(MainForm, QKeySequence("Ctrl+C"));
        // Copying changes nothing of the set.
        QVERIFY(Saved);

        PickOnSheet(200);
        QTest::keySequence(MainForm, QKeySequence("Ctrl+V"));
        QCOMPARE(CharacterBytes(200), copied);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(EditChar.data()), 8), copied);
        QCOMPARE(CurrentIndex, 200);
        QCOMPARE(MainForm->windowTitle(), QString("Mosaikon V2.0 - Untitled *"));
        QCOMPARE(MainForm->Undo1->text(), QString("&Undo Paste"));
        MainForm->Undo1->trigger();
        QVERIFY(CharacterBytes(200) != copied);
        QVERIFY(Saved);
    }

    void copyOffersTextAndAPictureInTheViewsColours()
    {
        FormsFixture forms;
        const QByteArray letter = QByteArray::fromHex("3c666e6e60623c00");
        std::copy(letter.begin(), letter.end(), CharSet.begin());
        MainForm->DrawCurrentChar();
        MainForm->InkColorPanel->SetColor(RGB(0, 0, 200));
        MainForm->Copy1->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), QString("$3c,$66,$6e,$6e,$60,$62,$3c,$00"));
        const QImage picture = qvariant_cast<QImage>(data->imageData());
        QCOMPARE(picture.size(), QSize(8, 8));
        QCOMPARE(picture.pixel(2, 0), qRgb(0, 0, 200));
        QCOMPARE(picture.pixel(0, 0), qRgb(255, 255, 255));
    }

    void pastesEachForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pictureSize");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray letter = QByteArray::fromHex("3c666e6e60623c00");
        QTest::newRow("assembler line") << "$3c,$66,$6e,$6e,$60,$62,$3c,$00" << 0 << letter;
        QTest::newRow("C bytes on lines") << "0x3c,\n0x66,\n0x6e,\n0x6e,\n0x60,\n0x62,\n0x3c,\n0x00\n" << 0 << letter;
        QTest::newRow("decimal with spaces") << "60 102 110 110 96 98 60 0" << 0 << letter;
        QTest::newRow("a 24 x 24 picture") << "" << 24 << letter;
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
                    const bool ink = std::uint8_t(expected[y * 8 / pictureSize]) & (0x80 >> (x * 8 / pictureSize));
                    picture.setPixel(x, y, ink ? qRgb(40, 40, 90) : qRgb(230, 230, 200));
                }
            data->setImageData(picture);
        }
        QGuiApplication::clipboard()->setMimeData(data);
        PickOnSheet(9);
        MainForm->Paste1->trigger();
        QCOMPARE(CharacterBytes(9).toHex(), expected.toHex());
        QVERIFY(forms.dialogs.informations.isEmpty());
    }

    void aClipboardWithoutACharacterChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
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
        const charset::Bytes before = CharSet;
        QGuiApplication::clipboard()->clear();
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
        MainForm->Paste1->trigger();
        QVERIFY(CharSet == before);
        QCOMPARE(forms.dialogs.informations, QStringList{"The clipboard holds no character."});
        QVERIFY(Saved);
        QVERIFY(!MainForm->Undo1->isEnabled());
    }
};

QTEST_MAIN(ClipboardTest)
#include "ClipboardTest.moc"
