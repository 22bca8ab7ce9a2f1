/*
 * Checks two steps of loading a character set: SplitPrg takes the two bytes of load address off a
 * program file, and OverlayFilePrefix lays a file's bytes over the start of a set. The first is
 * tried with files too short to hold an address, the second with files from no bytes up to 4096.
 * The two tests share no data, and each reads its rows from the _data slot of its name.
 */
#include "core/formats/CharSetFile.h"

#include "core/base/FileFormatError.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <cstdint>
#include <span>
#include <vector>

// Checks how a program file is taken apart and how a loaded file covers a set.
class CharSetFileTest : public QObject {
    Q_OBJECT

private slots:
    void splitPrgGivesAddressAndData_data();
    void splitPrgGivesAddressAndData();
    void overlayReplacesOnlyTheFilesLength_data();
    void overlayReplacesOnlyTheFilesLength();
};

void CharSetFileTest::splitPrgGivesAddressAndData_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("empty") << QByteArray() << false << 0 << QByteArray();
    QTest::newRow("one byte") << QByteArray::fromHex("00") << false << 0 << QByteArray();
    // Two bytes are enough: the data may be empty, but the address may not be missing.
    QTest::newRow("address only") << QByteArray::fromHex("00c0") << true << 0xC000 << QByteArray();
    QTest::newRow("low byte first") << QByteArray::fromHex("0108aabb") << true << 0x0801 << QByteArray::fromHex("aabb");
}

void CharSetFileTest::splitPrgGivesAddressAndData()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, valid);
    QFETCH(int, address);
    QFETCH(QByteArray, data);

    const std::span bytes(reinterpret_cast<const std::uint8_t*>(file.constData()), std::size_t(file.size()));
    // Both ways out check the row: a file that is split must be marked valid, and one that is
    // refused must not be. If a valid file is refused, the failure shows the refusal's own text.
    try {
        const charsetfile::LoadedPrg prg = charsetfile::SplitPrg(bytes);
        QVERIFY(valid);
        QCOMPARE(int(prg.LoadAddress), address);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(prg.Data.data()), qsizetype(prg.Data.size())), data);
    } catch (const FileFormatError& error) {
        QVERIFY2(!valid, error.what());
        QCOMPARE(QString(error.what()), "The file is too short for a prg file: it has no load address");
    }
}

void CharSetFileTest::overlayReplacesOnlyTheFilesLength_data()
{
    QTest::addColumn<int>("fileSize");

    for (const int size : {0, 1, 1024, 2047, 2048, 4096})
        QTest::addRow("%d bytes", size) << size;
}

void CharSetFileTest::overlayReplacesOnlyTheFilesLength()
{
    QFETCH(int, fileSize);

    // 0xFF never occurs in the file, so every kept byte is told apart from a copied one.
    std::vector<std::uint8_t> file(std::size_t(fileSize), 0);
    // The values run from 0 to 250. As 251 does not divide 256, a copy shifted by 256 bytes would
    // not match.
    for (std::size_t i = 0; i < file.size(); ++i)
        file[i] = static_cast<std::uint8_t>(i % 251);
    charset::Bytes set;
    set.fill(0xFF);

    charsetfile::OverlayFilePrefix(set, file);

    // The loop covers the set, not the file: past a short file's end the 0xFF must still stand,
    // and of a longer file only the part that fits is compared.
    for (std::size_t i = 0; i < set.size(); ++i)
        QCOMPARE(int(set[i]), i < file.size() ? int(file[i]) : 0xFF);
}

QTEST_APPLESS_MAIN(CharSetFileTest)
#include "CharSetFileTest.moc"
