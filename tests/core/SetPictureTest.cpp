// The set as a sheet picture and pictures read as characters: cells in order, dark
// pixels as ink, scales, and sizes that do not divide into cells.
#include "core/render/SetPicture.h"

#include <QTest>

namespace {

constexpr TColor Ink = RGB(10, 20, 30);
constexpr TColor Paper = RGB(250, 240, 230);

// Row 0 of character n comes to 57n modulo 256, and as 57 is odd that byte differs for each of the
// 256 characters. Rows within a character step by 7, so a swapped character or row shows up in a
// comparison.
charset::Bytes NumberedSet()
{
    charset::Bytes set{};
    for (std::size_t i = 0; i < set.size(); ++i)
        set[i] = std::uint8_t(i * 7 + i / 8);
    return set;
}

}  // namespace

Q_DECLARE_METATYPE(pixels::Image)

class SetPictureTest : public QObject {
    Q_OBJECT

private slots:
    void sheetPlacesEveryCharacterPixel()
    {
        charset::Bytes set{};
        // Each character takes 8 bytes, so this is byte 138.
        set[8 * 17 + 2] = 0x81;  // character 17: row 2, leftmost and rightmost pixel
        const pixels::Image sheet = setpicture::RenderSheet(set, Ink, Paper, 3);
        // 16 characters of 8 pixels at scale 3 give 16 * 8 * 3 = 384 on each side.
        QCOMPARE(sheet.Width, 384);
        QCOMPARE(sheet.Height, 384);
        // Character 17 sits in sheet column 1, row 1, each pixel 3 x 3.
        const int left = 24;
        const int top = 24 + 2 * 3;
        for (int dy = 0; dy < 3; ++dy)
            for (int dx = 0; dx < 3; ++dx) {
                QCOMPARE(sheet.At(left + dx, top + dy), Ink);
                // The rightmost pixel is number 7, which starts 7 * 3 = 21 sheet pixels further
                // right.
                QCOMPARE(sheet.At(left + 21 + dx, top + dy), Ink);
                QCOMPARE(sheet.At(left + 3 + dx, top + dy), Paper);
            }
        // Two pixels of 3 x 3 make 18, so no other character or gap may hold ink.
        QCOMPARE(std::count(sheet.Colors.begin(), sheet.Colors.end(), Ink), 18);
    }

    void sheetReadsBackAsTheSet()
    {
        const charset::Bytes set = NumberedSet();
        for (int scale = 1; scale <= setpicture::LargestScale; ++scale) {
            const Result<std::vector<std::uint8_t>> rows =
                setpicture::ImageToCharacters(setpicture::RenderSheet(set, Ink, Paper, scale), scale);
            QVERIFY(bool(rows));
            // With both ends given, std::equal compares lengths too, so a short or overlong result
            // fails as well.
            QVERIFY(std::equal(rows->begin(), rows->end(), set.begin(), set.end()));
        }
    }

    void cellsAreReadInOrder()
    {
        // Three cells in a row, then three below: characters 0..5, each with its number's
        // pixels in its top row; a cell of mid-grey stays empty.
        pixels::Image image(24, 16, RGB(255, 255, 255));
        for (int cell = 0; cell < 6; ++cell)
            for (int bit = 0; bit < 8; ++bit)
                if ((cell + 1) & (0x80 >> bit))
                    image.At((cell % 3) * 8 + bit, (cell / 3) * 8) = RGB(127, 127, 127);
        // 127 above counts as ink and 128 does not, which pins the threshold between them. This
        // pixel is in the last row of cell 3, read back as byte 31.
        image.At(0, 15) = RGB(128, 128, 128);
        const Result<std::vector<std::uint8_t>> rows = setpicture::ImageToCharacters(image);
        QVERIFY(bool(rows));
        QCOMPARE(rows->size(), std::size_t{48});
        for (int cell = 0; cell < 6; ++cell)
            QCOMPARE((*rows)[std::size_t(8 * cell)], std::uint8_t(cell + 1));
        QCOMPARE((*rows)[8 * 3 + 7], std::uint8_t{0});
    }

    void aLargePictureFillsOneSet()
    {
        // 20 x 20 cells are 400 characters, more than the 256 a set holds. The rest are left out
        // without an error.
        pixels::Image image(8 * 20, 8 * 20, RGB(0, 0, 0));
        const Result<std::vector<std::uint8_t>> rows = setpicture::ImageToCharacters(image);
        QVERIFY(bool(rows));
        QCOMPARE(rows->size(), charset::SetSize);
    }

    void picturesThatDoNotDivideAreRefused_data()
    {
        QTest::addColumn<pixels::Image>("image");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("reason");
        QTest::newRow("width") << pixels::Image(12, 8) << 1
                               << "The picture is 12 × 8 pixels; its width and height must be multiples of 8.";
        QTest::newRow("height") << pixels::Image(8, 9) << 1 << "The picture is 8 × 9 pixels";
        // Zero is a multiple of 8, so a check of the remainder alone would let the empty picture
        // through.
        QTest::newRow("empty") << pixels::Image() << 1 << "The picture is 0 × 0 pixels";
        // At scale 2 a cell is 16 pixels wide, and 24 is one and a half of them. The same size is
        // accepted at scale 1.
        QTest::newRow("scaled cell") << pixels::Image(24, 16) << 2 << "multiples of 16";
        // The size divides into one cell at scale 2, so only the single black pixel inside a white
        // block can cause the refusal.
        pixels::Image speckled(16, 16, RGB(255, 255, 255));
        speckled.At(3, 0) = RGB(0, 0, 0);
        QTest::newRow("block of two colours") << speckled << 2 << "not made of 2 × 2 blocks of one colour";
    }

    void picturesThatDoNotDivideAreRefused()
    {
        QFETCH(pixels::Image, image);
        QFETCH(int, scale);
        QFETCH(QString, reason);
        const Result<std::vector<std::uint8_t>> rows = setpicture::ImageToCharacters(image, scale);
        QVERIFY(!rows);
        // The text is searched for, not compared whole, so a row may give just the part of the
        // message that matters to it.
        QVERIFY2(QString::fromStdString(rows.error()).contains(reason), rows.error().c_str());
    }
};

QTEST_APPLESS_MAIN(SetPictureTest)
#include "SetPictureTest.moc"
