#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace tovlin::cli {

class CommandLine;

// One option: "--name", or "--name VALUE" ("--name=VALUE") when valueName is set.
struct OptionSpec {
    QString name;
    QString valueName;
    QString description;
};

// One command of tovlin-cli: its words, its options and what runs it. Every command
// gets -h/--help and the program's global options besides its own options.
struct CommandSpec {
    QString name;
    QStringList synopses;  // usage forms, each following "tovlin-cli NAME "
    QString summary;       // what the command does, for its help
    QList<OptionSpec> options;
    int minArguments = 0;  // positional words
    int maxArguments = 0;  // -1: no limit
    int (*run)(const CommandLine&) = nullptr;
    // Whether this use of the command changes the home (removes, restores, writes
    // settings); such a use is refused in a home that belongs to another user. None: never.
    bool (*changesHome)(const CommandLine&) = nullptr;
};

// What the user asked of one command: its positional words and the options given,
// global ones included.
class CommandLine {
public:
    CommandLine() = default;
    CommandLine(const CommandSpec* command, const QList<OptionSpec>* globalOptions, QStringList arguments,
                QHash<QString, QStringList> values);

    const CommandSpec& command() const { return *m_command; }
    const QStringList& arguments() const { return m_arguments; }
    bool isSet(const QString& option) const { return m_values.contains(option); }
    // The value given last for an option that takes one; empty when it was not given.
    QString value(const QString& option) const
    {
        const QStringList given = m_values.value(option);
        return given.isEmpty() ? QString() : given.last();
    }

    // Reports a misuse the parser cannot see (a word the command does not know, options
    // that exclude each other): the message and the command's help on stderr. Returns
    // the usage exit status.
    int usageError(const QString& message) const;

private:
    const CommandSpec* m_command = nullptr;
    const QList<OptionSpec>* m_globalOptions = nullptr;
    QStringList m_arguments;
    QHash<QString, QStringList> m_values;  // option name → the values given (empty ones for a flag)
};

struct ParsedCommandLine {
    enum class Kind { run, help, usageError };
    Kind kind = Kind::usageError;
    const CommandSpec* command = nullptr;  // null: about the program as a whole
    CommandLine commandLine;               // when kind is run
    QString error;                         // when kind is usageError
};

// Parses the words after the program's name: global options may come before the command
// or anywhere after it; the command's own options anywhere after it; "--" ends the
// options. "help [COMMAND]", "-h" and "--help" ask for help.
ParsedCommandLine parseCommandLine(const QStringList& words, const QList<CommandSpec>& commands,
                                   const QList<OptionSpec>& globalOptions);

QString commandHelp(const CommandSpec& command, const QList<OptionSpec>& globalOptions);
QString programHelp(const QList<CommandSpec>& commands, const QList<OptionSpec>& globalOptions);

}  // namespace tovlin::cli
