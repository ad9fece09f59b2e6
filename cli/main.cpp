#include "Catalogue.h"
#include "Commands.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#include <optional>

#include <array>

using namespace tovlin::cli;

namespace {

struct Command {
    const char* name;
    const char* usage;
    int (*run)(const Arguments&);
};

constexpr std::array commands = {
    Command{"modules", "modules [--json]", runModules},
    Command{"scan", "scan MODULE [--json]", runScan},
    Command{"security", "security [--json] | security --ignore SIGNATURE", runSecurity},
    Command{"stats", "stats [--json] [--watch]", runStats},
    Command{"apps", "apps [--json]", runApps},
    Command{"uninstall", "uninstall NAME [--yes] [--json]", runUninstall},
    Command{"photos-access", "photos-access [grant|deny|limit ID...|reset] [--json]", runPhotosAccess},
    Command{"clean", "clean MODULE [--yes] [--json]", runClean},
    Command{"exclude", "exclude list [--json] | add PATH | remove PATH", runExclude},
    Command{"restore", "restore --list [--json] | restore ID... | restore --all", runRestore},
};

int usage()
{
    err() << "usage: tovlin-cli [--home-layout linux|macos] COMMAND ...\n";
    for (const Command& command : commands)
        err() << "  tovlin-cli " << command.usage << '\n';
    return ExitUsage;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tovlin-cli"));
    tovlin::Catalogue::install();

    QStringList words = QCoreApplication::arguments();
    words.removeFirst();

    // The home layout may be given anywhere on the line, for every command; it wins over
    // the environment variable, which is then not looked at.
    std::optional<QString> layoutOption;
    for (qsizetype i = 0; i < words.size();) {
        const QString& word = words[i];
        const QString inlinePrefix = QStringLiteral("--home-layout=");
        if (word == QLatin1String("--home-layout")) {
            if (i + 1 >= words.size()) {
                err() << "tovlin-cli: --home-layout needs a value (linux or macos)\n";
                return ExitUsage;
            }
            layoutOption = words[i + 1];
            words.remove(i, 2);
        } else if (word.startsWith(inlinePrefix)) {
            layoutOption = word.mid(inlinePrefix.size());
            words.remove(i);
        } else {
            ++i;
        }
    }
    try {
        setHomeLayout(tovlin::chooseHomeLayout(layoutOption, QProcessEnvironment::systemEnvironment()));
    } catch (const tovlin::HomeLayoutError& error) {
        err() << "tovlin-cli: " << error.localizedDescription() << '\n';
        return ExitUsage;
    }

    if (words.isEmpty())
        return usage();
    const QString name = words.takeFirst();
    for (const Command& command : commands) {
        if (name == QLatin1String(command.name))
            return command.run(parseArguments(words));
    }
    err() << "tovlin-cli: unknown command '" << name << "'\n";
    return usage();
}
