// The keyboard table typed text goes through, and the starter font that gives its keys
// letters: every code the table names is drawn, no two alike, and the upper half of the
// set is the lower half reversed, as the machine's own sets are laid out.
#include "core/charset/StarterFont.h"
#include "core/machine/ScreenCodes.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <optional>

Q_DECLARE_METATYPE(std::optional<int>)

namespace {

charset::Rows GlyphOf(const charset::Bytes& set, int code)
{
    charset::Rows rows{};
    std::copy_n(set.begin() + code * charset::RowsPerChar, charset::RowsPerChar, rows.begin());
    return rows;
}

}  // namespace

class StarterFontTest : public QObject {
    Q_OBJECT

private slots:
    void codeOfKey_data()
    {
        QTest::addColumn<uint>("key");
        QTest::addColumn<std::optional<int>>("code");
        const std::optional<int> none;
        QTest::newRow("@") << uint(U'@') << std::optional(0);
        QTest::newRow("a") << uint(U'a') << std::optional(1);
        QTest::newRow("z") << uint(U'z') << std::optional(26);
        QTest::newRow("[") << uint(U'[') << std::optional(27);
        QTest::newRow("]") << uint(U']') << std::optional(29);
        QTest::newRow("space") << uint(U' ') << std::optional(32);
        QTest::newRow("!") << uint(U'!') << std::optional(33);
        QTest::newRow("0") << uint(U'0') << std::optional(48);
        QTest::newRow("9") << uint(U'9') << std::optional(57);
        QTest::newRow("?") << uint(U'?') << std::optional(63);
        QTest::newRow("A") << uint(U'A') << std::optional(65);
        QTest::newRow("Z") << uint(U'Z') << std::optional(90);
        for (const char32_t key : {U'\\', U'^', U'_', U'`', U'{', U'|', U'}', U'~', U'\n', U'\t', U'\x7f', U'\0',
                                   U'\u00a3', U'\u00e9', U'\u00c4', U'\U0001F600'})
            QTest::addRow("U+%04X has none", unsigned(key)) << uint(key) << none;
    }

    void codeOfKey()
    {
        QFETCH(uint, key);
        QFETCH(std::optional<int>, code);
        const std::optional<std::uint8_t> found = screencodes::CodeOfKey(char32_t(key));
        QCOMPARE(found.has_value(), code.has_value());
        if (code)
            QCOMPARE(int(*found), *code);
    }

    // Copying characters as text and typing the text back gives the same codes, for every
    // code that has a key, and every printable key with a code comes back as itself.
    void keysAndCodesAreInverse()
    {
        for (int code = 0; code < charset::CharCount; ++code) {
            const std::optional<char32_t> key = screencodes::KeyOfCode(std::uint8_t(code));
            if (!key)
                continue;
            const std::optional<std::uint8_t> back = screencodes::CodeOfKey(*key);
            QVERIFY2(back && *back == code, qPrintable(QString("code %1").arg(code)));
        }
        for (char32_t key = U' '; key <= U'~'; ++key) {
            const std::optional<std::uint8_t> code = screencodes::CodeOfKey(key);
            if (!code)
                continue;
            QCOMPARE(uint(screencodes::KeyOfCode(*code).value_or(0)), uint(key));
        }
    }

    void everyKeyHasItsOwnGlyph()
    {
        const charset::Bytes font = StarterFont();
        std::map<charset::Rows, char32_t> keyOfGlyph;
        for (char32_t key = U' '; key <= U'~'; ++key) {
            const std::optional<std::uint8_t> code = screencodes::CodeOfKey(key);
            if (!code)
                continue;
            const charset::Rows glyph = GlyphOf(font, *code);
            const bool blank = std::ranges::all_of(glyph, [](std::uint8_t row) { return row == 0; });
            QVERIFY2(blank == (key == U' '), qPrintable(QString("key %1").arg(QChar(key))));
            const auto [same, isNew] = keyOfGlyph.emplace(glyph, key);
            QVERIFY2(isNew, qPrintable(QString("%1 and %2 look alike").arg(QChar(same->second)).arg(QChar(key))));
        }
    }

    void upperHalfIsTheLowerReversed()
    {
        const charset::Bytes font = StarterFont();
        for (std::size_t at = 0; at < charset::SetSize / 2; ++at)
            QCOMPARE(int(font[at + charset::SetSize / 2]), int(std::uint8_t(~font[at])));
    }
};

QTEST_APPLESS_MAIN(StarterFontTest)
#include "StarterFontTest.moc"
