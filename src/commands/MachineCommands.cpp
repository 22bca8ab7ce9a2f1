/*
 * Takes the editor's work to the machine, as assembler source in a file or as a program started in
 * an emulator. Both ways ask through the current dialogs and keep the answers in the settings,
 * where the next call finds them. A cancelled dialog ends either way without a message.
 */
#include "commands/MachineCommands.h"

#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/ExternalProgram.h"
#include "platform/FileIO.h"
#include "platform/Settings.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <array>
#include <optional>

namespace {

const FileDialogSpec AssemblerSaveDialog = FormatDialog(formats::Format::Asm, "Export assembler source");

struct KnownEmulator {
    const char* program;
    const char* command;
};

// Tried in this order when no command is set yet.
constexpr std::array<KnownEmulator, 3> KnownEmulators{{
    {"xplus4", "xplus4 -autostart %f"},
    {"plus4emu", "plus4emu %f"},
    {"yapesdl", "yapesdl %f"},
}};

QString DefaultEmulatorCommand()
{
    // findExecutable searches the PATH, and the first row found there wins: with both plus4emu and
    // yapesdl installed, the result is "plus4emu %f".
    for (const KnownEmulator& emulator : KnownEmulators)
        if (!QStandardPaths::findExecutable(emulator.program).isEmpty())
            return emulator.command;
    return {};
}

// Holds the programs handed to the emulator; the folder goes when the editor quits.
const QTemporaryDir& ProgramFolder()
{
    // Made on the first call and shared by later ones, so running the same file name again
    // replaces the earlier program.
    static const QTemporaryDir folder;
    return folder;
}

}  // namespace

std::optional<asmsource::Assembler> ChooseAssembler(QWidget* parent)
{
    QStringList names;
    for (const asmsource::Assembler assembler : asmsource::Assemblers)
        names << AssemblerText(assembler);
    // The setting holds a name; one that AssemblerNamed does not know falls back to the default.
    // The value then serves as a position in names, so the enum must number the assemblers in the
    // order of Assemblers.
    const std::optional<asmsource::Assembler> last =
        asmsource::AssemblerNamed(settings::Read(settings::Assembler).toStdString());
    const std::optional<int> chosen = CurrentDialogs().ChooseItem(parent, "Assembler source", "Assembler:", names,
                                                                  int(last.value_or(asmsource::DefaultAssembler)));
    if (!chosen)
        return std::nullopt;
    settings::Write(settings::Assembler, names.at(*chosen));
    return asmsource::Assemblers.at(std::size_t(*chosen));
}

void ExportAssemblerSource(QWidget* parent, const std::function<FileDialogSpec(const FileDialogSpec&)>& placed,
                           const std::function<std::string(asmsource::Assembler)>& build)
{
    const std::optional<asmsource::Assembler> assembler = ChooseAssembler(parent);
    if (!assembler)
        return;
    const std::optional<QString> path = CurrentDialogs().SaveFile(parent, placed(AssemblerSaveDialog));
    if (!path)
        return;
    // Built once both dialogs are accepted. The assembler stays remembered even when the file
    // dialog is cancelled.
    const std::string source = build(*assembler);
    RunFileCommand(parent, FileStep::Write, *path, [&] { WriteFileAtomically(*path, std::string_view(source)); });
}

bool EditEmulatorCommand(QWidget* parent)
{
    QString command = settings::Read(settings::EmulatorCommand);
    if (command.isEmpty())
        command = DefaultEmulatorCommand();
    const QString explanation = command.isEmpty()
        ? "No emulator of the C16 and Plus/4 was found. Install VICE (its xplus4), plus4emu or\n"
          "YAPE (yapesdl), or type the command that starts yours. %f stands for the program file."
        : "The command that starts the emulator; %f stands for the program file.";
    const std::optional<QString> edited = CurrentDialogs().EditText(parent, "Emulator command", explanation, command);
    if (!edited)
        return false;
    // Accepting an empty box stores an empty command, which RunInEmulator takes as not set and
    // asks for again.
    settings::Write(settings::EmulatorCommand, edited->trimmed());
    return true;
}

void RunInEmulator(QWidget* parent, const std::vector<std::uint8_t>& program, const QString& fileName)
{
    if (settings::Read(settings::EmulatorCommand).isEmpty() && !EditEmulatorCommand(parent))
        return;
    // Read again, because the dialog may just have set it, or left it empty.
    const QString command = settings::Read(settings::EmulatorCommand);
    if (command.isEmpty())
        return;
    const QString path = ProgramFolder().filePath(fileName);
    if (!RunFileCommand(parent, FileStep::Write, path, [&] { WriteFileAtomically(path, program); }))
        return;
    const QStringList words = externalprogram::CommandWords(command, path);
    // value(0) gives an empty string when there are no words, where at(0) would be out of range.
    if (!externalprogram::StartDetached(words))
        CurrentDialogs().Error(parent, QString("The emulator could not be started: \"%1\".").arg(words.value(0)));
}
