#include "core/AssemblerSource.h"

#include "ExternalTool.h"

#include <QByteArray>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <functional>
#include <string>

Q_DECLARE_METATYPE(asmsource::Assembler)

namespace {

using asmsource::Assembler;

// Every byte value occurs, at different places in the set and the screen, so a byte
// written in the wrong place or the wrong base shows.
charset::Bytes VariedSet()
{
    charset::Bytes set;
    for (std::size_t i = 0; i < set.size(); ++i)
        set[i] = std::uint8_t(i * 97 + 3);
    return set;
}

screen::ScreenData VariedScreen()
{
    screen::ScreenData data;
    data.BackColor = 0xF1;
    for (std::size_t i = 0; i < data.ColorCodes.size(); ++i) {
        data.ColorCodes[i] = std::uint8_t(i * 31 + 7);
        data.ScreenCodes[i] = std::uint8_t(i * 13 + 200);
    }
    return data;
}

template <typename Bytes>
QByteArray AsBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

QByteArray ScreenBytes(const screen::ScreenData& data)
{
    return AsBytes(data.ColorCodes) + AsBytes(data.ScreenCodes) + QByteArray(1, char(data.BackColor));
}

// How each assembler turns the exported file, used as it is meant to be (included or
// assembled where the program wants the data), into a plain binary "out.bin".
struct Assembly {
    QString program;
    std::function<ToolRun(const QString& program, const QString& folder)> run;
};

Assembly AssemblyFor(Assembler assembler)
{
    switch (assembler) {
    case Assembler::Ca65:
        return {"ca65", [](const QString& ca65, const QString& folder) {
                    const ToolRun assembled = RunTool(ca65, {"-o", "data.o", "data.src"}, folder);
                    if (!assembled.succeeded())
                        return assembled;
                    WriteFile(folder + "/plain.cfg",
                              "MEMORY { M: start = $c000, size = $4000, file = %O; }\n"
                              "SEGMENTS { CODE: load = M, type = ro; }\n");
                    return RunTool(QStandardPaths::findExecutable("ld65"),
                                   {"-C", "plain.cfg", "-o", "out.bin", "data.o"}, folder);
                }};
    case Assembler::Acme:
        return {"acme", [](const QString& acme, const QString& folder) {
                    WriteFile(folder + "/main.a", "*= $c000\n!source \"data.src\"\n");
                    return RunTool(acme, {"-f", "plain", "-o", "out.bin", "main.a"}, folder);
                }};
    case Assembler::Tass64:
        return {"64tass", [](const QString& tass, const QString& folder) {
                    WriteFile(folder + "/main.s", "*= $c000\n.include \"data.src\"\n");
                    return RunTool(tass, {"--quiet", "--nostart", "-o", "out.bin", "main.s"}, folder);
                }};
    case Assembler::Dasm:
        return {"dasm", [](const QString& dasm, const QString& folder) {
                    WriteFile(folder + "/main.s", "        org $c000\n        include \"data.src\"\n");
                    return RunTool(dasm, {"main.s", "-f3", "-oout.bin"}, folder);
                }};
    case Assembler::Xa65:
        return {"xa", [](const QString& xa, const QString& folder) {
                    WriteFile(folder + "/main.s", "*= $c000\n#include \"data.src\"\n");
                    return RunTool(xa, {"-o", "out.bin", "main.s"}, folder);
                }};
    }
    return {};
}

QByteArray Assembled(Assembler assembler, const std::string& source)
{
    const Assembly assembly = AssemblyFor(assembler);
    const QString program = QStandardPaths::findExecutable(assembly.program);
    if (program.isEmpty()) {
        qWarning("%s is not on PATH", qPrintable(assembly.program));
        return {};
    }
    QTemporaryDir folder;
    if (!folder.isValid() || !WriteFile(folder.filePath("data.src"), QByteArray::fromStdString(source)))
        return {};
    const ToolRun run = assembly.run(program, folder.path());
    if (!run.succeeded()) {
        qWarning("%s failed:\n%s%s", qPrintable(assembly.program), run.output.constData(), run.errors.constData());
        return {};
    }
    QFile out(folder.filePath("out.bin"));
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

QStringList Lines(const std::string& source) { return QString::fromStdString(source).split('\n'); }

}  // namespace

// Checks the assembler sources of a set and a screen: each real assembler turns them back
// into exactly the bytes, and the comments tell how to show the set.
class AssemblerSourceTest : public QObject {
    Q_OBJECT

private slots:
    void eachAssemblerBuildsTheBytes_data();
    void eachAssemblerBuildsTheBytes();
    void charSetLines();
    void screenLines();
    void registerSetupNamesTheAddress_data();
    void registerSetupNamesTheAddress();
    void assemblerNamesReadBack();
};

void AssemblerSourceTest::eachAssemblerBuildsTheBytes_data()
{
    QTest::addColumn<Assembler>("assembler");

    for (const Assembler assembler : asmsource::Assemblers)
        QTest::newRow(std::string(asmsource::AssemblerName(assembler)).c_str()) << assembler;
}

void AssemblerSourceTest::eachAssemblerBuildsTheBytes()
{
    QFETCH(Assembler, assembler);

    const charset::Bytes set = VariedSet();
    QCOMPARE(Assembled(assembler, asmsource::BuildCharSetSource(assembler, set, 0x2000)), AsBytes(set));
    const screen::ScreenData screen = VariedScreen();
    QCOMPARE(Assembled(assembler, asmsource::BuildScreenSource(assembler, screen)), ScreenBytes(screen));
}

void AssemblerSourceTest::charSetLines()
{
    charset::Bytes set{};
    for (std::size_t row = 0; row < 8; ++row)
        set[65 * 8 + row] = std::uint8_t(0x3C + row);
    const QStringList lines = Lines(asmsource::BuildCharSetSource(Assembler::Acme, set, 0x2000));

    QVERIFY(lines.first().startsWith("; Character set generated by Mosaikon"));
    const qsizetype label = lines.indexOf("charset");
    QVERIFY(label > 0);
    QCOMPARE(lines.at(label + 1), "        !byte $00,$00,$00,$00,$00,$00,$00,$00  ; character 0");
    QCOMPARE(lines.at(label + 1 + 65), "        !byte $3c,$3d,$3e,$3f,$40,$41,$42,$43  ; character 65");
    QCOMPARE(lines.at(label + 1 + 255), "        !byte $00,$00,$00,$00,$00,$00,$00,$00  ; character 255");
    QCOMPARE(lines.size(), label + 1 + 256 + 1);
    QCOMPARE(lines.last(), "");
}

void AssemblerSourceTest::screenLines()
{
    const screen::ScreenData screen = VariedScreen();
    const QStringList lines = Lines(asmsource::BuildScreenSource(Assembler::Dasm, screen));

    QVERIFY(lines.contains("        processor 6502"));
    const qsizetype colors = lines.indexOf("screen_colors");
    const qsizetype codes = lines.indexOf("screen_codes");
    const qsizetype background = lines.indexOf("screen_background");
    QCOMPARE(codes, colors + 26);
    QCOMPARE(background, codes + 26);
    QCOMPARE(lines.at(background + 1), "        dc.b $f1");
    // Forty bytes a line: the second row begins with cell 40.
    QVERIFY(lines.at(colors + 2)
                .startsWith(QString("        dc.b $%1,").arg(std::uint8_t(40 * 31 + 7), 2, 16, QChar('0'))));
    QCOMPARE(lines.at(colors + 1).count(',') + 1, 40);
}

void AssemblerSourceTest::registerSetupNamesTheAddress_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("fieldValue");
    QTest::addColumn<QString>("placement");

    QTest::newRow("2 KB boundary") << 0x2000 << "ora #$20"
                                   << "is on a 2 KB boundary";
    QTest::newRow("top of memory") << 0xF800 << "ora #$f8"
                                   << "is on a 2 KB boundary";
    QTest::newRow("1 KB boundary only") << 0x2400 << "ora #$24"
                                        << "shows only 128 characters";
    QTest::newRow("no boundary") << 0x2100 << "ora #$20"
                                 << "is not on one,";
}

void AssemblerSourceTest::registerSetupNamesTheAddress()
{
    QFETCH(int, address);
    QFETCH(QString, fieldValue);
    QFETCH(QString, placement);

    const QString source = QString::fromStdString(
        asmsource::BuildCharSetSource(Assembler::Ca65, charset::Bytes{}, std::uint16_t(address)));
    const QString header = source.left(source.indexOf("\ncharset:"));
    QVERIFY(header.contains(QString("from $%1,").arg(address, 4, 16, QChar('0'))));
    QVERIFY(header.contains("and #$fb"));
    QVERIFY2(header.contains(fieldValue), qPrintable(header));
    QVERIFY2(header.contains(placement), qPrintable(header));
    for (const QString& line : header.split('\n'))
        QVERIFY2(line.isEmpty() || line.startsWith(';'), qPrintable(line));
}

void AssemblerSourceTest::assemblerNamesReadBack()
{
    for (const Assembler assembler : asmsource::Assemblers)
        QCOMPARE(asmsource::AssemblerNamed(asmsource::AssemblerName(assembler)), assembler);
    QCOMPARE(asmsource::AssemblerNamed("acme"), Assembler::Acme);
    QCOMPARE(asmsource::AssemblerNamed("tass"), std::nullopt);
}

QTEST_APPLESS_MAIN(AssemblerSourceTest)
#include "AssemblerSourceTest.moc"
