// Hexadecimal written with its leading zeros and case, and numbers read only when the
// whole text is digits of the base and the value is in range: the pitfalls of from_chars
// (a sign, a prefix, a partial read, an overflow) each give no number.
#include "core/base/NumberText.h"

#include <QTest>

#include <optional>
#include <string>

// Needed for the letters column, and placed outside any namespace as the macro demands.
Q_DECLARE_METATYPE(numbertext::Letters)

class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    // The digits column is a least width, not a fixed one: 0x0A at width 2 is padded to "0a",
    // while a longer number keeps all its digits.
    void formatHex_data()
    {
        QTest::addColumn<unsigned>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<numbertext::Letters>("letters");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero, as short as it goes") << 0u << 1 << numbertext::Letters::Lower << "0";
        QTest::newRow("zero, a byte") << 0u << 2 << numbertext::Letters::Lower << "00";
        QTest::newRow("a byte with a leading zero") << 0x0Au << 2 << numbertext::Letters::Lower << "0a";
        QTest::newRow("an address with leading zeros") << 0x0800u << 4 << numbertext::Letters::Upper << "0800";
        QTest::newRow("letters in upper case") << 0xC0DEu << 4 << numbertext::Letters::Upper << "C0DE";
        // Cutting to four digits would give "2345", a different number, so the text grows to five.
        QTest::newRow("more digits than asked") << 0x12345u << 4 << numbertext::Letters::Lower << "12345";
        QTest::newRow("the largest") << 0xFFFFFFFFu << 1 << numbertext::Letters::Lower << "ffffffff";
    }

    void formatHex()
    {
        QFETCH(unsigned, value);
        QFETCH(int, digits);
        QFETCH(numbertext::Letters, letters);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(numbertext::FormatHex(value, digits, letters)), text);
    }

    void parseNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("base");
        QTest::addColumn<unsigned>("highest");
        QTest::addColumn<std::optional<unsigned>>("value");
        // A column accepts only its exact type, so the empty case needs a typed optional here
        // rather than std::nullopt.
        const std::optional<unsigned> none;
        // The highest value is itself allowed: 127 passes and 128 in the next row does not.
        QTest::newRow("decimal") << "127" << 10 << 127u << std::optional(127u);
        QTest::newRow("decimal above the highest") << "128" << 10 << 127u << none;
        QTest::newRow("hex in both cases") << "fF" << 16 << 255u << std::optional(255u);
        QTest::newRow("hex above the highest") << "100" << 16 << 255u << none;
        // Zeros in front add length but no value, so a long text alone must not count as an
        // overflow.
        QTest::newRow("leading zeros") << "000000000000000000ff" << 16 << 255u << std::optional(255u);
        QTest::newRow("more digits than any number holds") << "100000000000000000000" << 10 << 0xFFFFFFFFu << none;
        // A partial read would stop at the "f" and return 1, which is in range and would go
        // unnoticed.
        QTest::newRow("hex letters in a decimal") << "1f" << 10 << 255u << none;
        QTest::newRow("empty") << "" << 10 << 255u << none;
        QTest::newRow("minus") << "-1" << 10 << 255u << none;
        QTest::newRow("plus") << "+1" << 10 << 255u << none;
        QTest::newRow("C prefix") << "0x10" << 16 << 255u << none;
        QTest::newRow("leading blank") << " 1" << 10 << 255u << none;
        QTest::newRow("trailing blank") << "1 " << 10 << 255u << none;
    }

    void parseNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, base);
        QFETCH(unsigned, highest);
        QFETCH(std::optional<unsigned>, value);
        // Comparing whole optionals covers both outcomes: two empty ones are equal, and an empty
        // one never equals a number.
        QCOMPARE(numbertext::ParseNumber(text.toStdString(), base, highest), value);
    }

    // IsDigits looks at the form only and sets no limit on the value. ParseNumber answers an
    // overflow and a bad character alike with an empty optional; this check can tell the two
    // apart. An empty text has no digits and fails.
    void digitsHoweverLarge()
    {
        QVERIFY(numbertext::IsDigits("12000", 16));
        QVERIFY(numbertext::IsDigits("ffffffffffffffffffffffffffff", 16));
        QVERIFY(!numbertext::IsDigits("ffg", 16));
        QVERIFY(!numbertext::IsDigits("ff", 10));
        QVERIFY(!numbertext::IsDigits("-1", 16));
        QVERIFY(!numbertext::IsDigits("", 16));
    }
};

QTEST_APPLESS_MAIN(NumberTextTest)
#include "NumberTextTest.moc"
