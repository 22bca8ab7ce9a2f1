#include "core/ScreenText.h"
#include "core/ScreenTools.h"

#include <QStringList>
#include <QTest>

using screentools::Content;

namespace {

constexpr std::uint8_t Ink = 5;

// Screens are written as rows of characters, each the cell's code, from the top-left
// cell; the rest of the screen holds '#' in colour 1, a wall no area crosses.
screen::ScreenData ScreenOf(const QString& rows)
{
    screen::ScreenData data{};
    data.ScreenCodes.fill('#');
    data.ColorCodes.fill(1);
    const QStringList lines = rows.split('|');
    for (int row = 0; row < lines.size(); ++row)
        for (int column = 0; column < lines[row].size(); ++column)
            data.ScreenCodes[std::size_t(screen::CellIndex(column, row))] =
                static_cast<std::uint8_t>(lines[row][column].toLatin1());
    return data;
}

// The codes of a region as rows of characters, in the form ScreenOf reads.
QString CodesIn(const screen::ScreenData& data, screentools::Region region)
{
    QStringList lines;
    for (int row = region.Row; row < region.Row + region.Height; ++row) {
        QString line;
        for (int column = region.Column; column < region.Column + region.Width; ++column)
            line += QChar(data.ScreenCodes[std::size_t(screen::CellIndex(column, row))]);
        lines << line;
    }
    return lines.join('|');
}

// The colours of a region as rows of digits.
QString ColorsIn(const screen::ScreenData& data, screentools::Region region)
{
    QStringList lines;
    for (int row = region.Row; row < region.Row + region.Height; ++row) {
        QString line;
        for (int column = region.Column; column < region.Column + region.Width; ++column)
            line += QString::number(data.ColorCodes[std::size_t(screen::CellIndex(column, row))]);
        lines << line;
    }
    return lines.join('|');
}

// The indexes of the cells whose code or colour differ.
std::vector<int> ChangedCells(const screen::ScreenData& a, const screen::ScreenData& b)
{
    std::vector<int> cells;
    for (int i = 0; i < screen::CellCount; ++i)
        if (a.ScreenCodes[std::size_t(i)] != b.ScreenCodes[std::size_t(i)] ||
            a.ColorCodes[std::size_t(i)] != b.ColorCodes[std::size_t(i)])
            cells.push_back(i);
    return cells;
}

screen::ScreenData Blank()
{
    screen::ScreenData data{};
    data.ScreenCodes.fill('.');
    data.ColorCodes.fill(1);
    return data;
}

}  // namespace

class ScreenToolsTest : public QObject {
    Q_OBJECT

private slots:
    void fill_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("after");
        QTest::newRow("a connected area, round a corner") << "..a.|.aa.|...." << 0 << 0 << "xxax|xaax|xxxx";
        QTest::newRow("an area walled off stays") << "..a..|aaa..|....." << 0 << 0 << "xxa..|aaa..|.....";
        QTest::newRow("corners touching do not connect") << ".a|a." << 0 << 0 << "xa|a.";
        QTest::newRow("one cell alone") << "#.#" << 1 << 0 << "#x#";
        QTest::newRow("the same character is the area") << "aa.a|a..a" << 0 << 0 << "xx.a|x..a";
    }

    void fill()
    {
        QFETCH(QString, before);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, after);
        const screen::ScreenData start = ScreenOf(before);
        const QStringList lines = before.split('|');
        const screentools::Region shown{0, 0, int(lines[0].size()), int(lines.size())};
        const screen::ScreenData filled = screentools::Filled(start, {column, row}, {'x', Ink});
        QCOMPARE(CodesIn(filled, shown), after);
        for (const int cell : ChangedCells(start, filled)) {
            QCOMPARE(filled.ColorCodes[std::size_t(cell)], Ink);
            QVERIFY(cell % screen::ColumnCount < shown.Width && cell / screen::ColumnCount < shown.Height);
        }
    }

    void fillFollowsColourToo()
    {
        screen::ScreenData start = ScreenOf("...");
        start.ColorCodes[1] = 2;
        const screen::ScreenData filled = screentools::Filled(start, {0, 0}, {'x', Ink});
        QCOMPARE(CodesIn(filled, {0, 0, 3, 1}), "x..");
    }

    void fillReachesTheWholeScreen()
    {
        const screen::ScreenData filled = screentools::Filled(Blank(), {39, 24}, {'x', Ink});
        QCOMPARE(ChangedCells(Blank(), filled).size(), std::size_t(screen::CellCount));
    }

    void fillWithWhatIsThereChangesNothing()
    {
        const screen::ScreenData start = ScreenOf("..a|aaa");
        QVERIFY(ChangedCells(start, screentools::Filled(start, {0, 0}, {'.', 1})).empty());
    }

    void line_data()
    {
        QTest::addColumn<int>("toColumn");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("stepX");
        QTest::addColumn<int>("stepY");
        QTest::newRow("right") << 8 << 5 << 1 << 0;
        QTest::newRow("down right") << 8 << 8 << 1 << 1;
        QTest::newRow("down") << 5 << 8 << 0 << 1;
        QTest::newRow("down left") << 2 << 8 << -1 << 1;
        QTest::newRow("left") << 2 << 5 << -1 << 0;
        QTest::newRow("up left") << 2 << 2 << -1 << -1;
        QTest::newRow("up") << 5 << 2 << 0 << -1;
        QTest::newRow("up right") << 8 << 2 << 1 << -1;
        QTest::newRow("length one") << 5 << 5 << 0 << 0;
    }

    void line()
    {
        QFETCH(int, toColumn);
        QFETCH(int, toRow);
        QFETCH(int, stepX);
        QFETCH(int, stepY);
        const screen::ScreenData drawn = screentools::WithLine(Blank(), {5, 5}, {toColumn, toRow}, {'x', Ink});
        std::vector<int> expected;
        const int length = (stepX == 0 && stepY == 0) ? 1 : 4;
        for (int k = 0; k < length; ++k)
            expected.push_back(screen::CellIndex(5 + k * stepX, 5 + k * stepY));
        std::sort(expected.begin(), expected.end());
        QCOMPARE(ChangedCells(Blank(), drawn), expected);
        for (const int cell : expected)
            QCOMPARE(drawn.ScreenCodes[std::size_t(cell)], std::uint8_t{'x'});
    }

    void aSteepLineHasNoGaps()
    {
        const screen::ScreenData drawn = screentools::WithLine(Blank(), {0, 0}, {2, 5}, {'x', Ink});
        QCOMPARE(CodesIn(drawn, {0, 0, 3, 6}), "x..|x..|.x.|.x.|..x|..x");
    }

    void box_data()
    {
        QTest::addColumn<int>("fromColumn");
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<int>("toColumn");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("after");
        QTest::newRow("outline") << 1 << 1 << 4 << 4 << false << "......|.xxxx.|.x..x.|.x..x.|.xxxx.|......";
        QTest::newRow("outline dragged up and left")
            << 4 << 4 << 1 << 1 << false << "......|.xxxx.|.x..x.|.x..x.|.xxxx.|......";
        QTest::newRow("filled") << 1 << 1 << 4 << 3 << true << "......|.xxxx.|.xxxx.|.xxxx.|......|......";
        QTest::newRow("one row") << 4 << 2 << 1 << 2 << false << "......|......|.xxxx.|......|......|......";
        QTest::newRow("one cell") << 2 << 2 << 2 << 2 << false << "......|......|..x...|......|......|......";
    }

    void box()
    {
        QFETCH(int, fromColumn);
        QFETCH(int, fromRow);
        QFETCH(int, toColumn);
        QFETCH(int, toRow);
        QFETCH(bool, filled);
        QFETCH(QString, after);
        const screen::ScreenData drawn =
            screentools::WithBox(Blank(), {fromColumn, fromRow}, {toColumn, toRow}, {'x', Ink}, filled);
        QCOMPARE(CodesIn(drawn, {0, 0, 6, 6}), after);
        QCOMPARE(ChangedCells(Blank(), drawn).size(), std::size_t(after.count('x')));
    }

    void aBoxAlongTheScreensEdges()
    {
        const screen::ScreenData drawn = screentools::WithBox(Blank(), {0, 0}, {39, 24}, {'x', Ink}, false);
        QCOMPARE(ChangedCells(Blank(), drawn).size(), std::size_t(2 * 40 + 2 * 23));
    }

    void copyTakesTheRegionRowByRow()
    {
        screen::ScreenData data = ScreenOf("abc|def");
        data.ColorCodes[std::size_t(screen::CellIndex(2, 1))] = 7;
        const screentools::Brush brush = screentools::CopyRegion(data, screentools::RegionBetween({2, 1}, {1, 0}));
        const std::vector<Content> expected{{'b', 1}, {'c', 1}, {'e', 1}, {'f', 7}};
        QCOMPARE(brush.Width, 2);
        QCOMPARE(brush.Height, 2);
        QVERIFY(brush.Cells == expected);
        QCOMPARE(screentools::CopyRegion(data, screentools::WholeScreen()).Cells.size(),
                 std::size_t(screen::CellCount));
    }

    void stamp_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("colors");
        // The brush is "ab|c " in colours 2, 3 | 4, 5, stamped on '.' in colour 1; the
        // region shown is the 4 x 3 cells from one column and row before `column`, `row`
        // where there is room, else the last ones of the screen.
        QTest::newRow("inside") << 5 << 5 << ""
                                << "....|.ab.|.c ."
                                << "1111|1231|1451";
        QTest::newRow("flip X") << 5 << 5 << "x"
                                << "....|.ba.|. c."
                                << "1111|1321|1541";
        QTest::newRow("flip Y") << 5 << 5 << "y"
                                << "....|.c .|.ab."
                                << "1111|1451|1231";
        QTest::newRow("flip both") << 5 << 5 << "xy"
                                   << "....|. c.|.ba."
                                   << "1111|1541|1321";
        QTest::newRow("characters only") << 5 << 5 << "c"
                                         << "....|.ab.|.c ."
                                         << "1111|1111|1111";
        QTest::newRow("colours only") << 5 << 5 << "o"
                                      << "....|....|...."
                                      << "1111|1231|1451";
        QTest::newRow("transparent spaces") << 5 << 5 << "t"
                                            << "....|.ab.|.c.."
                                            << "1111|1231|1411";
        QTest::newRow("right edge") << 39 << 5 << ""
                                    << "....|...a|...c"
                                    << "1111|1112|1114";
        QTest::newRow("bottom edge") << 5 << 24 << ""
                                     << "....|....|.ab."
                                     << "1111|1111|1231";
        QTest::newRow("bottom right corner") << 39 << 24 << ""
                                             << "....|....|...a"
                                             << "1111|1111|1112";
        QTest::newRow("bottom right, flipped") << 39 << 24 << "xy"
                                               << "....|....|... "
                                               << "1111|1111|1115";
        QTest::newRow("top left corner") << 0 << 0 << ""
                                         << "ab..|c ..|...."
                                         << "2311|4511|1111";
        QTest::newRow("right edge, transparent") << 39 << 5 << "xt"
                                                 << "....|...b|...."
                                                 << "1111|1113|1111";
    }

    void stamp()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, options);
        QFETCH(QString, codes);
        QFETCH(QString, colors);
        const screentools::Brush brush{2, 2, {{'a', 2}, {'b', 3}, {'c', 4}, {' ', 5}}};
        screentools::BrushOptions chosen;
        chosen.FlipX = options.contains('x');
        chosen.FlipY = options.contains('y');
        chosen.CharactersOnly = options.contains('c');
        chosen.ColorsOnly = options.contains('o');
        chosen.TransparentSpaces = options.contains('t');
        const screen::ScreenData stamped = screentools::Stamped(Blank(), brush, {column, row}, chosen);
        const screentools::Region shown{std::clamp(column - 1, 0, screen::ColumnCount - 4),
                                        std::clamp(row - 1, 0, screen::RowCount - 3), 4, 3};
        QCOMPARE(CodesIn(stamped, shown), codes);
        QCOMPARE(ColorsIn(stamped, shown), colors);
        // Nothing outside the shown cells changes.
        for (const int cell : ChangedCells(Blank(), stamped)) {
            const int x = cell % screen::ColumnCount;
            const int y = cell / screen::ColumnCount;
            QVERIFY(x >= shown.Column && x < shown.Column + 4 && y >= shown.Row && y < shown.Row + 3);
        }
    }

    void brushBytesRoundTrip()
    {
        const screentools::Brush brush{3, 1, {{1, 2}, {3, 4}, {255, 0}}};
        const std::vector<std::uint8_t> bytes = screentools::BrushBytes(brush);
        QCOMPARE(bytes, (std::vector<std::uint8_t>{3, 1, 1, 3, 255, 2, 4, 0}));
        QVERIFY(screentools::BrushFromBytes(bytes) == brush);
        const screentools::Brush whole = screentools::CopyRegion(Blank(), screentools::WholeScreen());
        QVERIFY(screentools::BrushFromBytes(screentools::BrushBytes(whole)) == whole);
    }

    void brushBytesThatDoNotFitAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("size only") << QByteArray("\x01\x01", 2);
        QTest::newRow("one byte short") << QByteArray("\x01\x01\x05", 3);
        QTest::newRow("one byte over") << QByteArray("\x01\x01\x05\x06\x07", 5);
        QTest::newRow("no width") << QByteArray("\x00\x01", 2);
        QTest::newRow("wider than the screen") << QByteArray(2 + 2 * 41, '\x01').replace(0, 2, "\x29\x01");
        QTest::newRow("taller than the screen") << QByteArray(2 + 2 * 26, '\x01').replace(0, 2, "\x01\x1a");
    }

    void brushBytesThatDoNotFitAreRefused()
    {
        QFETCH(QByteArray, bytes);
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        QVERIFY(!screentools::BrushFromBytes({data, std::size_t(bytes.size())}));
    }

    void textBecomesABrush_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("codes");
        QTest::newRow("one line") << "Hi!" << 3 << "72 9 33";
        QTest::newRow("short lines padded with spaces") << "ab\r\nc\n" << 2 << "1 2 3 32";
        QTest::newRow("keys outside the table are spaces") << "a{b" << 3 << "1 32 2";
        QTest::newRow("cut at the screen's width") << QString(41, 'a') << 40 << QStringList(40, "1").join(' ');
    }

    void textBecomesABrush()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, codes);
        const std::optional<screentools::Brush> brush = screentext::BrushOfText(text.toStdU32String(), Ink);
        QVERIFY(brush);
        QCOMPARE(brush->Width, width);
        QStringList got;
        for (const Content& cell : brush->Cells) {
            got << QString::number(cell.Code);
            QCOMPARE(cell.Color, Ink);
        }
        QCOMPARE(got.join(' '), codes);
    }

    void textWithoutALineIsNoBrush() { QVERIFY(!screentext::BrushOfText(U"", Ink)); }

    void aRegionIsTextOnlyWhenEveryCodeHasAKey()
    {
        const screentools::Brush keyed{2, 2, {{8, 1}, {9, 1}, {33, 1}, {32, 1}}};
        QCOMPARE(QString::fromStdU32String(*screentext::TextOfBrush(keyed)), QString("hi\n! "));
        const screentools::Brush unkeyed{2, 1, {{8, 1}, {28, 1}}};
        QVERIFY(!screentext::TextOfBrush(unkeyed));
    }
};

QTEST_APPLESS_MAIN(ScreenToolsTest)
#include "ScreenToolsTest.moc"
