#include "Catalogue.h"
#include "Commands.h"
#include "FileSystem.h"
#include "PlaceRule.h"

#include <QCoreApplication>

#include <optional>

#include <unistd.h>

using namespace tovlin::cli;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tovlin-cli"));
    tovlin::Catalogue::install();

    QStringList words = QCoreApplication::arguments();
    words.removeFirst();
    const ParsedCommandLine parsed = parseCommandLine(words, commands(), globalOptions());
    switch (parsed.kind) {
    case ParsedCommandLine::Kind::help:
        out() << (parsed.command ? commandHelp(*parsed.command, globalOptions())
                                 : programHelp(commands(), globalOptions()));
        return ExitOk;
    case ParsedCommandLine::Kind::usageError:
        if (parsed.command) {
            err() << "tovlin-cli " << parsed.command->name << ": " << printable(parsed.error) << "\n\n"
                  << commandHelp(*parsed.command, globalOptions());
        } else {
            if (!parsed.error.isEmpty())
                err() << "tovlin-cli: " << printable(parsed.error) << "\n\n";
            err() << programHelp(commands(), globalOptions());
        }
        return ExitUsage;
    case ParsedCommandLine::Kind::run:
        break;
    }

    // Every command works in the home folder; one that cannot be used is refused here,
    // before anything is read or written.
    try {
        tovlin::homeDirectory();
    } catch (const tovlin::Error& error) {
        err() << "tovlin-cli: " << printable(error.localizedDescription()) << " Nothing was read or changed.\n";
        return ExitUsage;
    }
    // The home layout given on the line wins over the environment variable, which is then
    // not looked at.
    const CommandLine& commandLine = parsed.commandLine;
    const QString layoutOption = QStringLiteral("home-layout");
    try {
        setHomeLayout(tovlin::chooseHomeLayout(
            commandLine.isSet(layoutOption) ? std::optional<QString>(commandLine.value(layoutOption)) : std::nullopt,
            startEnvironment()));
    } catch (const tovlin::HomeLayoutError& error) {
        err() << "tovlin-cli: " << printable(error.localizedDescription()) << '\n';
        return ExitUsage;
    }
    // Root (or anyone) given another user's home changes nothing there: what it would leave
    // behind (Trash entries, records, settings) would be root's, beyond the owner's reach.
    if (parsed.command->changesHome && parsed.command->changesHome(commandLine)) {
        const QString home = tovlin::homeDirectory();
        if (const tovlin::PlaceRefusal refusal = tovlin::checkHomeForChanges(home, ::getuid());
            refusal != tovlin::PlaceRefusal::none) {
            err() << "tovlin-cli " << parsed.command->name << ": " << printable(tovlin::homeRefusalText(home, refusal))
                  << ". Nothing was changed.\n";
            return ExitUsage;
        }
    }
    return parsed.command->run(commandLine);
}
