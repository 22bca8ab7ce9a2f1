#include "core/formats/DiskImage.h"

#include "ExternalTool.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// `size` bytes that differ from sector to sector, so that a sector out of place shows.
Bytes Counted(std::size_t size, unsigned seed)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = std::uint8_t(i * 7 + i / 254 + seed);
    return bytes;
}

QByteArray AsBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

}  // namespace

// Checks that a disk image holds its files as the Commodore tools Debian ships read them:
// each file whole under its name, sectors of one byte, of exactly one sector and of many,
// a directory of more than one sector; and that what does not fit is refused.
class DiskImageTest : public QObject {
    Q_OBJECT

private slots:
    void toolsReadEveryFileBack();
    void refusals_data();
    void refusals();
};

void DiskImageTest::toolsReadEveryFileBack()
{
    const QString convert = QStandardPaths::findExecutable("cbmconvert");
    if (convert.isEmpty())
        QSKIP("cbmconvert is not installed");
    std::vector<d64::DiskFile> files{{"SHOW", d64::FileType::Prg, Counted(3001, 1)},
                                     {"font set", d64::FileType::Prg, Counted(2050, 2)},
                                     {"one", d64::FileType::Prg, Counted(1, 3)},
                                     {"a sector", d64::FileType::Prg, Counted(254, 4)},
                                     {"map data", d64::FileType::Seq, Counted(40000, 5)}};
    for (int i = 0; i < 6; ++i)
        files.push_back({"extra " + std::to_string(i), d64::FileType::Prg, Counted(300, unsigned(i))});
    const Result<Bytes> image = d64::BuildDiskImage("mosaikon", files);
    QVERIFY(image);
    QCOMPARE(image->size(), d64::ImageSize);

    QTemporaryDir folder;
    QVERIFY(WriteFile(folder.filePath("disk.d64"), AsBytes(*image)));
    const ToolRun run = RunTool(convert, {"-N", "-v1", "-d", "disk.d64"}, folder.path());
    QVERIFY2(run.succeeded() && run.errors.isEmpty(), run.errors.constData());
    for (const d64::DiskFile& file : files) {
        const QString name =
            QString::fromStdString(file.Name).toLower() + (file.Type == d64::FileType::Prg ? ".prg" : ".seq");
        QFile read(folder.filePath(name));
        QVERIFY2(read.open(QIODevice::ReadOnly), qPrintable(name + " in " + QDir(folder.path()).entryList().join(' ')));
        QCOMPARE(read.readAll(), AsBytes(file.Bytes));
    }

    const QString validate = QStandardPaths::findExecutable("cc1541");
    if (validate.isEmpty())
        return;
    // cc1541 adds a file only to an image in the drive's own format, free-block map and all.
    QVERIFY(WriteFile(folder.filePath("added.prg"), AsBytes(Counted(600, 9))));
    const ToolRun checked = RunTool(validate, {"-V", "-f", "added", "-w", "added.prg", "disk.d64"}, folder.path());
    const QByteArray said = checked.output + checked.errors;
    QVERIFY2(checked.succeeded() && said.contains("CBM DOS validation passed"), said.constData());
    // 664 blocks less the files' 193 and the 3 of the file added.
    QVERIFY2(said.contains("468 blocks free"), said.constData());
}

void DiskImageTest::refusals_data()
{
    QTest::addColumn<QString>("diskName");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<QString>("message");
    QTest::newRow("no disk name") << "" << 1 << 10 << "The disk has no name.";
    QTest::newRow("long disk name") << "seventeen letters" << 1 << 10
                                    << "The disk \"seventeen letters\" is longer than the 16 characters a disk's name "
                                       "may have.";
    QTest::newRow("too many files") << "d" << 145 << 1 << "The disk's directory holds 144 files, and there are 145.";
    QTest::newRow("too large") << "d" << 2 << 254 * 400
                               << "The files do not fit the disk's 664 free blocks; \"file 1\" is the first that "
                                  "does not.";
}

void DiskImageTest::refusals()
{
    QFETCH(QString, diskName);
    QFETCH(int, files);
    QFETCH(int, fileSize);
    QFETCH(QString, message);
    std::vector<d64::DiskFile> made;
    for (int i = 0; i < files; ++i)
        made.push_back({"file " + std::to_string(i), d64::FileType::Prg, Counted(std::size_t(fileSize), 0)});
    const Result<Bytes> image = d64::BuildDiskImage(diskName.toStdString(), made);
    QVERIFY(!image);
    QCOMPARE(QString::fromStdString(image.error()), message);
}

QTEST_APPLESS_MAIN(DiskImageTest)
#include "DiskImageTest.moc"
