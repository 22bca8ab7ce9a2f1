// The converter's command line: formats from names and options, option values, and
// every way a command line can be wrong.
#include "convert/CommandLine.h"
#include "core/Palette.h"

#include <QStringList>
#include <QTest>

namespace {

Result<convert::Request> Parse(const QStringList& args)
{
    std::vector<std::string> strings;
    for (const QString& arg : args)
        strings.push_back(arg.toStdString());
    return convert::ParseCommandLine(strings);
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void requestsAreRead()
    {
        const Result<convert::Request> r = Parse({"Font.CHR", "-o", "out/font.Prg", "--address", "C000"});
        QVERIFY(bool(r));
        QCOMPARE(r->Input, "Font.CHR");
        QCOMPARE(r->Output, "out/font.Prg");
        QVERIFY(r->From == convert::Format::Chr && r->To == convert::Format::Prg);
        QCOMPARE(r->Address, 0xC000);

        const Result<convert::Request> piped =
            Parse({"--from", "scr", "-", "--to=png", "-o", "-", "--charset=a.chr", "--scale=3"});
        QVERIFY(bool(piped));
        QCOMPARE(piped->Input, "-");
        QVERIFY(piped->From == convert::Format::Scr && piped->To == convert::Format::Png);
        QCOMPARE(piped->Charset, "a.chr");
        QCOMPARE(piped->Scale, 3);

        const Result<convert::Request> picture =
            Parse({"t.png", "-o", "t.scr", "--charset-out", "t.chr", "--lossy", "--ink", "#FF8000", "--paper", "113"});
        QVERIFY(bool(picture));
        QVERIFY(picture->Lossy);
        QCOMPARE(picture->Ink, RGB(0xFF, 0x80, 0x00));
        QCOMPARE(picture->Paper, palette::PaletteColor(113));
        QVERIFY(!picture->ScaleGiven);

        const Result<convert::Request> source = Parse({"font.chr", "-o", "font.A", "--asm", "DASM", "--address=3000"});
        QVERIFY(bool(source));
        QVERIFY(source->To == convert::Format::Asm && source->Assembler == asmsource::Assembler::Dasm);
        QCOMPARE(source->Address, 0x3000);
        const Result<convert::Request> runnable =
            Parse({"t.scr", "-o", "t.prg", "--to", "Runnable", "--charset", "f.chr"});
        QVERIFY(bool(runnable));
        QVERIFY(runnable->From == convert::Format::Scr && runnable->To == convert::Format::Runnable);

        QVERIFY(Parse({"a.chr", "--help"})->What == convert::Action::Help);
        QVERIFY(Parse({"--version"})->What == convert::Action::Version);
        QVERIFY(Parse({"dir.x/font.s", "--to", "chr", "-o", "f"}).error().find("cannot convert asm") == 0);
    }

    void wrongCommandLines_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing") << QStringList{} << "no input file";
        QTest::newRow("no output") << QStringList{"a.chr"} << "no output file; name it with -o";
        QTest::newRow("two inputs") << QStringList{"a.chr", "b.chr", "-o", "c.prg"} << "more than one input file";
        QTest::newRow("unknown option") << QStringList{"a.chr", "-o", "c.prg", "--fast"} << "unknown option '--fast'";
        QTest::newRow("missing value") << QStringList{"a.chr", "-o"} << "-o needs a value";
        QTest::newRow("bad address") << QStringList{"a.chr", "-o", "c.prg", "--address", "$2000"}
                                     << "--address needs a hexadecimal address";
        QTest::newRow("empty address") << QStringList{"a.chr", "-o", "c.prg", "--address="} << "--address needs";
        QTest::newRow("address of five digits") << QStringList{"a.chr", "-o", "c.prg", "--address", "12000"}
                                                << "--address 12000 is above ffff, the machine's highest address";
        QTest::newRow("address just above the highest")
            << QStringList{"a.chr", "-o", "c.prg", "--address=10000"} << "--address 10000 is above ffff";
        QTest::newRow("address of twelve digits")
            << QStringList{"a.chr", "-o", "c.prg", "--address", "123456789abc"} << "--address 123456789abc is above";
        QTest::newRow("scale 0") << QStringList{"a.chr", "-o", "c.png", "--scale", "0"}
                                 << "--scale needs a whole number";
        QTest::newRow("scale 9") << QStringList{"a.chr", "-o", "c.png", "--scale", "9"} << "--scale needs";
        QTest::newRow("scale text") << QStringList{"a.chr", "-o", "c.png", "--scale", "2x"} << "--scale needs";
        QTest::newRow("palette 128") << QStringList{"a.chr", "-o", "c.png", "--ink", "128"}
                                     << "--ink needs a palette index";
        QTest::newRow("short hex") << QStringList{"a.chr", "-o", "c.png", "--paper", "#fff"} << "--paper needs";
        QTest::newRow("bad hex") << QStringList{"a.chr", "-o", "c.png", "--paper", "#ggffff"} << "--paper needs";
        QTest::newRow("unknown extension")
            << QStringList{"a.bin", "-o", "c.prg"} << "cannot tell the format of 'a.bin'";
        QTest::newRow("no extension") << QStringList{"dir.d/font", "-o", "c.prg"} << "cannot tell the format";
        QTest::newRow("stdin without --from")
            << QStringList{"-", "-o", "c.prg"} << "standard input and output need --from";
        QTest::newRow("stdout without --to") << QStringList{"a.chr", "-o", "-"} << "need --to";
        QTest::newRow("unknown format") << QStringList{"a.chr", "-o", "-", "--to", "gif"} << "unknown format 'gif'";
        QTest::newRow("no such conversion") << QStringList{"a.c", "-o", "b.chr"} << "cannot convert c to chr";
        QTest::newRow("screen picture without set") << QStringList{"a.scr", "-o", "b.png"} << "add --charset FILE";
        QTest::newRow("unknown assembler") << QStringList{"a.chr", "-o", "b.s", "--asm", "tasm"}
                                           << "--asm needs one of ca65, acme, 64tass, dasm, xa65, not 'tasm'";
        QTest::newRow("runnable screen without set")
            << QStringList{"a.scr", "-o", "b.prg", "--to", "runnable"} << "runnable program only with its set";
        QTest::newRow("runnable is no extension")
            << QStringList{"a.chr", "-o", "b.runnable"} << "cannot tell the format of 'b.runnable'";
        QTest::newRow("runnable is not read")
            << QStringList{"a.prg", "--from", "runnable", "-o", "b.chr"} << "cannot convert runnable to chr";
        QTest::newRow("picture to screen without set") << QStringList{"a.png", "-o", "b.scr"} << "--charset-out FILE";
    }

    void wrongCommandLines()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, reason);
        const Result<convert::Request> r = Parse(args);
        QVERIFY(!r);
        QVERIFY2(QString::fromStdString(r.error()).contains(reason), r.error().c_str());
    }
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
