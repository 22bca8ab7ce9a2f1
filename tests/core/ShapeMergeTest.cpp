// Characters merged to fit a budget: the pair whose merging costs least goes first, the
// shape most cells need survives a merge, and reversing lets a shape and its inverse
// share one character.
#include "core/reduction/ShapeMerge.h"

#include <QTest>

#include <set>
#include <vector>

namespace {

using shapemerge::CellCosts;

constexpr charset::Rows LetterA = {0x18, 0x3C, 0x66, 0x7E, 0x66, 0x66, 0x66, 0x00};
constexpr charset::Rows LetterB = {0x7C, 0x66, 0x66, 0x7C, 0x66, 0x66, 0x7C, 0x00};

charset::Rows With(charset::Rows rows, int row, std::uint8_t bits)
{
    rows[std::size_t(row)] ^= bits;
    return rows;
}

charset::Rows Inverse(charset::Rows rows)
{
    for (std::uint8_t& row : rows)
        row = std::uint8_t(~row);
    return rows;
}

// A cell that wants exactly `shape`: each pixel costs 10 shown the other way.
CellCosts Wanting(const charset::Rows& shape)
{
    std::array<std::int32_t, 64> clear{};
    std::array<std::int32_t, 64> set{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            (charset::IsInk(shape[std::size_t(y)], x) ? clear : set)[std::size_t(y * 8 + x)] = 10;
    return shapemerge::HiresCosts(clear, set);
}

struct Wanted {
    charset::Rows Shape;
    int Cells;
};

std::vector<CellCosts> CellsWanting(std::initializer_list<Wanted> wanted)
{
    std::vector<CellCosts> cells;
    for (const Wanted& w : wanted)
        cells.insert(cells.end(), std::size_t(w.Cells), Wanting(w.Shape));
    return cells;
}

// The shape cell `cell` is shown in, reversed where the merge says so.
charset::Rows Shown(const shapemerge::Merged& merged, std::size_t cell)
{
    const charset::Rows shape = merged.Shapes[std::size_t(merged.ShapeOfCell[cell])];
    return merged.Reversed[cell] ? Inverse(shape) : shape;
}

}  // namespace

using Shapes = std::vector<charset::Rows>;
Q_DECLARE_METATYPE(std::vector<CellCosts>)
Q_DECLARE_METATYPE(Shapes)

class ShapeMergeTest : public QObject {
    Q_OBJECT

private slots:
    void shapesMergeToFit_data()
    {
        QTest::addColumn<std::vector<CellCosts>>("cells");
        QTest::addColumn<int>("budget");
        QTest::addColumn<bool>("reversible");
        // What each cell shows, in order.
        QTest::addColumn<Shapes>("shown");

        const charset::Rows nearA = With(LetterA, 7, 0x01);
        const charset::Rows farA = With(LetterA, 7, 0xFF);
        QTest::newRow("within the budget nothing merges")
            << CellsWanting({{LetterA, 1}, {nearA, 1}, {LetterB, 1}}) << 3 << false << Shapes{LetterA, nearA, LetterB};
        QTest::newRow("the nearest pair merges first")
            << CellsWanting({{LetterA, 1}, {nearA, 3}, {LetterB, 1}, {farA, 1}}) << 3 << false
            << Shapes{nearA, nearA, nearA, nearA, LetterB, farA};
        QTest::newRow("the shape more cells use survives")
            << CellsWanting({{nearA, 1}, {LetterA, 4}}) << 1 << false << Shapes(5, LetterA);
        QTest::newRow("a shape's inverse needs no character when reversing")
            << CellsWanting({{LetterA, 1}, {Inverse(LetterA), 1}, {LetterB, 1}}) << 2 << true
            << Shapes{LetterA, Inverse(LetterA), LetterB};
        QTest::newRow("without reversing the inverse merges away")
            << CellsWanting({{LetterA, 2}, {Inverse(LetterA), 1}}) << 1 << false << Shapes(3, LetterA);
    }

    void shapesMergeToFit()
    {
        QFETCH(std::vector<CellCosts>, cells);
        QFETCH(int, budget);
        QFETCH(bool, reversible);
        QFETCH(Shapes, shown);
        const shapemerge::Merged merged = shapemerge::MergeShapes(cells, budget, reversible);
        QVERIFY(int(merged.Shapes.size()) <= budget);
        QCOMPARE(merged.ShapeOfCell.size(), cells.size());
        for (std::size_t cell = 0; cell < cells.size(); ++cell)
            QCOMPARE(Shown(merged, cell), shown[cell]);
    }

    // Beyond a few thousand shapes they are first merged in runs of neighbours; the set
    // still fits, whole, and the same each time.
    void manyShapesFitTheBudget()
    {
        std::vector<CellCosts> cells;
        for (int n = 0; n < 2100; ++n)
            cells.push_back(Wanting({std::uint8_t(n), std::uint8_t(n >> 8), std::uint8_t(n * 7), 0, 0, 0, 0, 0}));
        const shapemerge::Merged first = shapemerge::MergeShapes(cells, 256, false);
        const shapemerge::Merged second = shapemerge::MergeShapes(cells, 256, false);
        QCOMPARE(first.Shapes.size(), std::size_t{256});
        QVERIFY(first.Shapes == second.Shapes && first.ShapeOfCell == second.ShapeOfCell);
        QCOMPARE(std::set<int>(first.ShapeOfCell.begin(), first.ShapeOfCell.end()).size(), std::size_t{256});
    }

    // Pairs of pixels cost as multicolour cells see them: the cheapest of four values.
    void pairsTakeTheirCheapestValue()
    {
        CellCosts costs{};
        costs.fill(5);
        for (int place = 0; place < shapemerge::Places; ++place)
            costs[std::size_t(place * shapemerge::Values + place % 4)] = 0;
        QCOMPARE(shapemerge::BestShape(costs), (charset::Rows{0x1B, 0x1B, 0x1B, 0x1B, 0x1B, 0x1B, 0x1B, 0x1B}));
    }
};

QTEST_APPLESS_MAIN(ShapeMergeTest)
#include "ShapeMergeTest.moc"
