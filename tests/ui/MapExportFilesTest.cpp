// A map's export written as the Export map dialog chooses it: the files of each output
// hold the core's bytes, a failure is an IoError, the choice is remembered, and the
// dialog gives back what its controls show.
#include "Forms.h"
#include "dialogs/ExportMapDialog.h"
#include "files/FileBytes.h"
#include "platform/MapExportFiles.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(MapExportChoice)

namespace {

// A set whose bytes differ from their neighbours, three tiles of 2 x 1 cells coloured
// per tile cell, and a map of 3 x 2 of them.
struct SmallMap {
    charset::Bytes set{};
    tiles::TileSet tiles{.TileWidth = 2,
                         .TileHeight = 1,
                         .Colours = tiles::Colouring::PerTileCell,
                         .Codes = {1, 2, 3, 4, 5, 6},
                         .ColorCodes = {0x71, 0x32, 0x45, 0x05, 0x16, 0x27},
                         .CharacterColors = {},
                         .Materials = {}};
    tiles::TileMap map{.Width = 3, .Height = 2, .Tiles = {0, 1, 2, 2, 1, 0}};

    SmallMap()
    {
        for (std::size_t i = 0; i < set.size(); ++i)
            set[i] = std::uint8_t(i * 7 + i / 8);
        tiles.Materials[3] = 9;
    }
    mapexport::MapSource Source() const
    {
        return {.Set = set, .Tiles = tiles, .Map = map, .Mode = screen::DisplayMode::Standard};
    }
};

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QByteArray Bytes(const std::string& text) { return QByteArray::fromStdString(text); }

QByteArray Bytes(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

using Layout = mapexport::TileLayout;

}  // namespace

class MapExportFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Each output writes the files the core makes of the map, and only those; the C
    // source includes its header by its file name, and raw files go into a folder made
    // for them.
    void eachOutputWritesTheCoresFiles_data()
    {
        QTest::addColumn<MapExportChoice>("choice");
        QTest::addColumn<QString>("path");
        QTest::newRow("ca65, tile after tile") << MapExportChoice{} << "level.s";
        QTest::newRow("ACME, split by cell")
            << MapExportChoice{MapOutput::AssemblerSource, asmsource::Assembler::Acme, Layout::SplitByCell}
            << "level.asm";
        QTest::newRow("xa65") << MapExportChoice{MapOutput::AssemblerSource, asmsource::Assembler::Xa65,
                                                 Layout::TileAfterTile}
                              << "level.a";
        QTest::newRow("C, split by cell")
            << MapExportChoice{MapOutput::CSource, asmsource::DefaultAssembler, Layout::SplitByCell} << "level.c";
        QTest::newRow("raw, tile after tile")
            << MapExportChoice{MapOutput::RawFiles, asmsource::DefaultAssembler, Layout::TileAfterTile} << "raw";
        QTest::newRow("raw, split by cell, folders made")
            << MapExportChoice{MapOutput::RawFiles, asmsource::DefaultAssembler, Layout::SplitByCell} << "made/for/raw";
    }

    void eachOutputWritesTheCoresFiles()
    {
        QFETCH(MapExportChoice, choice);
        QFETCH(QString, path);
        const QTemporaryDir folder;
        const SmallMap small;
        const mapexport::MapSource source = small.Source();
        QMap<QString, QByteArray> expected;
        switch (choice.Output) {
        case MapOutput::AssemblerSource:
            expected[path] = Bytes(mapexport::BuildMapSource(choice.Assembler, source, choice.Layout));
            break;
        case MapOutput::CSource: {
            const mapexport::CSources sources = mapexport::BuildMapCSources(source, choice.Layout, "level.h");
            QVERIFY(sources.Source.find("#include \"level.h\"") != std::string::npos);
            expected["level.h"] = Bytes(sources.Header);
            expected[path] = Bytes(sources.Source);
            break;
        }
        case MapOutput::RawFiles:
            for (const mapexport::RawFile& file : mapexport::BuildMapRawFiles(source, choice.Layout))
                expected[path + "/" + QString::fromStdString(file.Name)] = Bytes(file.Bytes);
            break;
        }
        const QStringList written = WriteMapExport(choice, source, folder.filePath(path));
        QStringList relative;
        for (const QString& file : written)
            relative << QDir(folder.path()).relativeFilePath(file);
        relative.sort();
        QCOMPARE(relative, QStringList(expected.keys()));
        for (auto [name, bytes] : expected.asKeyValueRange())
            QCOMPARE(Read(folder.filePath(name)), bytes);
        const QStringList everything = QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        const QStringList made = choice.Output == MapOutput::CSource ? QStringList{"level.c", "level.h"}
                                                                     : QStringList{path.section('/', 0, 0)};
        QCOMPARE(everything, made);
    }

    // A folder that cannot be made, and a source in a folder that is missing, are the
    // IoErrors the error box shows; an existing file beside them keeps its bytes.
    void failuresThrowIoError()
    {
        const QTemporaryDir folder;
        QFile blocker(folder.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("kept");
        blocker.close();
        const SmallMap small;
        const MapExportChoice raw{MapOutput::RawFiles, asmsource::DefaultAssembler, Layout::TileAfterTile};
        QVERIFY_THROWS_EXCEPTION(IoError, WriteMapExport(raw, small.Source(), folder.filePath("blocker/raw")));
        QVERIFY_THROWS_EXCEPTION(IoError,
                                 WriteMapExport(MapExportChoice{}, small.Source(), folder.filePath("gone/level.s")));
        QCOMPARE(Read(folder.filePath("blocker")), QByteArray("kept"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{"blocker"});
    }

    // Every choice comes back as it was remembered, its assembler shared with the other
    // assembler exports; with nothing remembered, a ca65 source of tiles after tiles.
    void theChoiceIsRemembered()
    {
        FormsFixture forms;
        QCOMPARE(RememberedMapExport(), MapExportChoice{});
        for (const MapExportChoice& choice :
             {MapExportChoice{MapOutput::AssemblerSource, asmsource::Assembler::Dasm, Layout::SplitByCell},
              MapExportChoice{MapOutput::RawFiles, asmsource::Assembler::Dasm, Layout::TileAfterTile},
              MapExportChoice{MapOutput::CSource, asmsource::Assembler::Dasm, Layout::SplitByCell}}) {
            RememberMapExport(choice);
            QCOMPARE(RememberedMapExport(), choice);
        }
        QCOMPARE(*asmsource::AssemblerNamed(settings::Read(settings::Assembler).toStdString()),
                 asmsource::Assembler::Dasm);
    }

    // The dialog starts at the choice it is given, shows the bytes of what its controls
    // hold as they change, and gives back what they show.
    void theDialogGivesBackWhatItShows()
    {
        FormsFixture forms;
        const SmallMap small;
        const mapexport::MapSource source = small.Source();
        const MapExportChoice start{MapOutput::CSource, asmsource::DefaultAssembler, Layout::SplitByCell};
        QStringList seen;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* output = dialog->findChild<QComboBox*>("MapOutputBox");
            auto* bytes = dialog->findChild<QLabel*>("MapBytesLabel");
            seen << dialog->windowTitle() << output->currentText() << bytes->text();
            QVERIFY(dialog->findChild<QRadioButton*>("SplitByCellButton")->isChecked());
            output->setFocus();
            QTest::keyClick(output, Qt::Key_Down);
            seen << output->currentText() << bytes->text();
            QTest::keyClick(output, Qt::Key_Home);
            QTest::keyClick(output, Qt::Key_Down);
            seen << output->currentText();
            auto* tileAfterTile = dialog->findChild<QRadioButton*>("TileAfterTileButton");
            QTest::mouseClick(tileAfterTile, Qt::LeftButton, {}, QPoint(6, tileAfterTile->height() / 2));
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        const std::optional<MapExportChoice> chosen = RunExportMapDialog(MainForm(), source, start);
        const std::size_t total = mapexport::TotalBytes(source, Layout::SplitByCell);
        // The raw files hold no table of the map's two rows' addresses.
        QCOMPARE(seen,
                 (QStringList{"Export map", "C source and header", QString("%1 bytes").arg(total),
                              "Raw binary files into a folder", QString("%1 bytes").arg(total - 4),
                              "ACME assembler source"}));
        QVERIFY(chosen);
        QCOMPARE(*chosen,
                 (MapExportChoice{MapOutput::AssemblerSource, asmsource::Assembler::Acme, Layout::TileAfterTile}));

        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QVERIFY(!RunExportMapDialog(MainForm(), source, start));
    }
};

QTEST_MAIN(MapExportFilesTest)
#include "MapExportFilesTest.moc"
