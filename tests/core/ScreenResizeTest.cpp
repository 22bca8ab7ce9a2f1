/*
 * Checks that a screen keeps the right cells when it is given another size, and that such a change
 * can be undone. Small screens are written as letters, resized around an anchor and read back as
 * letters, with '.' for a blank cell. Since each letter's colour is its index in the starting
 * screen, one comparison of code and colour shows whether the two moved together. The last test
 * turns a resize into a change record and applies it in both directions.
 */
#include "core/screen/ScreenChanges.h"
#include "core/screen/ScreenResize.h"

#include <QTest>

namespace {

// LettersOf and the colour check in resized() test for the number 32 directly, so they must follow
// if this changes.
constexpr std::uint8_t BlankCode = 32;
// The cell 'f' of "abc/def/ghi" also has colour 5, so colour alone can't tell a new cell from a
// kept one; the checks go by the code.
constexpr std::uint8_t BlankColor = 5;

// A screen whose cells are the letters of `rows` ("abc/def"), each in the colour of its
// place, on background 7 in Multicolour.
screen::ScreenData Lettered(const QString& rows)
{
    const QStringList lines = rows.split('/');
    screen::ScreenData data = screen::BlankScreen(int(lines.front().size()), int(lines.size()), 0, 0, 7);
    data.Display.Mode = screen::DisplayMode::Multicolour;
    for (int row = 0; row < data.Height; ++row)
        for (int column = 0; column < data.Width; ++column) {
            const auto i = std::size_t(data.Index(column, row));
            data.ScreenCodes[i] = std::uint8_t(lines[row][column].toLatin1());
            data.ColorCodes[i] = std::uint8_t(i);
        }
    return data;
}

// The codes as letters row by row, a blank cell as '.'.
QString LettersOf(const screen::ScreenData& data)
{
    QStringList rows;
    for (int row = 0; row < data.Height; ++row) {
        QString line;
        for (int column = 0; column < data.Width; ++column) {
            const std::uint8_t code = data.ScreenCodes[std::size_t(data.Index(column, row))];
            line += code == 32 ? QChar('.') : QChar(code);
        }
        rows << line;
    }
    return rows.join('/');
}

}  // namespace

// A screen given another size with each anchor, and the one step that takes it back.
class ScreenResizeTest : public QObject {
    Q_OBJECT

private slots:
    void resized_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QString>("letters");
        using screen::Anchor;
        // From "abc/def/ghi".
        QTest::newRow("same size") << 3 << 3 << int(Anchor::Centre) << "abc/def/ghi";
        QTest::newRow("grown, top left") << 5 << 4 << int(Anchor::TopLeft) << "abc../def../ghi../.....";
        // Two extra columns split evenly, one on each side, while the extra row goes below because
        // the top edge is held.
        QTest::newRow("grown, top") << 5 << 4 << int(Anchor::Top) << ".abc./.def./.ghi./.....";
        QTest::newRow("grown, top right") << 5 << 4 << int(Anchor::TopRight) << "..abc/..def/..ghi/.....";
        QTest::newRow("grown, left") << 4 << 5 << int(Anchor::Left) << "..../abc./def./ghi./....";
        // One extra cell can't be split: half of 1 rounds down to 0 on the left and above, so the
        // letters stay at the top left.
        QTest::newRow("grown, centre, odd cells right and below")
            << 4 << 4 << int(Anchor::Centre) << "abc./def./ghi./....";
        QTest::newRow("grown, right") << 4 << 5 << int(Anchor::Right) << "..../.abc/.def/.ghi/....";
        QTest::newRow("grown, bottom left") << 4 << 4 << int(Anchor::BottomLeft) << "..../abc./def./ghi.";
        QTest::newRow("grown, bottom") << 5 << 4 << int(Anchor::Bottom) << "...../.abc./.def./.ghi.";
        QTest::newRow("grown, bottom right") << 4 << 4 << int(Anchor::BottomRight) << "..../.abc/.def/.ghi";
        QTest::newRow("shrunk, top left") << 2 << 2 << int(Anchor::TopLeft) << "ab/de";
        QTest::newRow("shrunk, centre, odd cells cut right and below") << 2 << 2 << int(Anchor::Centre) << "ab/de";
        QTest::newRow("shrunk to the middle") << 1 << 1 << int(Anchor::Centre) << "e";
        QTest::newRow("shrunk, bottom right") << 2 << 1 << int(Anchor::BottomRight) << "hi";
        // The directions are independent: a column is added on each side while a row is cut above
        // and below, leaving only "def".
        QTest::newRow("wider but lower, centre") << 5 << 1 << int(Anchor::Centre) << ".def.";
        // The bottom edge is held and the width is centred, so the middle column b, e, h stays
        // under two new rows.
        QTest::newRow("narrower but taller, bottom") << 1 << 5 << int(Anchor::Bottom) << "././b/e/h";
    }

    void resized()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, anchor);
        QFETCH(QString, letters);
        const screen::ScreenData before = Lettered("abc/def/ghi");
        const screen::ScreenData after =
            screen::Resized(before, width, height, screen::Anchor(anchor), BlankCode, BlankColor);
        QCOMPARE(after.Width, width);
        QCOMPARE(after.Height, height);
        QCOMPARE(LettersOf(after), letters);
        QCOMPARE(after.ScreenCodes.size(), std::size_t(width * height));
        QCOMPARE(after.ColorCodes.size(), std::size_t(width * height));
        QCOMPARE(after.BackColor, before.BackColor);
        QCOMPARE(after.Display, before.Display);
        // Kept cells keep their colour; cells that came in have the blank colour.
        for (int i = 0; i < after.CellCount(); ++i) {
            const std::uint8_t code = after.ScreenCodes[std::size_t(i)];
            const std::uint8_t color = after.ColorCodes[std::size_t(i)];
            // Letters run from 'a' in index order, so code minus 'a' is the colour the cell
            // started with: 'h' must still have 7.
            QCOMPARE(color, code == 32 ? BlankColor : std::uint8_t(code - 'a'));
        }
    }

    void theLargestScreenKeepsItsCorner()
    {
        const screen::ScreenData small = Lettered("ab/cd");
        const screen::ScreenData large = screen::Resized(small, screen::MaxSide, screen::MaxSide,
                                                         screen::Anchor::BottomRight, BlankCode, BlankColor);
        QCOMPARE(large.CellCount(), screen::MaxSide * screen::MaxSide);
        QCOMPARE(large.ScreenCodes[std::size_t(large.Index(screen::MaxSide - 1, screen::MaxSide - 1))], 'd');
        // The 2 × 2 letters sit in the last two rows and columns, so 'a' is one diagonal step in
        // from the corner.
        QCOMPARE(large.ScreenCodes[std::size_t(large.Index(screen::MaxSide - 2, screen::MaxSide - 2))], 'a');
        QCOMPARE(large.ScreenCodes[0], 32);
    }

    // A map's grid grows with tile 0, not with a space.
    void newCellsTakeTheBlankCode()
    {
        const screen::ScreenData grown = screen::Resized(Lettered("ab"), 3, 2, screen::Anchor::TopLeft, 0, 0);
        // Codes are compared directly because LettersOf would show tile 0 as a null character, not
        // as a blank.
        QCOMPARE(grown.ScreenCodes, (screen::Codes{'a', 'b', 0, 0, 0, 0}));
        QCOMPARE(grown.ColorCodes, (screen::Codes{0, 1, 0, 0, 0, 0}));
    }

    // A resize is one change holding both sides whole, and either side brings back its
    // size and cells exactly; a change of the same size keeps only the cells it changed.
    void aResizeIsTakenBackWhole()
    {
        const screen::ScreenData before = Lettered("abc/def/ghi");
        screen::ScreenData after = screen::Resized(before, 4, 2, screen::Anchor::Right, BlankCode, BlankColor);
        // Changing the background as well shows that the record of a resize restores more than
        // size and cells; the comparisons below take in the whole screen.
        after.BackColor = 9;
        const screen::ScreenChanges changes = screen::ChangesBetween(before, after);
        QVERIFY(changes.Size);
        QVERIFY(changes.Cells.empty());
        screen::ScreenData shown = after;
        // The same record is applied to the same screen, first back and then forward, so the
        // second step starts from the result of the first.
        screen::ApplyChanges(shown, changes, screen::Side::Before);
        QCOMPARE(shown, before);
        screen::ApplyChanges(shown, changes, screen::Side::After);
        QCOMPARE(shown, after);

        screen::ScreenData placed = before;
        // Only the code of cell 4 changes, the size does not, so the record must hold this one
        // cell and no size.
        placed.ScreenCodes[4] = 'x';
        const screen::ScreenChanges one = screen::ChangesBetween(before, placed);
        QVERIFY(!one.Size);
        QCOMPARE(one.Cells.size(), std::size_t{1});
    }
};

QTEST_APPLESS_MAIN(ScreenResizeTest)
#include "ScreenResizeTest.moc"
