/*
 * Tests the drawing tools that work on a grid of character cells: fill, replace, line, box,
 * ellipse, stamp and frame, along with brushes and their byte and text forms. A tool reads a grid
 * and returns a patch, a list of cell writes, without changing the grid. The helpers check the
 * patch with IsTidy against the grid it was made from, write it into a copy with After, and turn
 * regions into strings that can be compared with the drawings in the test rows. Larger shapes are
 * checked by their geometry and not by a drawing.
 */
#include "core/screen/ScreenText.h"
#include "core/screen/ScreenTools.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

using screentools::Content;

namespace {

// Test grounds use colour 1, so painting in this colour changes a cell even where the code is
// already right.
constexpr std::uint8_t Ink = 5;

// Screens are written as rows of characters, each the cell's code, from the top-left
// cell; the rest of the screen holds '#' in colour 1, a wall no area crosses.
screen::ScreenData ScreenOf(const QString& rows)
{
    screen::ScreenData data{};
    std::ranges::fill(data.ScreenCodes, '#');
    std::ranges::fill(data.ColorCodes, 1);
    const QStringList lines = rows.split('|');
    for (int row = 0; row < lines.size(); ++row)
        for (int column = 0; column < lines[row].size(); ++column)
            data.ScreenCodes[std::size_t(data.Index(column, row))] =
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
            line += QChar(data.ScreenCodes[std::size_t(data.Index(column, row))]);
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
            line += QString::number(data.ColorCodes[std::size_t(data.Index(column, row))]);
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

// A ground of one code and one colour over the whole screen, so a fill can reach each cell and a
// drawn cell stands out wherever it lands.
screen::ScreenData Blank()
{
    screen::ScreenData data{};
    std::ranges::fill(data.ScreenCodes, '.');
    std::ranges::fill(data.ColorCodes, 1);
    return data;
}

// A grid of any size, its cells kept row after row, for what a screen is too small to show.
class TestGrid final : public screentools::CellGrid {
public:
    TestGrid(int columns, int rows, Content fill)
        : columns_(columns), rows_(rows), cells_(std::size_t(columns) * std::size_t(rows), fill)
    {}
    int Columns() const override { return columns_; }
    int Rows() const override { return rows_; }
    Content At(screen::Cell cell) const override { return cells_[Index(cell)]; }
    // The cell must lie on the grid. Callers that can't be sure ask Contains first, as IsTidy does
    // before it reads a cell.
    void Put(screen::Cell cell, Content content) { cells_[Index(cell)] = content; }

private:
    std::size_t Index(screen::Cell cell) const
    {
        // Both factors are widened before they are multiplied. On a grid six columns wide, cell
        // {2, 1} is at 1 * 6 + 2 = 8.
        return std::size_t(cell.Row) * std::size_t(columns_) + std::size_t(cell.Column);
    }

    int columns_;
    int rows_;
    std::vector<Content> cells_;
};

// Whether a patch is as every gesture gives it: cells on the grid, in row-major order,
// each once, and each one a change.
bool IsTidy(const screentools::CellGrid& grid, const screentools::Patch& patch)
{
    for (std::size_t i = 0; i < patch.size(); ++i) {
        const screen::Cell at = patch[i].At;
        // The order matters: only a cell that is on the grid may be read for the comparison.
        if (!grid.Contains(at) || grid.At(at) == patch[i].What)
            return false;
        if (i > 0) {
            const screen::Cell before = patch[i - 1].At;
            // Comparing columns with >= refuses a repeated cell along with one out of order. {0,
            // 2} may follow {5, 1}, but neither {5, 1} nor {4, 1} may.
            if (before.Row > at.Row || (before.Row == at.Row && before.Column >= at.Column))
                return false;
        }
    }
    return true;
}

// `start` with the patch a gesture made on it written in.
screen::ScreenData After(screen::ScreenData start, const screentools::Patch& patch)
{
    for (const screentools::CellWrite& write : patch) {
        const auto i = std::size_t(start.Index(write.At));
        start.ScreenCodes[i] = write.What.Code;
        start.ColorCodes[i] = write.What.Color;
    }
    return start;
}

// Cells as a picture of `region`, rows of '#' for a cell and '.' for none.
QString PictureOf(const std::vector<screen::Cell>& cells, screentools::Region region)
{
    QStringList lines(region.Height, QString(region.Width, '.'));
    for (const screen::Cell cell : cells)
        lines[cell.Row - region.Row][cell.Column - region.Column] = '#';
    return lines.join('|');
}

using CellSet = std::set<std::pair<int, int>>;

// Pairs are column first, then row. Repeats collapse, so a set smaller than its list shows that a
// cell was listed twice.
CellSet SetOf(const std::vector<screen::Cell>& cells)
{
    CellSet set;
    for (const screen::Cell cell : cells)
        set.insert({cell.Column, cell.Row});
    return set;
}

// Whether every cell can be reached from every other through cells touching at a side
// or a corner.
bool IsEightConnected(const CellSet& cells)
{
    if (cells.empty())
        return true;
    CellSet reached{*cells.begin()};
    std::vector<std::pair<int, int>> pending{*cells.begin()};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const std::pair<int, int> next{x + dx, y + dy};
                // A cell is queued only when it is newly reached, so each is queued once and the
                // walk ends. That also drops the step with dx and dy both 0, which leads back to
                // the cell itself.
                if (cells.contains(next) && reached.insert(next).second)
                    pending.push_back(next);
            }
    }
    return reached.size() == cells.size();
}

// The cells of a filled shape that touch, at a side, a cell outside it.
CellSet BorderOf(const CellSet& filled)
{
    CellSet border;
    for (const auto& [x, y] : filled)
        if (!filled.contains({x - 1, y}) || !filled.contains({x + 1, y}) || !filled.contains({x, y - 1}) ||
            !filled.contains({x, y + 1}))
            border.insert({x, y});
    return border;
}

// Letters tell the pieces apart and the colour tells the row a piece came from: 2 for the top, 3
// for the middle, 4 for the bottom. A piece taken from the wrong row shows up in the colours as
// well as the codes.
const screentools::Brush FrameBrush{
    3, 3, {{'a', 2}, {'b', 2}, {'c', 2}, {'d', 3}, {'e', 3}, {'f', 3}, {'g', 4}, {'h', 4}, {'i', 4}}};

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
        // The two cells at the top left are closed in by letters, so the fill must stop there
        // although the same character goes on beyond them.
        QTest::newRow("an area walled off stays") << "..a..|aaa..|....." << 0 << 0 << "xxa..|aaa..|.....";
        // The two '.' cells meet only at a corner, so just the clicked one is filled.
        QTest::newRow("corners touching do not connect") << ".a|a." << 0 << 0 << "xa|a.";
        QTest::newRow("one cell alone") << "#.#" << 1 << 0 << "#x#";
        // Letters can be an area like any other: the three joined 'a' cells change, while the two
        // in the last column are cut off by '.' and stay.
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
        // The first row's length stands for the width, so the rows of a drawing must all be
        // equally long.
        const screentools::Region shown{0, 0, int(lines[0].size()), int(lines.size())};
        const screentools::Patch patch = screentools::Filled(screentools::ScreenGrid(start), {column, row}, {'x', Ink});
        QVERIFY(IsTidy(screentools::ScreenGrid(start), patch));
        const screen::ScreenData filled = After(start, patch);
        QCOMPARE(CodesIn(filled, shown), after);
        for (const int cell : ChangedCells(start, filled)) {
            QCOMPARE(filled.ColorCodes[std::size_t(cell)], Ink);
            // The index is split back into column and row to show that no change lies outside the
            // drawing, where CodesIn doesn't look.
            QVERIFY(cell % screen::ColumnCount < shown.Width && cell / screen::ColumnCount < shown.Height);
        }
    }

    void fillFollowsColourToo()
    {
        screen::ScreenData start = ScreenOf("...");
        // The middle cell keeps its code but gets another colour, and that makes it a border. The
        // third cell matches the first but is cut off by it, so only the first is filled.
        start.ColorCodes[1] = 2;
        const screen::ScreenData filled =
            After(start, screentools::Filled(screentools::ScreenGrid(start), {0, 0}, {'x', Ink}));
        QCOMPARE(CodesIn(filled, {0, 0, 3, 1}), "x..");
    }

    void fillReachesTheWholeScreen()
    {
        const screen::ScreenData blank = Blank();
        // Starts in the last cell, so the fill has to work its way back up and to the left.
        const screentools::Patch patch = screentools::Filled(screentools::ScreenGrid(blank), {39, 24}, {'x', Ink});
        QVERIFY(IsTidy(screentools::ScreenGrid(blank), patch));
        QCOMPARE(ChangedCells(blank, After(blank, patch)).size(), std::size_t(screen::CellCount));
    }

    void fillWithWhatIsThereChangesNothing()
    {
        const screen::ScreenData start = ScreenOf("..a|aaa");
        // Code and colour both equal the clicked cell, since ScreenOf leaves colour 1 everywhere,
        // so no cell would change and the patch must be empty.
        QVERIFY(screentools::Filled(screentools::ScreenGrid(start), {0, 0}, {'.', 1}).empty());
    }

    void fillOnAGridOfAMillionCells()
    {
        // Walls in every odd column, open at the top and the bottom by turns, leave one
        // path half a million cells long for the fill to follow.
        constexpr int Size = 1024;
        const Content wall{'#', 1};
        TestGrid grid(Size, Size, {'.', 1});
        for (int column = 1; column < Size; column += 2)
            for (int row = 0; row < Size; ++row)
                if (row != ((column / 2) % 2 == 0 ? Size - 1 : 0))
                    grid.Put({column, row}, wall);
        const screentools::Patch patch = screentools::Filled(grid, {0, 0}, {'x', Ink});
        // 512 open columns of 1024 cells plus one gap in each of the 512 walls make 524,800 cells.
        QCOMPARE(patch.size(), std::size_t(Size / 2 * Size + Size / 2));
        QVERIFY(IsTidy(grid, patch));
        QVERIFY(std::none_of(patch.begin(), patch.end(),
                             [&](const screentools::CellWrite& w) { return grid.At(w.At) == wall; }));
        // Row-major order ends in the bottom row. The last wall, column 1023, has its gap at the
        // top, so the last open cell down there is in column 1022.
        QCOMPARE(patch.back().At, (screen::Cell{Size - 2, Size - 1}));
    }

    void replace_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("after");
        // Unlike a fill, a replace doesn't ask whether cells touch: the four 'a' cells that meet
        // the clicked one at corners, or not at all, change with it.
        QTest::newRow("matches apart from each other") << "a.a|.a.|a.." << 0 << 0 << "x.x|.x.|x..";
        QTest::newRow("a connected area and more") << "aa.|.a.|..a" << 1 << 1 << "xx.|.x.|..x";
        QTest::newRow("one match alone") << "abc" << 1 << 0 << "axc";
        // The '.' cells are replaced like any other character, but only the two in the drawing
        // exist, as the rest of the screen is '#'.
        QTest::newRow("the background everywhere") << "a.|.a" << 1 << 0 << "ax|xa";
    }

    void replace()
    {
        QFETCH(QString, before);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, after);
        const screen::ScreenData start = ScreenOf(before);
        const screentools::ScreenGrid grid(start);
        const screentools::Patch patch = screentools::Replaced(grid, {column, row}, {'x', Ink});
        QVERIFY(IsTidy(grid, patch));
        const QStringList lines = before.split('|');
        const screentools::Region shown{0, 0, int(lines[0].size()), int(lines.size())};
        const screen::ScreenData replaced = After(start, patch);
        QCOMPARE(CodesIn(replaced, shown), after);
        // Equal counts mean that each write shows up as a changed cell, wherever it is on the
        // screen.
        QCOMPARE(patch.size(), std::size_t(ChangedCells(start, replaced).size()));
        for (const screentools::CellWrite& write : patch)
            QCOMPARE(write.What, (Content{'x', Ink}));
    }

    void replaceFollowsColourToo()
    {
        screen::ScreenData start = ScreenOf("aaa");
        // The clicked cell differs from its neighbours only in colour, so it is the single match
        // and the outer two stay.
        start.ColorCodes[1] = 2;
        const screentools::ScreenGrid grid(start);
        QCOMPARE(CodesIn(After(start, screentools::Replaced(grid, {1, 0}, {'x', Ink})), {0, 0, 3, 1}), "axa");
    }

    void replaceReachesTheWholeScreen()
    {
        // The click lands on the '#' ground, which covers the whole screen except the one 'a',
        // hence one cell less than the full count.
        const screen::ScreenData start = ScreenOf("a");
        const screentools::ScreenGrid grid(start);
        const screentools::Patch patch = screentools::Replaced(grid, {39, 24}, {'x', Ink});
        QVERIFY(IsTidy(grid, patch));
        QCOMPARE(patch.size(), std::size_t(screen::CellCount - 1));
    }

    void replaceWithWhatIsClickedChangesNothing()
    {
        const screen::ScreenData start = ScreenOf("a.a");
        QVERIFY(screentools::Replaced(screentools::ScreenGrid(start), {0, 0}, {'a', 1}).empty());
    }

    // The lines start at (5, 5). Steps give the direction in which the expected cells are counted
    // off, so the eight directions and the single point share one test.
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
        const screen::ScreenData blank = Blank();
        const screen::ScreenData drawn =
            After(blank,
                  screentools::Painted(screentools::ScreenGrid(blank),
                                       screentools::LineCells({5, 5}, {toColumn, toRow}), {'x', Ink}));
        std::vector<int> expected;
        // A line includes both ends: from column 5 to column 8 there are four cells. A step of 0,
        // 0 would count the same cell four times, so the single point gets length one.
        const int length = (stepX == 0 && stepY == 0) ? 1 : 4;
        for (int k = 0; k < length; ++k)
            expected.push_back(screen::ScreenData{}.Index(5 + k * stepX, 5 + k * stepY));
        // Lines going up or left are counted from high index to low, while ChangedCells answers in
        // ascending order.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(ChangedCells(Blank(), drawn), expected);
        for (const int cell : expected)
            QCOMPARE(drawn.ScreenCodes[std::size_t(cell)], std::uint8_t{'x'});
    }

    void aSteepLineHasNoGaps()
    {
        const std::vector<screen::Cell> line = screentools::LineCells({0, 0}, {2, 5});
        const screen::ScreenData blank = Blank();
        const screen::ScreenData drawn =
            After(blank, screentools::Painted(screentools::ScreenGrid(blank), line, {'x', Ink}));
        // Five steps down for two across: the column is the row times 2 / 5, rounded, giving 0, 0,
        // 1, 1, 2, 2 with one cell in each row.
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
        // A box one cell high has its top and bottom edge in the same row, and the patch may still
        // list each cell only once. The drag goes from right to left as well.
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
        const screen::ScreenData blank = Blank();
        const screentools::Patch patch =
            screentools::Painted(screentools::ScreenGrid(blank),
                                 screentools::BoxCells({fromColumn, fromRow}, {toColumn, toRow}, filled), {'x', Ink});
        QVERIFY(IsTidy(screentools::ScreenGrid(blank), patch));
        const screen::ScreenData drawn = After(blank, patch);
        QCOMPARE(CodesIn(drawn, {0, 0, 6, 6}), after);
        // The drawing shows only 6 × 6 cells. Counting its 'x' against the changes on the whole
        // screen proves that nothing was drawn beyond it.
        QCOMPARE(ChangedCells(Blank(), drawn).size(), std::size_t(after.count('x')));
    }

    void aBoxAlongTheScreensEdges()
    {
        const screen::ScreenData blank = Blank();
        const screen::ScreenData drawn =
            After(blank,
                  screentools::Painted(screentools::ScreenGrid(blank), screentools::BoxCells({0, 0}, {39, 24}, false),
                                       {'x', Ink}));
        // Two full rows of 40 and two columns of 23, because the corners already belong to the
        // rows.
        QCOMPARE(ChangedCells(Blank(), drawn).size(), std::size_t(2 * 40 + 2 * 23));
    }

    void paintedKeepsEachChangeOnTheGridOnce()
    {
        TestGrid grid(6, 4, {'.', 1});
        grid.Put({2, 1}, {'x', Ink});
        std::vector<screen::Cell> cells = screentools::EllipseCells({-3, -2}, {4, 3}, false);
        const std::vector<screen::Cell> twice = cells;
        // The list now holds each cell twice, the first time in reverse order, so Painted has to
        // sort the cells and drop repeats itself. The reversed cells come from a copy, since a
        // vector must not be given a range of its own elements to insert.
        cells.insert(cells.begin(), twice.rbegin(), twice.rend());
        const screentools::Patch patch = screentools::Painted(grid, cells, {'x', Ink});
        QVERIFY(IsTidy(grid, patch));
        std::vector<screen::Cell> expected;
        // The ellipse's box reaches from (-3, -2) to (4, 3), so part of it is off the 6 × 4 grid.
        // The expected cells are those on the grid, apart from the one that holds the paint
        // already.
        for (const screen::Cell cell : screentools::EllipseCells({-3, -2}, {4, 3}, false))
            if (grid.Contains(cell) && !(cell == screen::Cell{2, 1}))
                expected.push_back(cell);
        // The patch has no repeats, so the same number of cells, each of them expected, means that
        // the two sets are equal.
        QCOMPARE(SetOf(expected).size(), patch.size());
        for (const screentools::CellWrite& write : patch)
            QVERIFY(SetOf(expected).contains({write.At.Column, write.At.Row}));
        // {2, 1} already holds this code and colour and {9, 9} is off the grid, so nothing is left
        // to write.
        QVERIFY(screentools::Painted(grid, {{2, 1}, {9, 9}}, {'x', Ink}).empty());
    }

    void ellipse_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("outline");
        QTest::addColumn<QString>("filled");
        // With no room for an inside, as up to two cells in either direction, outline and filled
        // shape are the same.
        QTest::newRow("1 x 1") << 1 << 1 << "#"
                               << "#";
        QTest::newRow("1 x 4") << 1 << 4 << "#|#|#|#"
                               << "#|#|#|#";
        QTest::newRow("4 x 1") << 4 << 1 << "####"
                               << "####";
        QTest::newRow("2 x 2") << 2 << 2 << "##|##"
                               << "##|##";
        QTest::newRow("2 x 3") << 2 << 3 << "##|##|##"
                               << "##|##|##";
        QTest::newRow("3 x 2") << 3 << 2 << "###|###"
                               << "###|###";
        // The smallest size at which the two differ: the outline leaves the middle cell open.
        QTest::newRow("3 x 3") << 3 << 3 << ".#.|#.#|.#."
                               << ".#.|###|.#.";
        QTest::newRow("3 x 5") << 3 << 5 << ".#.|#.#|#.#|#.#|.#."
                               << ".#.|###|###|###|.#.";
        QTest::newRow("4 x 4") << 4 << 4 << ".##.|#..#|#..#|.##."
                               << ".##.|####|####|.##.";
        QTest::newRow("5 x 5") << 5 << 5 << ".###.|#...#|#...#|#...#|.###."
                               << ".###.|#####|#####|#####|.###.";
        QTest::newRow("6 x 6") << 6 << 6 << ".####.|#....#|#....#|#....#|#....#|.####."
                               << ".####.|######|######|######|######|.####.";
        // Flat curves need runs of cells: the second row has two at each end, so that the outline
        // closes up with the three in the row above.
        QTest::newRow("7 x 5") << 7 << 5 << "..###..|##...##|#.....#|##...##|..###.."
                               << "..###..|#######|#######|#######|..###..";
        QTest::newRow("8 x 4") << 8 << 4 << ".######.|#......#|#......#|.######."
                               << ".######.|########|########|.######.";
        QTest::newRow("12 x 12") << 12 << 12
                                 << "....####....|..##....##..|.#........#.|.#........#.|#..........#|#..........#|"
                                    "#..........#|#..........#|.#........#.|.#........#.|..##....##..|....####...."
                                 << "....####....|..########..|.##########.|.##########.|############|############|"
                                    "############|############|.##########.|.##########.|..########..|....####....";
        QTest::newRow("21 x 7")
            << 21 << 7
            << ".....###########.....|..###...........###..|.#.................#.|"
               "#...................#|.#.................#.|..###...........###..|.....###########....."
            << ".....###########.....|..#################..|.###################.|"
               "#####################|.###################.|..#################..|.....###########.....";
    }

    void ellipse()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, outline);
        QFETCH(QString, filled);
        const screen::Cell from{3, 2};
        // Both corners belong to the box, hence the minus one: 7 × 5 from (3, 2) ends at (9, 6).
        const screen::Cell to{from.Column + width - 1, from.Row + height - 1};
        const screentools::Region box = screentools::RegionBetween(from, to);
        for (const bool fill : {false, true}) {
            // The corners are handed over in reverse, so each drawing also tests a drag up and to
            // the left.
            const std::vector<screen::Cell> cells = screentools::EllipseCells(to, from, fill);
            // This has to come before PictureOf, which uses the cells as positions in its strings.
            for (const screen::Cell cell : cells)
                QVERIFY(cell.Column >= box.Column && cell.Column < box.Column + box.Width && cell.Row >= box.Row &&
                        cell.Row < box.Row + box.Height);
            QCOMPARE(PictureOf(cells, box), fill ? filled : outline);
            QCOMPARE(SetOf(cells).size(), cells.size());
        }
    }

    // Compares no drawings but tests what must hold for an ellipse of any size: the same shape for
    // each drag, mirror symmetry, reaching all four sides of its box, an unbroken outline, and a
    // filled form that agrees with it. It covers all 576 sizes up to 24 × 24 and five larger ones.
    void ellipseOfAnySize()
    {
        std::vector<std::pair<int, int>> sizes{{40, 25}, {64, 101}, {200, 3}, {3, 200}, {255, 254}};
        for (int width = 1; width <= 24; ++width)
            for (int height = 1; height <= 24; ++height)
                sizes.push_back({width, height});
        for (const auto& [width, height] : sizes) {
            const QByteArray size = QByteArray::number(width) + " x " + QByteArray::number(height);
            // A negative column is allowed, because the shape is worked out without a grid;
            // leaving out cells that don't fit is up to Painted.
            const screen::Cell from{-5, 7};
            const screen::Cell to{from.Column + width - 1, from.Row + height - 1};
            const CellSet outline = SetOf(screentools::EllipseCells(from, to, false));
            const CellSet filled = SetOf(screentools::EllipseCells(from, to, true));
            // Dragged from any corner to the opposite one, the shape is the same.
            QVERIFY2(SetOf(screentools::EllipseCells(to, from, false)) == outline, size);
            // Takes the other two corners of the box, top right and bottom left.
            QVERIFY2(SetOf(screentools::EllipseCells({to.Column, from.Row}, {from.Column, to.Row}, true)) == filled,
                     size);
            if (width == 1 || height == 1) {
                QVERIFY2(outline == SetOf(screentools::LineCells(from, to)), size);
                QVERIFY2(filled == outline, size);
                // A shape one cell wide or high is a straight line and is fully settled by the two
                // checks above; the checks below are for real curves.
                continue;
            }
            // Each bound starts at the opposite side, so the first cell moves it. An empty outline
            // would leave them crossed and fail the comparison after the loop.
            int left = to.Column, right = from.Column, top = to.Row, bottom = from.Row;
            for (const auto& [x, y] : outline) {
                QVERIFY2(x >= from.Column && x <= to.Column && y >= from.Row && y <= to.Row, size);
                // Adding the two ends and taking away x mirrors it within the box: between columns
                // -5 and 1, -5 becomes 1 and the middle column -2 stays.
                QVERIFY2(outline.contains({from.Column + to.Column - x, y}), size);
                QVERIFY2(outline.contains({x, from.Row + to.Row - y}), size);
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            QVERIFY2(left == from.Column && right == to.Column && top == from.Row && bottom == to.Row, size);
            QVERIFY2(IsEightConnected(outline), size);
            // The outline is exactly the filled shape's edge: no gap lets the inside out,
            // and no cell of it lies inside.
            QVERIFY2(BorderOf(filled) == outline, size);
            // Each row is filled from the outline's first cell in it to its last.
            std::map<int, std::pair<int, int>> rows;
            for (const auto& [x, y] : outline) {
                // try_emplace makes the entry only for the first cell of a row, with both ends at
                // its column; later cells find that entry and widen it.
                auto& ends = rows.try_emplace(y, x, x).first->second;
                ends = {std::min(ends.first, x), std::max(ends.second, x)};
            }
            CellSet between;
            for (const auto& [y, ends] : rows)
                for (int x = ends.first; x <= ends.second; ++x)
                    between.insert({x, y});
            QVERIFY2(filled == between, size);
        }
    }

    void copyTakesTheRegionRowByRow()
    {
        screen::ScreenData data = ScreenOf("abc|def");
        // One odd colour in the last cell of the region shows that colours are copied along with
        // codes and in the same order.
        data.ColorCodes[std::size_t(data.Index(2, 1))] = 7;
        const screentools::ScreenGrid grid(data);
        // The corners are given bottom right first; RegionBetween must still make a region of 2 ×
        // 2 cells that starts at column 1, row 0.
        const screentools::Brush brush = screentools::CopyRegion(grid, screentools::RegionBetween({2, 1}, {1, 0}));
        const std::vector<Content> expected{{'b', 1}, {'c', 1}, {'e', 1}, {'f', 7}};
        QCOMPARE(brush.Width, 2);
        QCOMPARE(brush.Height, 2);
        QVERIFY(brush.Cells == expected);
        QCOMPARE(screentools::CopyRegion(grid, screentools::WholeGrid(grid)).Cells.size(),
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
        // Codes and colours must turn together: "ab" in 2, 3 becomes "ba" in 3, 2.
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
        // The space writes nothing at all: its cell keeps the '.' and also colour 1, not the
        // brush's 5.
        QTest::newRow("transparent spaces") << 5 << 5 << "t"
                                            << "....|.ab.|.c.."
                                            << "1111|1231|1411";
        // Half of the brush falls off the screen and is dropped; it must not wrap round to the
        // start of the next row.
        QTest::newRow("right edge") << 39 << 5 << ""
                                    << "....|...a|...c"
                                    << "1111|1112|1114";
        QTest::newRow("bottom edge") << 5 << 24 << ""
                                     << "....|....|.ab."
                                     << "1111|1111|1231";
        QTest::newRow("bottom right corner") << 39 << 24 << ""
                                             << "....|....|...a"
                                             << "1111|1111|1112";
        // The brush is flipped first and cut afterwards. Its last cell, the space in colour 5, has
        // then become the top left one, the only one that fits.
        QTest::newRow("bottom right, flipped") << 39 << 24 << "xy"
                                               << "....|....|... "
                                               << "1111|1111|1115";
        QTest::newRow("top left corner") << 0 << 0 << ""
                                         << "ab..|c ..|...."
                                         << "2311|4511|1111";
        // Flipped, the left column holds 'b' above the space. The space is skipped as transparent
        // and the right column is off the screen, so one cell remains.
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
        // Four different colours show where each cell of the brush ended up, even when only the
        // colours are written.
        const screentools::Brush brush{2, 2, {{'a', 2}, {'b', 3}, {'c', 4}, {' ', 5}}};
        screentools::BrushOptions chosen;
        chosen.FlipX = options.contains('x');
        chosen.FlipY = options.contains('y');
        chosen.CharactersOnly = options.contains('c');
        chosen.ColorsOnly = options.contains('o');
        chosen.TransparentSpaces = options.contains('t');
        const screen::ScreenData blank = Blank();
        const screentools::Patch patch =
            screentools::Stamped(screentools::ScreenGrid(blank), brush, {column, row}, chosen);
        QVERIFY(IsTidy(screentools::ScreenGrid(blank), patch));
        const screen::ScreenData stamped = After(blank, patch);
        // The clamp keeps the 4 × 3 window on the screen. A stamp at (39, 24) would start it at
        // (38, 23), which becomes (36, 22), so the stamped cell appears in the last row and
        // column.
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

    void stampingWhatIsThereChangesNothing()
    {
        const screen::ScreenData start = ScreenOf("ab|cd");
        const screentools::ScreenGrid grid(start);
        const screentools::Brush brush = screentools::CopyRegion(grid, {0, 0, 2, 2});
        QVERIFY(screentools::Stamped(grid, brush, {0, 0}, {}).empty());
        // The brush was copied from this very place, so unflipped it changes nothing. Flipped,
        // "ab" becomes "ba" and "cd" becomes "dc", which changes all four cells.
        const screentools::Patch flipped = screentools::Stamped(grid, brush, {0, 0}, {.FlipX = true});
        QCOMPARE(flipped.size(), std::size_t(4));
        QVERIFY(IsTidy(grid, flipped));
    }

    void aFrameBrushIsThreeByThree()
    {
        QVERIFY(screentools::IsFrameBrush(FrameBrush));
        // These three brushes have as many cells as their size asks for, so it is the size that
        // rules them out.
        QVERIFY(!screentools::IsFrameBrush({3, 2, std::vector<Content>(6, {'a', 1})}));
        QVERIFY(!screentools::IsFrameBrush({2, 3, std::vector<Content>(6, {'a', 1})}));
        QVERIFY(!screentools::IsFrameBrush({4, 4, std::vector<Content>(16, {'a', 1})}));
    }

    void frame_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QChar>("centre");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("colors");
        // The brush is "abc|def|ghi" in colours 2 | 3 | 4, the centre replaced by `centre`;
        // the box is drawn from (1, 1) on '.' in colour 1, shown with a cell around it.
        QTest::newRow("1 x 1") << 1 << 1 << QChar('e') << false << "...|.a.|..."
                               << "111|121|111";
        // Without room for both sides, the left pieces win: 'a' on top, 'd' between and 'g' at the
        // bottom, with none from the right column.
        QTest::newRow("1 x 4") << 1 << 4 << QChar('e') << false << "...|.a.|.d.|.d.|.g.|..."
                               << "111|121|131|131|141|111";
        // One row uses the top pieces alone, so it has no 'g', 'h' or 'i'.
        QTest::newRow("4 x 1") << 4 << 1 << QChar('e') << false << "......|.abbc.|......"
                               << "111111|122221|111111";
        // At two by two there are just the four corners; the edge pieces appear from three cells
        // on.
        QTest::newRow("2 x 2") << 2 << 2 << QChar('e') << false << "....|.ac.|.gi.|...."
                               << "1111|1221|1441|1111";
        QTest::newRow("2 wide") << 2 << 4 << QChar('e') << false << "....|.ac.|.df.|.df.|.gi.|...."
                                << "1111|1221|1331|1331|1441|1111";
        QTest::newRow("2 high") << 4 << 2 << QChar('e') << false << "......|.abbc.|.ghhi.|......"
                                << "111111|122221|144441|111111";
        QTest::newRow("3 x 3") << 3 << 3 << QChar('e') << false << ".....|.abc.|.def.|.ghi.|....."
                               << "11111|12221|13331|14441|11111";
        QTest::newRow("large") << 5 << 4 << QChar('e') << false << ".......|.abbbc.|.deeef.|.deeef.|.ghhhi.|......."
                               << "1111111|1222221|1333331|1333331|1444441|1111111";
        QTest::newRow("space centre drawn")
            << 5 << 4 << QChar(' ') << false << ".......|.abbbc.|.d   f.|.d   f.|.ghhhi.|......."
            << "1111111|1222221|1333331|1333331|1444441|1111111";
        // Only the inside is left out and keeps '.' in colour 1; the edges are still drawn round
        // it.
        QTest::newRow("space centre transparent")
            << 5 << 4 << QChar(' ') << true << ".......|.abbbc.|.d...f.|.d...f.|.ghhhi.|......."
            << "1111111|1222221|1311131|1311131|1444441|1111111";
        // The option concerns spaces, so a centre with another character is drawn although it is
        // switched on.
        QTest::newRow("transparent, other centre") << 3 << 3 << QChar('e') << true << ".....|.abc.|.def.|.ghi.|....."
                                                   << "11111|12221|13331|14441|11111";
    }

    void frame()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QChar, centre);
        QFETCH(bool, transparent);
        QFETCH(QString, codes);
        QFETCH(QString, colors);
        screentools::Brush brush = FrameBrush;
        // In a brush three cells wide, index 4 is row 1, column 1. Its colour stays 3, so a drawn
        // space can still be seen in the colours.
        brush.Cells[4].Code = static_cast<std::uint8_t>(centre.toLatin1());
        const screen::ScreenData blank = Blank();
        const screentools::ScreenGrid grid(blank);
        const screentools::Region shown{0, 0, width + 2, height + 2};
        // The box is given by two different pairs of opposite corners, which must make the same
        // frame.
        for (const auto& [from, to] : {std::pair<screen::Cell, screen::Cell>{{1, 1}, {width, height}},
                                       std::pair<screen::Cell, screen::Cell>{{width, 1}, {1, height}}}) {
            const screentools::Patch patch = screentools::Framed(grid, from, to, brush, transparent);
            QVERIFY(IsTidy(grid, patch));
            const screen::ScreenData framed = After(blank, patch);
            QCOMPARE(CodesIn(framed, shown), codes);
            QCOMPARE(ColorsIn(framed, shown), colors);
            // The counts cover the whole screen, so a write outside the shown region would be
            // noticed.
            QCOMPARE(ChangedCells(blank, framed).size(), patch.size());
        }
    }

    void aFrameOverTheGridsEdgesKeepsWhatFits()
    {
        const TestGrid grid(4, 3, {'.', 1});
        // The frame covers columns -1 to 5 and rows 1 to 5, but the grid ends at column 3 and row
        // 2. What remains is a piece of the top edge, "bbbb", and one row of the inside, "eeee";
        // the corners and sides are all off the grid.
        const screentools::Patch patch = screentools::Framed(grid, {-1, 1}, {5, 5}, FrameBrush, false);
        QVERIFY(IsTidy(grid, patch));
        QString codes;
        for (const screentools::CellWrite& write : patch)
            codes += QChar(write.What.Code);
        QCOMPARE(codes, "bbbbeeee");
        QCOMPARE(patch.front().At, (screen::Cell{0, 1}));
        // Framing what is already there changes nothing.
        TestGrid framed = grid;
        for (const screentools::CellWrite& write : patch)
            framed.Put(write.At, write.What);
        QVERIFY(screentools::Framed(framed, {-1, 1}, {5, 5}, FrameBrush, false).empty());
    }

    void brushBytesRoundTrip()
    {
        const screentools::Brush brush{3, 1, {{1, 2}, {3, 4}, {255, 0}}};
        const std::vector<std::uint8_t> bytes = screentools::BrushBytes(brush);
        // Width and height come first, two bytes each with the low one in front. Then come all the
        // codes and after them all the colours, not pairs: 1, 3, 255, then 2, 4, 0.
        QCOMPARE(bytes, (std::vector<std::uint8_t>{3, 0, 1, 0, 1, 3, 255, 2, 4, 0}));
        QVERIFY(screentools::BrushFromBytes(bytes) == brush);
        const screen::ScreenData blank = Blank();
        const screentools::ScreenGrid grid(blank);
        const screentools::Brush whole = screentools::CopyRegion(grid, screentools::WholeGrid(grid));
        QVERIFY(screentools::BrushFromBytes(screentools::BrushBytes(whole)) == whole);
        // A region wider and taller than a byte counts, of a screen larger than the machine's.
        const screen::ScreenData large = screen::BlankScreen(300, 260, 7, 1, 0);
        const screentools::ScreenGrid largeGrid(large);
        const screentools::Brush wide = screentools::CopyRegion(largeGrid, screentools::WholeGrid(largeGrid));
        QVERIFY(screentools::BrushFromBytes(screentools::BrushBytes(wide)) == wide);
    }

    void brushBytesThatDoNotFitAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Builds bytes whose length fits the size they state, so that a refusal can only be due to
        // the size itself.
        const auto sized = [](int width, int height) {
            QByteArray bytes(4 + 2 * std::size_t(width) * std::size_t(height), '\x01');
            bytes[0] = char(width & 0xFF);
            bytes[1] = char(width >> 8);
            bytes[2] = char(height & 0xFF);
            bytes[3] = char(height >> 8);
            return bytes;
        };
        QTest::newRow("empty") << QByteArray();
        // The length is passed along because the literal contains zero bytes, which would
        // otherwise end it early. A brush of 1 × 1 needs six bytes: four for the size, a code and
        // a colour.
        QTest::newRow("size only") << QByteArray("\x01\x00\x01\x00", 4);
        QTest::newRow("one byte short") << QByteArray("\x01\x00\x01\x00\x05", 5);
        // Extra bytes are refused just like missing ones, so the length has to match the size
        // exactly.
        QTest::newRow("one byte over") << QByteArray("\x01\x00\x01\x00\x05\x06\x07", 7);
        QTest::newRow("no width") << sized(0, 1);
        QTest::newRow("wider than the widest screen") << sized(screen::MaxSide + 1, 1);
        QTest::newRow("taller than the tallest screen") << sized(1, screen::MaxSide + 1);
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
        QTest::addColumn<int>("gridColumns");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("codes");
        // Capital and small letters have separate codes: 'H' is 72, while 'i' is 9, counted from
        // 'a' as 1.
        QTest::newRow("one line") << "Hi!" << 40 << 3 << "72 9 33";
        // The widest line sets the width, so "c" gets a space, code 32. "\r\n" counts as one line
        // break, and the one at the end doesn't start a third row.
        QTest::newRow("short lines padded with spaces") << "ab\r\nc\n" << 40 << 2 << "1 2 3 32";
        // A key without a code still takes up its cell, so the letters after it keep their column.
        QTest::newRow("keys outside the table are spaces") << "a{b" << 40 << 3 << "1 32 2";
        QTest::newRow("cut at the grid's width") << QString(41, 'a') << 40 << 40 << QStringList(40, "1").join(' ');
        QTest::newRow("a wide grid takes a long line whole")
            << QString(300, 'a') << 1024 << 300 << QStringList(300, "1").join(' ');
    }

    void textBecomesABrush()
    {
        QFETCH(QString, text);
        QFETCH(int, gridColumns);
        QFETCH(int, width);
        QFETCH(QString, codes);
        // The variable may share its name with the namespace, because a name in front of :: is
        // looked up among namespaces and types, not variables.
        const screen::ScreenData screen = screen::BlankScreen(gridColumns, 25, '.', 1, 0);
        const std::optional<screentools::Brush> brush =
            screentext::BrushOfText(text.toStdU32String(), Ink, screentools::ScreenGrid(screen));
        QVERIFY(brush);
        QCOMPARE(brush->Width, width);
        QStringList got;
        for (const Content& cell : brush->Cells) {
            got << QString::number(cell.Code);
            // Padding and substituted spaces must have the given colour too, not just the letters.
            QCOMPARE(cell.Color, Ink);
        }
        QCOMPARE(got.join(' '), codes);
    }

    void textWithoutALineIsNoBrush()
    {
        const screen::ScreenData screen = Blank();
        QVERIFY(!screentext::BrushOfText(U"", Ink, screentools::ScreenGrid(screen)));
    }

    void textIsCutAtTheGridsHeight()
    {
        // Three lines meet a grid two rows high, so "c" has to be dropped without the text being
        // refused.
        const screen::ScreenData screen = screen::BlankScreen(3, 2, '.', 1, 0);
        const std::optional<screentools::Brush> brush =
            screentext::BrushOfText(U"a\nb\nc", Ink, screentools::ScreenGrid(screen));
        QVERIFY(brush);
        QCOMPARE(brush->Height, 2);
    }

    void aRegionIsTextOnlyWhenEveryCodeHasAKey()
    {
        const screentools::Brush keyed{2, 2, {{8, 1}, {9, 1}, {33, 1}, {32, 1}}};
        // Rows are joined by a line break with none after the last, and the space at the end of
        // the second row is kept.
        QCOMPARE(QString::fromStdU32String(*screentext::TextOfBrush(keyed)), QString("hi\n! "));
        // Code 8 is 'h', but 28 has no key. One such cell is enough to give no text at all, not a
        // text with a gap.
        const screentools::Brush unkeyed{2, 1, {{8, 1}, {28, 1}}};
        QVERIFY(!screentext::TextOfBrush(unkeyed));
    }
};

QTEST_APPLESS_MAIN(ScreenToolsTest)
#include "ScreenToolsTest.moc"
