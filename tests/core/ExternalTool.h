/*
 * Gives tests a way to write a file and to run a command-line program to its end, collecting its
 * exit code and both output streams.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// Writing input files for the real tools that consume our exports, and running them.

inline bool WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    // A short write counts as failure too, not just a file that does not open.
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

struct ToolRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;

    bool succeeded() const { return finished && exitCode == 0; }
};

inline ToolRun RunTool(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    ToolRun run;
    // waitForFinished gives false if the program did not start or still runs after 60 seconds; a
    // crash shows in exitStatus instead. Either way succeeded() is false, whatever the exit code.
    run.finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}
