/*
 * Runs tables of texts and addresses through ParseExportAddress and FormatExportAddress and
 * compares the answers. Qt Test calls each _data method first, then runs the method of the same
 * name once per row, which fetches the columns by name. A row marked invalid expects an empty
 * optional, and its address is only filler. The second pair of methods goes from number to text
 * and back, so the two functions have to agree on one notation.
 */
#include "core/machine/ExportAddress.h"

#include <QString>
#include <QTest>

#include <cstdint>
#include <optional>
#include <string>

// Checks which texts of the options box give a load address, and which address.
class ExportAddressTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void formatReadsBack_data();
    void formatReadsBack();
};

void ExportAddressTest::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("address");

    QTest::newRow("2000") << "2000" << true << 0x2000;
    QTest::newRow("three digits") << "800" << true << 0x0800;
    QTest::newRow("one digit") << "1" << true << 1;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("highest") << "ffff" << true << 0xFFFF;
    QTest::newRow("lower case") << "c000" << true << 0xC000;
    QTest::newRow("upper case") << "C000" << true << 0xC000;
    QTest::newRow("mixed case") << "Ff" << true << 0xFF;
    QTest::newRow("every digit") << "09aF" << true << 0x09AF;
    QTest::newRow("leading zeros") << "0012" << true << 0x12;
    // The value decides, not the length: these five characters give 0xABCD and pass, while the
    // five of "1abcd" give 0x1ABCD and fail.
    QTest::newRow("leading zero before four digits") << "0abcd" << true << 0xABCD;
    QTest::newRow("five digits") << "1abcd" << false << 0;
    // 0x10000 cut to 16 bits would be 0, itself a valid address, so the range must be checked
    // before narrowing.
    QTest::newRow("just above the highest") << "10000" << false << 0;
    QTest::newRow("twelve digits") << "123456789abc" << false << 0;
    QTest::newRow("more digits than any number holds") << "ffffffffffffffffffffffff" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("leading blank") << " 12" << false << 0;
    QTest::newRow("trailing blank") << "12 " << false << 0;
    QTest::newRow("dollar prefix") << "$800" << false << 0;
    QTest::newRow("C prefix") << "0x80" << false << 0;
    QTest::newRow("sign") << "-1" << false << 0;
    QTest::newRow("bad digit last") << "80G" << false << 0;
    QTest::newRow("non-ASCII") << QString::fromUtf8("1\u00e9") << false << 0;
    // The characters just outside each range of digits catch an off-by-one comparison.
    for (const char c : {'/', ':', '@', 'G', '`', 'g'})
        QTest::addRow("'%c'", c) << QString(QChar::fromLatin1(c)) << false << 0;
}

void ExportAddressTest::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, address);

    const std::string utf8 = text.toStdString();
    const std::optional<std::uint16_t> parsed = exportaddress::ParseExportAddress(utf8);
    QCOMPARE(parsed.has_value(), valid);
    // An empty optional must not be dereferenced, so the address is compared only for valid rows.
    if (valid)
        QCOMPARE(int{*parsed}, address);
}

void ExportAddressTest::formatReadsBack_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("one digit") << 1 << "1";
    QTest::newRow("screen") << 0x0800 << "800";
    QTest::newRow("default") << 0x2000 << "2000";
    QTest::newRow("letters") << 0xC0DE << "c0de";
    QTest::newRow("highest") << 0xFFFF << "ffff";
}

// A program file imported and exported again must load where it did.
void ExportAddressTest::formatReadsBack()
{
    QFETCH(int, address);
    QFETCH(QString, text);

    // The rows stay within 0 to 0xFFFF, so the cast loses nothing.
    const std::string formatted = exportaddress::FormatExportAddress(std::uint16_t(address));
    // The text has no prefix and no leading zeros, and its letters are lower case: 0x0800 gives
    // "800".
    QCOMPARE(QString::fromStdString(formatted), text);
    QCOMPARE(exportaddress::ParseExportAddress(formatted), std::optional<std::uint16_t>(address));
}

QTEST_APPLESS_MAIN(ExportAddressTest)
#include "ExportAddressTest.moc"
