// The PAL and NTSC Plus/4 palettes against the emulated machines: every colour code
// shown as a solid block by a runnable program, each block's colour on the machine's
// frame within CIEDE2000 1.0 of the palette's entry for its code.
#include "TestFiles.h"
#include "core/charset/CharSet.h"
#include "core/exports/RunnablePrg.h"
#include "core/machine/ColorDifference.h"
#include "core/machine/Palette.h"
#include "core/render/ScreenPicture.h"
#include "core/screen/Screen.h"

#include <QFile>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// The 128 codes as 16 columns by 8 rows of blocks of 2 x 3 cells, from the fourth
// column on: the rows of blocks are the luminances and the columns the hues.
constexpr int BlockColumns = 2;
constexpr int BlockRows = 3;
constexpr int FirstColumn = 4;
constexpr std::uint8_t SolidCode = 0;
constexpr std::uint8_t BlankCode = 1;

int ColumnOf(int code) { return FirstColumn + code % palette::HueCount * BlockColumns; }
int RowOf(int code) { return code / palette::HueCount * BlockRows; }

charset::Bytes SolidSet()
{
    charset::Bytes set{};
    for (int row = 0; row < 8; ++row)
        set[std::size_t(SolidCode) * 8 + std::size_t(row)] = 0xFF;
    return set;
}

screen::ScreenData BlocksScreen()
{
    screen::ScreenData data;
    data.BackColor = 0x71;
    data.Display = screen::StartDisplay(data.BackColor);
    std::fill(data.ScreenCodes.begin(), data.ScreenCodes.end(), BlankCode);
    for (int code = 0; code < palette::PaletteSize; ++code)
        for (int row = RowOf(code); row < RowOf(code) + BlockRows; ++row)
            for (int column = ColumnOf(code); column < ColumnOf(code) + BlockColumns; ++column) {
                data.ScreenCodes[std::size_t(data.Index(column, row))] = SolidCode;
                data.ColorCodes[std::size_t(data.Index(column, row))] = std::uint8_t(code);
            }
    return data;
}

QByteArray AsBytes(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// A machine, the palette that should show its colours, and where its frame holds the
// 320 x 200 screen: the NTSC frame has fewer lines.
struct Machine {
    const char* Model;
    const palette::PaletteTable* Palette;
    QSize Frame;
    QPoint Screen;
};

const std::array<Machine, 2> Machines{{
    {"PLUS4 PAL",
     &palette::PalPlus4,
     {screenpicture::FrameWidth, screenpicture::FrameHeight},
     {screenpicture::FrameLeft, screenpicture::FrameTop}},
    {"PLUS4 NTSC", &palette::NtscPlus4, {384, 242}, {32, 18}},
}};

// The one colour of a code's block on the frame, or none where its pixels differ.
std::optional<QRgb> BlockColour(const QImage& frame, QPoint screen, int code)
{
    const int left = screen.x() + 8 * ColumnOf(code);
    const int top = screen.y() + 8 * RowOf(code);
    const QRgb colour = frame.pixel(left, top);
    for (int y = top; y < top + 8 * BlockRows; ++y)
        for (int x = left; x < left + 8 * BlockColumns; ++x)
            if (frame.pixel(x, y) != colour)
                return std::nullopt;
    return colour;
}

QString Hex(TColor colour)
{
    return QString("#%1%2%3")
        .arg(RedOf(colour), 2, 16, QChar('0'))
        .arg(GreenOf(colour), 2, 16, QChar('0'))
        .arg(BlueOf(colour), 2, 16, QChar('0'))
        .toUpper();
}

}  // namespace

class PaletteOnMachineTest : public QObject {
    Q_OBJECT

    QTemporaryDir work_;

    QString OutOf(const Machine& machine) const { return work_.filePath(QString(machine.Model).replace(' ', '-')); }

private slots:
    void initTestCase()
    {
        const QString modules = qEnvironmentVariable("MOSAIKON_MACHINE_MODULES");
        const QString runner = qEnvironmentVariable("MOSAIKON_MACHINE_RUNNER");
        QVERIFY2(QFile::exists(modules + "/playwright-core"),
                 "the machine test's set-up has not installed its packages");
        QVERIFY(work_.isValid());
        const QString program = work_.filePath("blocks.prg");
        QVERIFY(WriteWholeFile(program, AsBytes(runnable::BuildRunnablePrg(SolidSet(), BlocksScreen()))));

        for (const Machine& machine : Machines) {
            QProcess run;
            run.setProcessChannelMode(QProcess::ForwardedChannels);
            run.start(QStandardPaths::findExecutable("node"),
                      QStringList{runner, modules, OutOf(machine), machine.Model, program});
            QVERIFY(run.waitForFinished(300000));
            QCOMPARE(run.exitCode(), 0);
        }
    }

    void paletteIsWhatTheMachineShows_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("PAL") << 0;
        QTest::newRow("NTSC") << 1;
    }

    // Judged by the machine: each block is one colour, and the furthest of the 128 from
    // its entry in the machine's palette is named with both colours.
    void paletteIsWhatTheMachineShows()
    {
        QFETCH(int, index);
        const Machine& machine = Machines[std::size_t(index)];
        const QImage frame(OutOf(machine) + "/1-shown.png");
        QCOMPARE(frame.size(), machine.Frame);
        QString worst;
        double furthest = -1.0;
        for (int code = 0; code < palette::PaletteSize; ++code) {
            const QString name = QString("code $%1").arg(code, 2, 16, QChar('0'));
            const std::optional<QRgb> shown = BlockColour(frame, machine.Screen, code);
            QVERIFY2(shown, qPrintable("the block of " + name + " is not one colour"));
            const TColor seen =
                RGB(std::uint8_t(qRed(*shown)), std::uint8_t(qGreen(*shown)), std::uint8_t(qBlue(*shown)));
            const TColor listed = palette::PaletteColor(*machine.Palette, code);
            const double difference = colordifference::Ciede2000(seen, listed);
            if (difference > furthest) {
                furthest = difference;
                worst = QString("%1 is furthest off: CIEDE2000 %2, the machine shows %3, the palette %4")
                            .arg(name)
                            .arg(difference, 0, 'f', 3)
                            .arg(Hex(seen), Hex(listed));
            }
        }
        qInfo("%s: %s", machine.Model, qPrintable(worst));
        QVERIFY2(furthest <= 1.0, qPrintable(worst));
    }
};

QTEST_GUILESS_MAIN(PaletteOnMachineTest)
#include "PaletteOnMachineTest.moc"
