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
    parser.addPositionalArgument("FILE", "A character set to open, or a .scr screen to open in the designer.",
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
