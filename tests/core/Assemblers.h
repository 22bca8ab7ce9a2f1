/*
 * Turns an exported source into its plain bytes by running a real assembler on it in a temporary
 * folder. Assembled looks the program up on PATH, writes the source as data.src, lets the run
 * function of the matching Assembly do the tool's own steps and reads back out.bin. Every failure
 * ends in a warning or an empty result, which the tests see as wrong bytes.
 */
#pragma once

#include "ExternalTool.h"
#include "core/exports/AssemblerSource.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

#include <functional>
#include <string>

// How each assembler turns the exported file, used as it is meant to be (included or
// assembled where the program wants the data), into a plain binary "out.bin".
struct Assembly {
    QString program;
    std::function<ToolRun(const QString& program, const QString& folder)> run;
};

inline Assembly AssemblyFor(asmsource::Assembler assembler)
{
    switch (assembler) {
    case asmsource::Assembler::Ca65:
        return {"ca65", [](const QString& ca65, const QString& folder) {
                    const ToolRun assembled = RunTool(ca65, {"-o", "data.o", "data.src"}, folder);
                    // Returns the assembler's own failure, so its messages are reported instead of
                    // the linker's complaint about a missing object file.
                    if (!assembled.succeeded())
                        return assembled;
                    // ld65 needs a memory layout. This one puts only the CODE segment, ca65's
                    // default, into the output, with no header before it.
                    WriteFile(folder + "/plain.cfg",
                              "MEMORY { M: start = $c000, size = $4000, file = %O; }\n"
                              "SEGMENTS { CODE: load = M, type = ro; }\n");
                    return RunTool(QStandardPaths::findExecutable("ld65"),
                                   {"-C", "plain.cfg", "-o", "out.bin", "data.o"}, folder);
                }};
    case asmsource::Assembler::Acme:
        return {"acme", [](const QString& acme, const QString& folder) {
                    // The exported file sets no address, so a small main file does that and
                    // includes it; "plain" leaves out the load address.
                    WriteFile(folder + "/main.a", "*= $c000\n!source \"data.src\"\n");
                    return RunTool(acme, {"-f", "plain", "-o", "out.bin", "main.a"}, folder);
                }};
    case asmsource::Assembler::Tass64:
        return {"64tass", [](const QString& tass, const QString& folder) {
                    WriteFile(folder + "/main.s", "*= $c000\n.include \"data.src\"\n");
                    // --nostart drops the load address, which would otherwise put two bytes before
                    // the data.
                    return RunTool(tass, {"--quiet", "--nostart", "-o", "out.bin", "main.s"}, folder);
                }};
    case asmsource::Assembler::Dasm:
        return {"dasm", [](const QString& dasm, const QString& folder) {
                    // The indent matters: dasm takes a word in the first column for a label.
                    // Format 3 is the raw one without an origin header.
                    WriteFile(folder + "/main.s", "        org $c000\n        include \"data.src\"\n");
                    return RunTool(dasm, {"main.s", "-f3", "-oout.bin"}, folder);
                }};
    case asmsource::Assembler::Xa65:
        return {"xa", [](const QString& xa, const QString& folder) {
                    WriteFile(folder + "/main.s", "*= $c000\n#include \"data.src\"\n");
                    return RunTool(xa, {"-o", "out.bin", "main.s"}, folder);
                }};
    }
    // Reached only for a value outside the enum; the empty program name is then not found by
    // Assembled.
    return {};
}

inline QByteArray Assembled(asmsource::Assembler assembler, const std::string& source)
{
    const Assembly assembly = AssemblyFor(assembler);
    const QString program = QStandardPaths::findExecutable(assembly.program);
    if (program.isEmpty()) {
        qWarning("%s is not on PATH", qPrintable(assembly.program));
        return {};
    }
    // A new folder for each call means an old out.bin can never pass for this run's result. It is
    // deleted on return, after the file has been read.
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
