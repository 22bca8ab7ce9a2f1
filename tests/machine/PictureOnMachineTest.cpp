// Pictures imported as the PAL Plus/4 shows its colours look on the emulated PAL Plus/4
// as they did in the preview: for real pictures (ImageMagick's built-in ones at 320 x
// 200, made into Standard screens of 256 characters), the mean CIEDE2000 of the
// machine's frame of the runnable program against the picture is within 1.1 times that
// of the preview. Each ratio is reported as a figure, "name: ratio", beside the one the
// same import in the listed table gives.
#include "TestFiles.h"
#include "core/exports/RunnablePrg.h"
#include "core/machine/ColorDifference.h"
#include "core/machine/Palette.h"
#include "core/reduction/PictureReduction.h"
#include "core/render/ScreenPicture.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <vector>

namespace {

constexpr std::array<const char*, 4> Pictures = {"rose", "logo", "wizard", "granite"};
constexpr std::array<palette::PaletteKind, 2> Matched = {palette::PaletteKind::PalPlus4, palette::PaletteKind::Listed};
constexpr double MostAbovePreview = 1.1;

QByteArray AsBytes(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

pixels::Image ImageOf(const QImage& image, int left, int top)
{
    pixels::Image picture(screenpicture::MachineWidth, screenpicture::MachineHeight);
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            const QRgb pixel = image.pixel(left + x, top + y);
            picture.At(x, y) = RGB(std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)), std::uint8_t(qBlue(pixel)));
        }
    return picture;
}

double MeanCiede2000(const pixels::Image& picture, const pixels::Image& shown)
{
    double sum = 0;
    for (std::size_t i = 0; i < picture.Colors.size(); ++i)
        sum += colordifference::Ciede2000(picture.Colors[i], shown.Colors[i]);
    return sum / double(picture.Colors.size());
}

// One picture imported in one palette: the picture, and the preview's error against it.
struct Import {
    QString Name;
    palette::PaletteKind Palette;
    pixels::Image Picture;
    double PreviewError = 0;
};

QString FigureName(const Import& import)
{
    return QString("picture_on_machine/%1/%2").arg(palette::Palettes[std::size_t(import.Palette)].Key, import.Name);
}

}  // namespace

class PictureOnMachineTest : public QObject {
    Q_OBJECT

    QTemporaryDir work_;
    std::vector<Import> imports_;

private slots:
    void initTestCase()
    {
        const QString convert = QStandardPaths::findExecutable("convert");
        if (convert.isEmpty())
            QSKIP("ImageMagick's convert makes the pictures, and it is not installed");
        const QString modules = qEnvironmentVariable("MOSAIKON_MACHINE_MODULES");
        const QString runner = qEnvironmentVariable("MOSAIKON_MACHINE_RUNNER");
        QVERIFY2(QFile::exists(modules + "/playwright-core"),
                 "the machine test's set-up has not installed its packages");
        QVERIFY(work_.isValid());
        QStringList programs;
        for (const char* name : Pictures) {
            const QString path = work_.filePath(QString(name) + ".png");
            QCOMPARE(QProcess::execute(convert, {QString(name) + ":", "-resize", "320x200!", "PNG24:" + path}), 0);
            const QImage read(path);
            QCOMPARE(read.size(), QSize(screenpicture::MachineWidth, screenpicture::MachineHeight));
            for (const palette::PaletteKind kind : Matched) {
                Import import{name, kind, ImageOf(read, 0, 0)};
                reduction::Settings settings;
                settings.Palette = kind;
                const Result<reduction::Reduced> reduced = reduction::ReducePicture(import.Picture, settings);
                QVERIFY2(bool(reduced), reduced ? "" : reduced.error().c_str());
                import.PreviewError = MeanCiede2000(
                    import.Picture,
                    screenpicture::RenderScreen(reduced->Screen, reduced->Set, 1, palette::TableOf(kind)));
                const QString program = work_.filePath(QString("%1-%2.prg").arg(imports_.size() + 1).arg(name));
                QVERIFY(WriteWholeFile(program, AsBytes(runnable::BuildRunnablePrg(reduced->Set, reduced->Screen))));
                programs << program;
                imports_.push_back(std::move(import));
            }
        }
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QStandardPaths::findExecutable("node"),
                  QStringList{runner, modules, work_.filePath("machine"), "PLUS4 PAL"} + programs);
        QVERIFY(run.waitForFinished(540000));
        QCOMPARE(run.exitCode(), 0);
    }

    // Judged by the machine's frame; the listed table's figures are reported beside, as
    // what the machine's own colours win.
    void theMachineShowsWhatThePreviewShowed()
    {
        for (std::size_t i = 0; i < imports_.size(); ++i) {
            const Import& import = imports_[i];
            const QImage frame(work_.filePath(QString("machine/%1-shown.png").arg(i + 1)));
            QCOMPARE(frame.size(), QSize(screenpicture::FrameWidth, screenpicture::FrameHeight));
            const double machineError =
                MeanCiede2000(import.Picture, ImageOf(frame, screenpicture::FrameLeft, screenpicture::FrameTop));
            const double ratio = machineError / import.PreviewError;
            qInfo("%s: %.3f (machine %.2f, preview %.2f mean CIEDE2000)", qPrintable(FigureName(import)), ratio,
                  machineError, import.PreviewError);
            if (import.Palette == palette::PaletteKind::PalPlus4)
                QVERIFY2(ratio <= MostAbovePreview,
                         qPrintable(FigureName(import) + QString(" is %1 times the preview's error").arg(ratio)));
        }
    }
};

QTEST_GUILESS_MAIN(PictureOnMachineTest)
#include "PictureOnMachineTest.moc"
