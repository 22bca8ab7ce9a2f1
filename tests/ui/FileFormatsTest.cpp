// The table of file formats is what the converter and the windows' file dialogs go by:
// every extension it lists tells its format to the converter and is shown by the
// format's dialog, only the formats it marks as holding the machine's screen refuse a
// screen of another size, and a screen written as a program loads where it says.
#include "Forms.h"
#include "convert/CommandLine.h"
#include "convert/Conversion.h"
#include "core/formats/FileFormats.h"
#include "core/formats/ProjectFile.h"

#include <QAction>
#include <QRegularExpression>
#include <QTest>

#include <string>
#include <vector>

namespace {

using formats::Format;

// Where a window shows the format's file dialog: the window, the menu item, and the
// answers asked for before the dialog (an assembler, a scale).
struct DialogPlace {
    bool InDesigner;
    const char* Action;
    bool AsksAssembler = false;
    bool AsksScale = false;
    bool AsksText = false;
};

std::optional<DialogPlace> DialogOf(Format format)
{
    switch (format) {
    case Format::Chr: return DialogPlace{false, "SaveAsAction"};
    case Format::Prg: return DialogPlace{false, "ExportPrgAction"};
    case Format::C: return DialogPlace{false, "ExportCSourceAction"};
    case Format::Asm: return DialogPlace{false, "ExportAssemblerAction", true};
    case Format::Scr: return DialogPlace{true, "SaveAsAction"};
    case Format::Png: return DialogPlace{false, "ExportPngAction", false, true};
    case Format::Project:
    case Format::Petmate:
    case Format::CharPad:
    case Format::VChar64: return DialogPlace{false, "OpenProjectAction"};
    case Format::Tiled: return DialogPlace{true, "ExportTiledAction"};
    case Format::Seq: return DialogPlace{true, "ExportSeqAction"};
    case Format::Disk: return DialogPlace{true, "ExportDiskAction", false, false, true};
    case Format::Runnable:
    case Format::Basic:
    case Format::Raw: break;
    }
    return std::nullopt;
}

// The formats a project's screen is written as.
bool WritesScreen(Format format)
{
    return format == Format::Prg || format == Format::C || format == Format::Asm || format == Format::Scr ||
        format == Format::Png || format == Format::Runnable || format == Format::Tiled || format == Format::Basic ||
        format == Format::Seq || format == Format::Disk;
}

Result<convert::Request> Parsed(const std::vector<std::string>& args) { return convert::ParseCommandLine(args); }

std::vector<std::uint8_t> ProjectOf(const screen::ScreenData& shown)
{
    project::Project made;
    made.Screens.push_back({"shown", shown});
    return project::WriteProject(made);
}

// The file dialog's first filter, read as the real dialog reads it.
QStringList ShownPatterns(const FileDialogSpec& dialog)
{
    const QString first = QtNameFilters(dialog.filter).first();
    return QRegularExpression(R"(\(([^()]*)\)$)").match(first).captured(1).split(' ');
}

bool Shows(const QStringList& patterns, const QString& name)
{
    for (const QString& pattern : patterns)
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(name).hasMatch())
            return true;
    return false;
}

}  // namespace

class FileFormatsTest : public QObject {
    Q_OBJECT

private slots:
    void eachFormatIsToldAndSizedByTheTable_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < formats::Table().size(); ++i)
            QTest::newRow(std::string(formats::Table()[i].Name).c_str()) << int(i);
    }

    void eachFormatIsToldAndSizedByTheTable()
    {
        QFETCH(int, row);
        const formats::FileFormat& format = formats::Table()[std::size_t(row)];
        std::vector<std::string> extensions;
        for (const std::string_view extension : format.Extensions)
            if (!extension.empty())
                extensions.push_back(
                    QString::fromUtf8(extension.data(), qsizetype(extension.size())).toUpper().toStdString());

        // The converter tells the format by each of its extensions, in capitals too.
        for (const std::string& extension : extensions) {
            const Result<convert::Request> request = format.HoldsScreens
                ? Parsed({"in." + extension, "--list"})
                : Parsed({"game.mosaikon", "-o", "out." + extension});
            QVERIFY2(request, extension.c_str());
            QCOMPARE(format.HoldsScreens ? request->From : request->To, format.Kind);
        }

        // A screen of 41 x 3 is refused only where the table says the format holds the
        // machine's screen alone, and the refusal names the format as the table does.
        if (WritesScreen(format.Kind)) {
            const Result<convert::Request> request =
                Parsed({"game.mosaikon", "-o", "out", "--to", std::string(format.Name)});
            QVERIFY(request);
            const convert::Outcome outcome =
                convert::Convert(*request, ProjectOf(screen::BlankScreen(41, 3, 32, 0, 1)), {});
            QCOMPARE(!outcome, !format.MachineScreenHolder.empty());
            if (!outcome)
                QVERIFY2(outcome.error().Reason.find(std::string(format.MachineScreenHolder) +
                                                     " holds a screen of 40 x 25") != std::string::npos,
                         outcome.error().Reason.c_str());
        }

        if (format.ScreenLoadAddress) {
            const Result<convert::Request> request =
                Parsed({"game.mosaikon", "-o", "out", "--to", std::string(format.Name)});
            QVERIFY(request);
            const convert::Outcome outcome = convert::Convert(*request, ProjectOf(screen::FreshScreen()), {});
            QVERIFY(outcome);
            const std::vector<std::uint8_t>& program = outcome->Outputs.front().Bytes;
            QCOMPARE(program.at(0) | program.at(1) << 8, int(*format.ScreenLoadAddress));
        }

        // The window's file dialog of the format shows its files by every extension.
        const std::optional<DialogPlace> place = DialogOf(format.Kind);
        QCOMPARE(place.has_value(), !extensions.empty());
        if (!place)
            return;
        FormsFixture forms;
        forms.dialogs.fileAnswers.push_back(std::nullopt);
        if (place->AsksAssembler)
            forms.dialogs.choiceAnswers.push_back(0);
        if (place->AsksScale)
            forms.dialogs.numberAnswers.push_back(2);
        if (place->AsksText)
            forms.dialogs.textAnswers.push_back("disk");
        if (place->InDesigner)
            OpenDesigner();
        ActionOf(place->InDesigner ? static_cast<QObject*>(DesignerForm()) : MainForm(), place->Action)->trigger();
        const QList<FileDialogSpec>& asked =
            forms.dialogs.openDialogs.isEmpty() ? forms.dialogs.saveDialogs : forms.dialogs.openDialogs;
        QCOMPARE(asked.size(), 1);
        const QStringList patterns = ShownPatterns(asked.first());
        for (const std::string& extension : extensions) {
            const QString name = QString::fromStdString("work." + extension);
            QVERIFY2(Shows(patterns, name) && Shows(patterns, name.toLower()), qPrintable(name));
        }
        QVERIFY(!Shows(patterns, "work.txt"));
    }
};

QTEST_MAIN(FileFormatsTest)
#include "FileFormatsTest.moc"
