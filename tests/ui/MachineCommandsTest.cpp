// The commands that take the set and the screen to the machine: runnable programs,
// assembler sources, PRG import, and running in an emulator.
#include "Forms.h"
#include "TestFiles.h"
#include "core/exports/RunnablePrg.h"
#include "platform/ExternalProgram.h"
#include "platform/Settings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

const QString PrgFilter = "Prg files (*.prg)|*.prg|All files(*.*)|*.*";

// Copies the bytes, so the result stays valid when the vector passed in is a temporary, as in the
// calls below.
QByteArray AsBytes(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

void FillVariedScreen()
{
    // Both codes wrap at 256: colour 100 is 300 - 256 = 44, and screen code 23 is 258 - 256 = 2.
    // The first colours 0, 3, 6 and the background $35 turn up again in the assembler source
    // checked below.
    SetUpScreen([](screen::ScreenData& screen) {
        for (std::size_t i = 0; i < screen.ColorCodes.size(); ++i) {
            screen.ColorCodes[i] = std::uint8_t(i * 3);
            screen.ScreenCodes[i] = std::uint8_t(i * 11 + 5);
        }
        screen.BackColor = 0x35;
    });
}

const charset::Bytes& CharSet() { return TheProject().Set().Bytes(); }

const screen::ScreenData& Screen() { return CurrentScreen().Data(); }

// The colour codes come first, then the screen codes, 2000 bytes in all. The background colour is
// not among them and needs a check of its own.
QByteArray ScreenBytes()
{
    const screen::ScreenData& data = Screen();
    return QByteArray(reinterpret_cast<const char*>(data.ColorCodes.data()), 1000) +
        QByteArray(reinterpret_cast<const char*>(data.ScreenCodes.data()), 1000);
}

// A stand-in for an emulator: it writes each argument it gets on a line of its own
// into the record file, then copies the program it was given beside it.
void WriteStandIn(const QString& path, const QString& record)
{
    // The record is written under a ".part" name and renamed last. Once the record file exists, it
    // is complete and the copy of the program is finished, so a test only has to wait for that one
    // file. The -f test passes over words that are no files, such as -autostart.
    QVERIFY(WriteWholeFile(path,
                           QString("#!/bin/sh\n"
                                   "for word in \"$@\"; do printf '%s\\n' \"$word\"; done > '%1.part'\n"
                                   "for word in \"$@\"; do [ -f \"$word\" ] && cp \"$word\" '%1.prg'; done\n"
                                   "mv '%1.part' '%1'\n")
                               .arg(record)
                               .toUtf8()));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

}  // namespace

class MachineCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QTemporaryDir emulators_;
    QByteArray originalPath_;

private slots:
    void initTestCase()
    {
        // The remembered choices and the emulator's files stay inside this test; the
        // folder of the programs handed to the emulator has a blank and a semicolon.
        qputenv("XDG_CONFIG_HOME", QDir(home_.path()).filePath("config").toUtf8());
        const QString temporary = QDir(home_.path()).filePath("tmp dir; rm -rf x");
        // The folder has to exist before TMPDIR names it, as temporary files are made in it but
        // the folder itself is not.
        QVERIFY(QDir().mkpath(temporary));
        qputenv("TMPDIR", temporary.toUtf8());
        originalPath_ = qgetenv("PATH");
    }

    // Runs before each test function and each data row. It clears the remembered emulator and
    // assembler and restores PATH, so no test depends on what an earlier one chose.
    void init()
    {
        settings::Write(settings::EmulatorCommand, "");
        settings::Write(settings::Assembler, "");
        qputenv("PATH", originalPath_);
    }

    void commandWords_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("words");

        // Blanks, a semicolon and a tilde would split or change this name in a shell. Here it has
        // to stay one word exactly as it is.
        const QString odd = "/tmp/a b; rm -rf ~/x.prg";
        QTest::newRow("VICE") << "xplus4 -autostart %f" << odd << QStringList{"xplus4", "-autostart", odd};
        QTest::newRow("inside a word") << "emu --load=%f" << odd << QStringList{"emu", "--load=" + odd};
        // A command without the placeholder gets the file as an additional last word.
        QTest::newRow("without %f") << "plus4emu" << odd << QStringList{"plus4emu", odd};
        // The quotes keep the blank inside the first word and are not part of the result.
        QTest::newRow("quoted program") << "\"/opt/my emu/yape\" %f"
                                        << "x.prg" << QStringList{"/opt/my emu/yape", "x.prg"};
        // A %f that comes from the file name is not replaced again: the placeholder counts only in
        // the command.
        QTest::newRow("%f in the name") << "emu %f"
                                        << "/tmp/%f.prg" << QStringList{"emu", "/tmp/%f.prg"};
    }

    void commandWords()
    {
        QFETCH(QString, command);
        QFETCH(QString, file);
        QFETCH(QStringList, words);

        QCOMPARE(externalprogram::CommandWords(command, file), words);
    }

    void runnableProgramsCarryTheSetAndTheScreen()
    {
        FormsFixture forms;
        FillVariedSet();
        FillVariedScreen();
        QTemporaryDir dir;
        // The answers are used up in order: the main window's export takes the first, the
        // designer's the second.
        forms.dialogs.fileAnswers = {dir.filePath("set.prg"), dir.filePath("screen.prg")};

        ActionOf(MainForm(), "ExportRunnableAction")->trigger();
        OpenDesigner();
        ActionOf(DesignerForm(), "ExportRunnableAction")->trigger();

        QCOMPARE(forms.dialogs.saveDialogs.size(), 2);
        QCOMPARE(forms.dialogs.saveDialogs[0].filter, PrgFilter);
        QCOMPARE(forms.dialogs.saveDialogs[1].filter, PrgFilter);
        // Both programs carry the same set. The main window's shows it on the sheet screen, the
        // designer's shows the current screen.
        QCOMPARE(ReadWholeFile(dir.filePath("set.prg")),
                 AsBytes(runnable::BuildRunnablePrg(CharSet(), runnable::CharSetSheetScreen())));
        QCOMPARE(ReadWholeFile(dir.filePath("screen.prg")), AsBytes(runnable::BuildRunnablePrg(CharSet(), Screen())));
        QVERIFY(forms.dialogs.errors.isEmpty());
    }

    void assemblerSourceRemembersTheAssembler()
    {
        FormsFixture forms;
        FillVariedScreen();
        QTemporaryDir dir;
        // With no valid address the export stops before it asks for the assembler, which the empty
        // list of choices confirms.
        TheProject().Set().SetExportAddress("");
        ActionOf(MainForm(), "ExportAssemblerAction")->trigger();
        QCOMPARE(forms.dialogs.errors, QStringList{"Wrong save address. Check it in the options!"});
        QVERIFY(forms.dialogs.choices.isEmpty());

        TheProject().Set().SetExportAddress("3800");
        // Index 3 is dasm in the list checked below. The index offered first is 0, as init()
        // cleared the remembered assembler.
        forms.dialogs.choiceAnswers = {3};
        forms.dialogs.fileAnswers = {dir.filePath("set.asm")};
        ActionOf(MainForm(), "ExportAssemblerAction")->trigger();
        QCOMPARE(forms.dialogs.choices.at(0).first, (QStringList{"ca65", "ACME", "64tass", "dasm", "xa65"}));
        QCOMPARE(forms.dialogs.choices.at(0).second, 0);
        const QByteArray set = ReadWholeFile(dir.filePath("set.asm"));
        // The byte directive dc.b shows that the source follows the assembler chosen, and $38 is
        // the high byte of the export address 3800.
        QVERIFY(set.contains("\ncharset\n        dc.b $"));
        QVERIFY(set.contains("ora #$38"));

        OpenDesigner();
        forms.dialogs.choiceAnswers = {1};
        forms.dialogs.fileAnswers = {dir.filePath("screen.a")};
        ActionOf(DesignerForm(), "ExportAssemblerAction")->trigger();
        // The designer offers index 3, the choice made in the main window, so both windows share
        // the remembered assembler. Its own answer 1, ACME, is in turn offered by the next export.
        QCOMPARE(forms.dialogs.choices.at(1).second, 3);
        QCOMPARE(forms.dialogs.saveDialogs.at(1).defaultExt, QString("asm"));
        const QByteArray screen = ReadWholeFile(dir.filePath("screen.a"));
        // The colour codes are i * 3, so the line starts with 0, 3, 6, here in the byte directive
        // of ACME.
        QVERIFY(screen.contains("\nscreen_colors\n        !byte $00,$03,$06,"));
        QVERIFY(screen.contains("\nscreen_background\n        !byte $35\n"));

        // Cancelling the choice asks for no file.
        forms.dialogs.choiceAnswers = {std::nullopt};
        ActionOf(DesignerForm(), "ExportAssemblerAction")->trigger();
        QCOMPARE(forms.dialogs.choices.at(2).second, 1);
        QCOMPARE(forms.dialogs.saveDialogs.size(), 2);
        // The one error is still the wrong address from the start; cancelling adds none.
        QVERIFY(forms.dialogs.errors.size() == 1);
    }

    // Export at c000, import, export again: the same file, and a .chr name for Save.
    void importedPrgExportsAgainTheSame()
    {
        FormsFixture forms;
        FillVariedSet();
        const QByteArray set = SetBytes();
        TheProject().Set().SetExportAddress("c000");
        QTemporaryDir dir;
        forms.dialogs.fileAnswers = {dir.filePath("font.prg")};
        ActionOf(MainForm(), "ExportPrgAction")->trigger();

        // Everything the import has to bring back is changed first: the set is blank and the
        // address is 2000 instead of c000. The unsaved mark makes the import ask before it
        // replaces the work.
        LoadIntoEditor(charset::Bytes{});
        TheProject().Set().SetExportAddress("2000");
        TheProject().Set().MarkUnsaved();
        forms.dialogs.confirmAnswers = {true};
        // The first answer is for the import, the second for the export that follows it.
        forms.dialogs.fileAnswers = {dir.filePath("font.prg"), dir.filePath("again.prg")};
        ActionOf(MainForm(), "ImportPrgAction")->trigger();
        QCOMPARE(forms.dialogs.confirmations, QStringList{"Current work is not saved. Continue?"});
        QCOMPARE(forms.dialogs.openDialogs.at(0).filter, PrgFilter);
        QCOMPARE(SetBytes(), set);
        QCOMPARE(TheProject().Set().ExportAddress(), QString("c000"));
        // The document takes the name of the prg but not its path. Save therefore has to ask for a
        // file instead of writing a plain set over the program.
        QVERIFY(TheProject().Set().Path().isEmpty());
        QVERIFY(!TheProject().Set().IsModified());
        QCOMPARE(MainForm()->windowTitle(), QString("Mosaikon V2.0 - font.prg"));
        ActionOf(MainForm(), "ExportPrgAction")->trigger();
        // Comparing whole files covers the load address in the first two bytes as well as the set.
        QCOMPARE(ReadWholeFile(dir.filePath("again.prg")), ReadWholeFile(dir.filePath("font.prg")));

        forms.dialogs.fileAnswers = {std::nullopt};
        ActionOf(MainForm(), "SaveAction")->trigger();
        QCOMPARE(forms.dialogs.saveDialogs.last().defaultExt, QString("chr"));
        // The cancelling answer has been used up, which shows that Save did open its dialog.
        QVERIFY(forms.dialogs.fileAnswers.empty());
    }

    void openReadsPrgNamesAsPrograms_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asProgram");

        QTest::newRow("font.prg") << "font.prg" << true;
        QTest::newRow("upper case") << "FONT.PRG" << true;
        QTest::newRow("mixed case") << "font.Prg" << true;
        QTest::newRow("chr") << "font.chr" << false;
        // Only the end of the name decides, so .prg in the middle does not make it a program, nor
        // does a file named just "prg" without a dot.
        QTest::newRow("prg inside the name") << "font.prg.chr" << false;
        QTest::newRow("no extension") << "prg" << false;
    }

    void openReadsPrgNamesAsPrograms()
    {
        QFETCH(QString, name);
        QFETCH(bool, asProgram);

        FormsFixture forms;
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // The load address is stored low byte first, so 00 c0 stands for $c000. With the 2048
        // bytes that follow, the file has 2050.
        QByteArray file = QByteArray::fromHex("00c0");
        for (int i = 0; i < 2048; ++i)
            file += char(i * 5 + 1);
        QVERIFY(WriteWholeFile(path, file));
        forms.dialogs.fileAnswers = {path};

        const QByteArray before = SetBytes();
        ActionOf(MainForm(), "OpenAction")->trigger();

        // Read as a set, the two bytes of the load address make it longer than a set,
        // which is refused as the converter refuses it.
        if (!asProgram) {
            QCOMPARE(forms.dialogs.errors,
                     QStringList{OpenFailure(path, "The file is too long for a set: it has 2050 bytes of 2048")});
            QCOMPARE(SetBytes(), before);
            QCOMPARE(TheProject().Set().Path(), QString());
            return;
        }
        // Read as a program, the file loses its two address bytes, and they become the export
        // address. The path stays empty although the name is kept.
        QCOMPARE(SetBytes(), file.mid(2));
        QCOMPARE(TheProject().Set().Path(), QString());
        QCOMPARE(TheProject().Set().ExportAddress(), QString("c000"));
        QCOMPARE(TheProject().Set().Name(), name);
    }

    void designerImportsOnlyScreenPrograms()
    {
        FormsFixture forms;
        FillVariedScreen();
        QTemporaryDir dir;
        forms.dialogs.fileAnswers = {dir.filePath("screen.prg")};
        OpenDesigner();
        ActionOf(DesignerForm(), "ExportPrgAction")->trigger();
        const QByteArray exported = ScreenBytes();
        // One byte less than the 2026 a screen program needs, and its load address is intact, so
        // the length alone is the reason to refuse it.
        QVERIFY(WriteWholeFile(dir.filePath("short.prg"), ReadWholeFile(dir.filePath("screen.prg")).left(2025)));
        // The set's program loads at $2000, which is what the message for the wrong kind of prg
        // has to name.
        TheProject().Set().SetExportAddress("2000");
        forms.dialogs.fileAnswers = {dir.filePath("set.prg")};
        ActionOf(MainForm(), "ExportPrgAction")->trigger();

        // Uniform codes replace the exported ones, so a refused import that wrote even part of its
        // data would show in the comparison with `cleared`.
        SetUpScreen([](screen::ScreenData& screen) {
            std::ranges::fill(screen.ColorCodes, 1);
            std::ranges::fill(screen.ScreenCodes, 2);
        });
        const QByteArray cleared = ScreenBytes();
        forms.dialogs.fileAnswers = {dir.filePath("set.prg"), dir.filePath("short.prg")};
        // Triggered twice, once for each answer: first the wrong load address, then the missing
        // byte. The errors are expected in that order.
        ActionOf(DesignerForm(), "ImportPrgAction")->trigger();
        ActionOf(DesignerForm(), "ImportPrgAction")->trigger();
        QCOMPARE(forms.dialogs.errors,
                 (QStringList{OpenFailure(dir.filePath("set.prg"),
                                          "This is no screen prg: it loads at $2000, a screen at $0800"),
                              OpenFailure(dir.filePath("short.prg"),
                                          "The file is too short for a screen prg: it has 2025 bytes of 2026")}));
        QCOMPARE(ScreenBytes(), cleared);

        forms.dialogs.fileAnswers = {dir.filePath("screen.prg")};
        ActionOf(DesignerForm(), "ImportPrgAction")->trigger();
        QCOMPARE(forms.dialogs.openDialogs.last().filter, PrgFilter);
        QCOMPARE(ScreenBytes(), exported);
        QCOMPARE(int(Screen().BackColor), 0x35);
        // Still the two errors from before, so the import of the complete screen program reported
        // nothing.
        QCOMPARE(forms.dialogs.errors.size(), 2);
    }

    // The first run offers the first emulator found on PATH; the program file's name,
    // blanks and semicolon included, reaches it as one argument and is never run.
    void runInEmulatorHandsOverTheProgram()
    {
        FormsFixture forms;
        FillVariedSet();
        FillVariedScreen();
        const QString record = QDir(emulators_.path()).filePath("arguments");
        WriteStandIn(QDir(emulators_.path()).filePath("xplus4"), record);
        qputenv("PATH", (emulators_.path() + ":" + originalPath_).toUtf8());
        // This answer accepts the command as the dialog offers it, which the arguments recorded
        // below bear out.
        forms.dialogs.textAnswers = {"="};

        QTest::keyClick(MainForm(), Qt::Key_F9);

        QCOMPARE(forms.dialogs.textDialogs.size(), 1);
        QCOMPARE(forms.dialogs.textDialogs[0].second, QString("xplus4 -autostart %f"));
        // The emulator is a process of its own that works on after the key press returns, so the
        // test polls for its record.
        QTRY_VERIFY(QFile::exists(record));
        const QStringList words = QString::fromUtf8(ReadWholeFile(record)).split('\n', Qt::SkipEmptyParts);
        // Split at the blanks of the folder "tmp dir; rm -rf x", the file name would give more
        // than two words.
        QCOMPARE(words.size(), 2);
        QCOMPARE(words[0], QString("-autostart"));
        QVERIFY2(words[1].endsWith("/mosaikon-set.prg") && words[1].contains("tmp dir; rm -rf x"),
                 qPrintable(words[1]));
        QCOMPARE(ReadWholeFile(record + ".prg"),
                 AsBytes(runnable::BuildRunnablePrg(CharSet(), runnable::CharSetSheetScreen())));

        // The command is kept: the designer's run asks nothing.
        QFile::remove(record);
        OpenDesigner();
        QTest::keyClick(DesignerForm(), Qt::Key_F9);
        // The old record was removed before this run, so its return means that the second run has
        // finished and the copied program is the designer's.
        QTRY_VERIFY(QFile::exists(record));
        QCOMPARE(ReadWholeFile(record + ".prg"), AsBytes(runnable::BuildRunnablePrg(CharSet(), Screen())));
        QCOMPARE(forms.dialogs.textDialogs.size(), 1);
        QVERIFY(forms.dialogs.errors.isEmpty());
    }

    void runInEmulatorWithoutEmulator()
    {
        FormsFixture forms;
        // This folder does not exist, so the search finds no emulator, and the dialog offers an
        // empty command along with advice on what to install.
        qputenv("PATH", emulators_.path().toUtf8() + "/none");
        forms.dialogs.textAnswers = {std::nullopt};
        ActionOf(MainForm(), "RunInEmulatorAction")->trigger();
        QCOMPARE(forms.dialogs.textDialogs.size(), 1);
        QCOMPARE(forms.dialogs.textDialogs[0].second, QString());
        QVERIFY(forms.dialogs.textDialogs[0].first.contains("Install VICE"));
        // Cancelling stores nothing, so the next run asks again.
        QVERIFY(settings::Read(settings::EmulatorCommand).isEmpty());

        // A command whose program does not exist is reported, and can be mended from the menu.
        forms.dialogs.textAnswers = {"no-such-emulator %f"};
        // The command is stored even though its program cannot be started: the menu entry below
        // offers it again for correction.
        ActionOf(MainForm(), "RunInEmulatorAction")->trigger();
        QCOMPARE(forms.dialogs.errors, QStringList{"The emulator could not be started: \"no-such-emulator\"."});
        forms.dialogs.textAnswers = {"other %f"};
        ActionOf(MainForm(), "EmulatorCommandAction")->trigger();
        QCOMPARE(forms.dialogs.textDialogs.last().second, QString("no-such-emulator %f"));
        // The text is stored as typed, with the placeholder still in it; the file name is filled
        // in only when a program is run.
        QCOMPARE(settings::Read(settings::EmulatorCommand), QString("other %f"));
    }
};

QTEST_MAIN(MachineCommandsTest)
#include "MachineCommandsTest.moc"
