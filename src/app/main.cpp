#include "app/Session.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {

// The files named on the command line; --help and --version print and end the program.
QStringList ParseCommandLine(const QCoreApplication& app)
{
    QCoreApplication::setApplicationVersion("2.0");
    QCommandLineParser parser;
    parser.setApplicationDescription("Draw hi-res character sets and text screens for the Commodore 16 and Plus/4.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("FILE",
                                 "A file to open: a character set (.chr, or a .prg program file; any file of "
                                 "another kind is read as a set), a screen (.scr), a project (.mosaikon), a "
                                 "Petmate workspace (.petmate), a CharPad map (.ctm) or a VChar64 project "
                                 "(.vchar64proj); screens, projects and maps open in the designer.",
                                 "[FILE...]");
    parser.process(app);
    return parser.positionalArguments();
}

}  // namespace

int main(int argc, char* argv[])
{
    QStringList files;
    // Read without a display, so that --help and --version work in any terminal.
    {
        const QCoreApplication commandLine(argc, argv);
        files = ParseCommandLine(commandLine);
    }
    QApplication app(argc, argv);
    Session session;
    session.Start(files);
    return QApplication::exec();
}
