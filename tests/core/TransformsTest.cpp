/*
 * Passes character transforms around as plain function pointers, so that a table row can hold a
 * single transform or a chain of them. A character is eight row bytes, which FromHex and ToHex
 * turn from and into 16 hex digits. One table gives exact results for one character, another sets
 * two chains against each other over 400 generated characters, and the last two tests use one or
 * two lit pixels, so that a lost edge pixel or a wrong direction shows. Qt Test fills a table from
 * the _data slot before it runs the slot of the same name.
 */
#include "core/charset/Transforms.h"

#include "core/charset/CharSet.h"

#include <QByteArray>
#include <QTest>

#include <random>
#include <vector>

using charset::Rows;
using Transform = Rows (*)(const Rows&);
// Qt's table columns and QFETCH need the function pointer type known as a metatype.
Q_DECLARE_METATYPE(Transform)

namespace {

// Needs at least 16 hex digits: at(r) reads bytes 0 to 7 and must stay inside the array.
Rows FromHex(const char* hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    Rows rows{};
    for (int r = 0; r < charset::RowsPerChar; ++r)
        rows[r] = static_cast<std::uint8_t>(bytes.at(r));
    return rows;
}

// toHex gives small letters, so toUpper is needed to match the capitals of the expected values.
QByteArray ToHex(const Rows& rows)
{
    return QByteArray(reinterpret_cast<const char*>(rows.data()), charset::RowsPerChar).toHex().toUpper();
}

// Step and Times are template arguments, so each pair becomes a function of its own that fits
// Transform.
template <Transform Step, int Times>
Rows Repeat(const Rows& rows)
{
    Rows result = rows;
    for (int i = 0; i < Times; ++i)
        result = Step(result);
    return result;
}

// The order is that of the arguments: Compose<ShiftDown, ShiftUp> shifts down first.
template <Transform First, Transform Then>
Rows Compose(const Rows& rows)
{
    return Then(First(rows));
}

Rows Same(const Rows& rows) { return rows; }

std::vector<Rows> RandomCharacters()
{
    // The fixed seed keeps the characters the same from run to run, so a failure can be repeated.
    std::mt19937 generator(20240611);
    // Draws int because std::uniform_int_distribution does not allow an 8-bit type; the range 0 to
    // 255 makes the later cast lossless.
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<Rows> characters(400);
    for (Rows& rows : characters)
        for (std::uint8_t& row : rows)
            row = static_cast<std::uint8_t>(byte(generator));
    return characters;
}

}  // namespace

// Checks the character transforms against a hand-worked character and against the
// identities that hold for every character.
class TransformsTest : public QObject {
    Q_OBJECT

private slots:
    void workedCharacter_data();
    void workedCharacter();
    void identities_data();
    void identities();
    void horizontalShiftsWrapTheEdgePixel_data();
    void horizontalShiftsWrapTheEdgePixel();
    void rotationsTurnTheCornerPixelTheRightWay();
};

void TransformsTest::workedCharacter_data()
{
    QTest::addColumn<Transform>("transform");
    QTest::addColumn<QByteArray>("expected");

    using namespace transforms;
    QTest::newRow("Inverse") << &Inverse << QByteArray("037F7F077F7F7FFF");
    // Bit 7 is the leftmost pixel: FC is 11111100 and mirrors to 00111111, which is 3F.
    QTest::newRow("FlipX") << &FlipX << QByteArray("3F01011F01010100");
    QTest::newRow("FlipY") << &FlipY << QByteArray("00808080F88080FC");
    // The rows move round in a ring: the top row FC comes back at the bottom.
    QTest::newRow("ShiftUp") << &ShiftUp << QByteArray("8080F880808000FC");
    QTest::newRow("ShiftDown") << &ShiftDown << QByteArray("00FC8080F8808080");
    // The bit pushed out returns on the other side: FC, 11111100, becomes 11111001, F9.
    QTest::newRow("ShiftLeft") << &ShiftLeft << QByteArray("F90101F101010100");
    QTest::newRow("ShiftRight") << &ShiftRight << QByteArray("7E40407C40404000");
    // The rightmost column becomes the top row. The left column, lit in rows 0 to 6, ends as the
    // bottom row 11111110, FE.
    QTest::newRow("RotateLeft") << &RotateLeft << QByteArray("00008090909090FE");
    QTest::newRow("RotateRight") << &RotateRight << QByteArray("7F09090909010000");
    QTest::newRow("Clear") << &Clear << QByteArray("0000000000000000");
}

void TransformsTest::workedCharacter()
{
    QFETCH(Transform, transform);
    QFETCH(QByteArray, expected);

    const Rows rows = FromHex("FC8080F880808000");
    // Kept to show that the transform returns a new character and leaves the one it was given
    // alone.
    const Rows before = rows;
    QCOMPARE(ToHex(transform(rows)), expected);
    QCOMPARE(ToHex(rows), ToHex(before));
}

// Each row names two ways to change a character that must always agree.
void TransformsTest::identities_data()
{
    QTest::addColumn<Transform>("left");
    QTest::addColumn<Transform>("right");

    using namespace transforms;
    QTest::newRow("Inverse twice") << &Repeat<Inverse, 2> << &Same;
    QTest::newRow("FlipX twice") << &Repeat<FlipX, 2> << &Same;
    QTest::newRow("FlipY twice") << &Repeat<FlipY, 2> << &Same;
    QTest::newRow("RotateLeft four times") << &Repeat<RotateLeft, 4> << &Same;
    QTest::newRow("RotateRight four times") << &Repeat<RotateRight, 4> << &Same;
    QTest::newRow("RotateLeft then RotateRight") << &Compose<RotateLeft, RotateRight> << &Same;
    QTest::newRow("ShiftUp eight times") << &Repeat<ShiftUp, 8> << &Same;
    QTest::newRow("ShiftDown eight times") << &Repeat<ShiftDown, 8> << &Same;
    QTest::newRow("ShiftLeft eight times") << &Repeat<ShiftLeft, 8> << &Same;
    QTest::newRow("ShiftRight eight times") << &Repeat<ShiftRight, 8> << &Same;
    QTest::newRow("ShiftUp undoes ShiftDown") << &Compose<ShiftDown, ShiftUp> << &Same;
    QTest::newRow("ShiftLeft undoes ShiftRight") << &Compose<ShiftRight, ShiftLeft> << &Same;
    QTest::newRow("half turn is both flips") << &Repeat<RotateLeft, 2> << &Compose<FlipX, FlipY>;
    QTest::newRow("RotateRight is three RotateLeft") << &RotateRight << &Repeat<RotateLeft, 3>;
}

void TransformsTest::identities()
{
    QFETCH(Transform, left);
    QFETCH(Transform, right);

    for (const Rows& rows : RandomCharacters())
        QCOMPARE(ToHex(left(rows)), ToHex(right(rows)));
}

void TransformsTest::horizontalShiftsWrapTheEdgePixel_data()
{
    QTest::addColumn<Transform>("transform");
    QTest::addColumn<QByteArray>("expected");

    // 81 is 10000001, both edge pixels lit: shifted left it is 00000011, 03, and shifted right
    // 11000000, C0.
    QTest::newRow("ShiftLeft") << &transforms::ShiftLeft << QByteArray("0300000000000000");
    QTest::newRow("ShiftRight") << &transforms::ShiftRight << QByteArray("C000000000000000");
}

void TransformsTest::horizontalShiftsWrapTheEdgePixel()
{
    QFETCH(Transform, transform);
    QFETCH(QByteArray, expected);

    QCOMPARE(ToHex(transform(FromHex("8100000000000000"))), expected);
}

void TransformsTest::rotationsTurnTheCornerPixelTheRightWay()
{
    // The identities would hold just as well with the two rotations swapped, so the direction
    // needs a case of its own: the top-right pixel goes to the top left one way and to the bottom
    // right the other.
    const Rows topRight = FromHex("0100000000000000");
    QCOMPARE(ToHex(transforms::RotateLeft(topRight)), QByteArray("8000000000000000"));
    QCOMPARE(ToHex(transforms::RotateRight(topRight)), QByteArray("0000000000000001"));
}

QTEST_APPLESS_MAIN(TransformsTest)
#include "TransformsTest.moc"
