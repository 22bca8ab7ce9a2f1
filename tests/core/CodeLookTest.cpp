/*
 * Holds single cells, given as a code, a colour byte and a display mode, against what they show:
 * the character, the background behind it, whether it is reversed, read in pixel pairs or
 * flashing, and the words that describe it. One test method takes each row through LookOfCode,
 * Flashes and CellKind, so the three have to agree about the same cell. The rows sit where a mode
 * changes the meaning of a bit, such as the top bit of the code or bits 3 and 7 of the colour.
 */
#include "core/machine/CodeLook.h"

#include <QString>
#include <QTest>

#include <cstdint>

namespace {

using screen::DisplayMode;
using Register = render::BackgroundRegister;

}  // namespace

Q_DECLARE_METATYPE(screen::DisplayMode)
Q_DECLARE_METATYPE(render::BackgroundRegister)

// Checks what a code in a colour shows in each display mode, and the words naming it.
class CodeLookTest : public QObject {
    Q_OBJECT

private slots:
    void lookOfEveryMode_data()
    {
        QTest::addColumn<DisplayMode>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("color");
        QTest::addColumn<int>("glyph");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<Register>("background");
        QTest::addColumn<bool>("pairs");
        QTest::addColumn<bool>("flashing");
        QTest::addColumn<QString>("words");

        QTest::newRow("standard: all 256 characters") << DisplayMode::Standard << 200 << 0x71 << 200 << false
                                                      << Register::Background << false << false << "Hi-res cell";
        // Colour 0x81 is 0x01 with bit 7 set, and bit 7 is what makes the cell flash.
        QTest::newRow("standard: flashing") << DisplayMode::Standard << 200 << 0x81 << 200 << false
                                            << Register::Background << false << true << "Hi-res cell, flashing";
        QTest::newRow("standard: bit 3 is hue") << DisplayMode::Standard << 65 << 0x08 << 65 << false
                                                << Register::Background << false << false << "Hi-res cell";
        QTest::newRow("reverse: last plain code") << DisplayMode::Reverse << 127 << 0x81 << 127 << false
                                                  << Register::Background << false << true << "Hi-res cell, flashing";
        QTest::newRow("reverse: 128 is 0 reversed") << DisplayMode::Reverse << 128 << 0x01 << 0 << true
                                                    << Register::Background << false << false << "Reversed cell";
        // 255 - 128 = 127, the last character Reverse can show. Reversing and flashing come from
        // different bytes, the code and the colour, and can go together.
        QTest::newRow("reverse: 255 flashing") << DisplayMode::Reverse << 255 << 0x80 << 127 << true
                                               << Register::Background << false << true << "Reversed cell, flashing";
        QTest::newRow("multicolour: bit 3 makes pairs") << DisplayMode::Multicolour << 65 << 0x08 << 65 << false
                                                        << Register::Background << true << false << "Multicolour cell";
        // Bit 3 of 0x87 is clear, so the cell is hi-res; bit 7 is set, yet in this mode it makes
        // nothing flash.
        QTest::newRow("multicolour: hi-res cell does not flash")
            << DisplayMode::Multicolour << 65 << 0x87 << 65 << false << Register::Background << false << false
            << "Hi-res cell";
        // Multicolour uses all eight bits of the code for the character, so 200 is not 72 reversed
        // as it would be in Reverse.
        QTest::newRow("multicolour: 200 is its own character")
            << DisplayMode::Multicolour << 200 << 0x88 << 200 << false << Register::Background << true << false
            << "Multicolour cell";
        // Bit 7 of the colour is set here too, and Extended background ignores it.
        QTest::newRow("extended: code 5 on the background")
            << DisplayMode::ExtendedBackground << 5 << 0x80 << 5 << false << Register::Background << false << false
            << "Character 5 on the background";
        // The top two bits of the code choose the background and the low six the character: 69 = 1
        // * 64 + 5. In the same way 130 = 2 * 64 + 2 and 255 = 3 * 64 + 63 in the rows below.
        QTest::newRow("extended: code 69 on multicolour 1")
            << DisplayMode::ExtendedBackground << 69 << 0x01 << 5 << false << Register::Multicolour1 << false << false
            << "Character 5 on multicolour 1";
        QTest::newRow("extended: code 130 on multicolour 2")
            << DisplayMode::ExtendedBackground << 130 << 0x01 << 2 << false << Register::Multicolour2 << false << false
            << "Character 2 on multicolour 2";
        // Bit 3 of the colour is set, which would make pairs in Multicolour but not here.
        QTest::newRow("extended: code 255 never pairs")
            << DisplayMode::ExtendedBackground << 255 << 0x08 << 63 << false << Register::Background3 << false << false
            << "Character 63 on background 3";
    }

    void lookOfEveryMode()
    {
        QFETCH(DisplayMode, mode);
        QFETCH(int, code);
        QFETCH(int, color);
        QFETCH(int, glyph);
        QFETCH(bool, reversed);
        QFETCH(Register, background);
        QFETCH(bool, pairs);
        QFETCH(bool, flashing);
        QFETCH(QString, words);

        const render::CodeLook look = render::LookOfCode(std::uint8_t(code), std::uint8_t(color), mode);

        QCOMPARE(int(look.Glyph), glyph);
        QCOMPARE(look.Reversed, reversed);
        QCOMPARE(look.Background, background);
        QCOMPARE(look.Pairs, pairs);
        QCOMPARE(look.Flashing, flashing);
        // Flashes is asked with nothing but the mode set, so its answer must follow from the mode
        // and the colour and must match LookOfCode.
        QCOMPARE(render::Flashes({.Mode = mode}, std::uint8_t(color)), flashing);
        QCOMPARE(QString::fromStdString(render::CellKind(mode, std::uint8_t(code), std::uint8_t(color))), words);
    }
};

QTEST_APPLESS_MAIN(CodeLookTest)
#include "CodeLookTest.moc"
