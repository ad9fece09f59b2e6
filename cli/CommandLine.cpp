/*
 * Turns the tool's words into a command run, a help request or a usage error, and formats the help
 * texts. parseCommandLine skips leading global options to find the command word and handles the
 * help command and any help flag before the end-of-options marker. It then hands the remaining
 * words to QCommandLineParser with the command's options plus the global ones. The result carries
 * a CommandLine holding positional arguments and option values by name; its usageError prints the
 * message and the command's help.
 */
#include "CommandLine.h"

#include "Cli.h"

#include <QCommandLineParser>

namespace tovlin::cli {

namespace {

const QString programName = QStringLiteral("tovlin-cli");

// A lone "-" is not an option, so it is taken as a command or argument word.
bool isOptionWord(const QString& word) { return word.size() > 1 && word.startsWith(QLatin1Char('-')); }
bool isHelpWord(const QString& word)
{
    return word == QLatin1String("-h") || word == QLatin1String("--help") || word == QLatin1String("-help");
}

// Matches "--name=value" and "-name" alike by stripping the dashes and everything from the first
// '='; "--out=x" gives "out". The pointer points into the given list.
const OptionSpec* findOption(const QList<OptionSpec>& options, const QString& word)
{
    // One dash does as well as two, as for the command's own options.
    const qsizetype dashes = word.startsWith(QLatin1String("--")) ? 2 : 1;
    const QString name = word.mid(dashes).section(QLatin1Char('='), 0, 0);
    for (const OptionSpec& option : options) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

ParsedCommandLine usageError(const CommandSpec* command, QString error)
{
    ParsedCommandLine result;
    result.kind = ParsedCommandLine::Kind::usageError;
    result.command = command;
    result.error = std::move(error);
    return result;
}

ParsedCommandLine help(const CommandSpec* command)
{
    ParsedCommandLine result;
    result.kind = ParsedCommandLine::Kind::help;
    result.command = command;
    return result;
}

const CommandSpec* findCommand(const QList<CommandSpec>& commands, const QString& name)
{
    for (const CommandSpec& command : commands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

// Two columns: "  --name VALUE   description", the descriptions aligned.
QString optionTable(const QList<OptionSpec>& options)
{
    QStringList left;
    for (const OptionSpec& option : options) {
        // One-letter names get one dash, others two, and help shows both spellings; with left
        // columns "-h, --help" and "--sort KEY" (10 characters each), every description starts at
        // column 15.
        QString name = option.name.size() == 1 ? QStringLiteral("-") + option.name : QStringLiteral("--") + option.name;
        if (option.name == QLatin1String("help"))
            name = QStringLiteral("-h, --help");
        if (!option.valueName.isEmpty())
            name += QLatin1Char(' ') + option.valueName;
        left << name;
    }
    qsizetype width = 0;
    for (const QString& name : left)
        width = std::max(width, name.size());
    QString table;
    for (qsizetype i = 0; i < options.size(); ++i)
        table += QStringLiteral("  ") + left[i].leftJustified(width + 3) + options[i].description + QLatin1Char('\n');
    return table;
}

// Appended to each command's option table in commandHelp; the parser is not given it because help
// words are caught before parsing.
const OptionSpec helpOption{QStringLiteral("help"), {}, QStringLiteral("show this help")};

}  // namespace

CommandLine::CommandLine(const CommandSpec* command, const QList<OptionSpec>* globalOptions, QStringList arguments,
                         QHash<QString, QStringList> values)
    : m_command(command),
      m_globalOptions(globalOptions),
      m_arguments(std::move(arguments)),
      m_values(std::move(values))
{
}

// Always returns ExitUsage, so a command can return its result directly; global options appear in
// the help only if the CommandLine was built with them.
int CommandLine::usageError(const QString& message) const
{
    err() << programName << ' ' << m_command->name << ": " << message << "\n\n"
          << commandHelp(*m_command, m_globalOptions ? *m_globalOptions : QList<OptionSpec>());
    err().flush();
    return ExitUsage;
}

ParsedCommandLine parseCommandLine(const QStringList& words, const QList<CommandSpec>& commands,
                                   const QList<OptionSpec>& globalOptions)
{
    // The command is the first word that is not an option: global options (and their
    // values) may stand before it.
    qsizetype commandIndex = -1;
    bool helpAsked = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        // "--" ends the global options: the next word, if any, is the command even if it starts
        // with a dash.
        if (word == QLatin1String("--")) {
            if (i + 1 < words.size())
                commandIndex = i + 1;
            break;
        }
        if (!isOptionWord(word)) {
            commandIndex = i;
            break;
        }
        if (isHelpWord(word)) {
            helpAsked = true;
            continue;
        }
        const OptionSpec* global = findOption(globalOptions, word);
        if (!global)
            return usageError(nullptr, QStringLiteral("unknown option '%1'").arg(word));
        // A global option taking a value and not written as name=value consumes the next word, so
        // in "--x v apps" the word v is skipped and apps is the command.
        if (!global->valueName.isEmpty() && !word.contains(QLatin1Char('=')))
            ++i;  // its value
    }
    if (commandIndex < 0)
        return helpAsked ? help(nullptr) : usageError(nullptr, words.isEmpty() ? QString() : QStringLiteral("no command given"));

    const QString name = words[commandIndex];
    if (name == QLatin1String("help")) {
        // "help" takes exactly one known command name; extra words or an unknown name give a usage
        // error quoting all of them.
        const QStringList topics = words.mid(commandIndex + 1);
        if (topics.isEmpty())
            return help(nullptr);
        const CommandSpec* topic = findCommand(commands, topics.first());
        if (!topic || topics.size() > 1)
            return usageError(nullptr, QStringLiteral("no help on '%1'").arg(topics.join(QLatin1Char(' '))));
        return help(topic);
    }
    const CommandSpec* command = findCommand(commands, name);
    if (!command)
        return usageError(nullptr, QStringLiteral("unknown command '%1'").arg(name));

    QStringList rest = words;
    rest.removeAt(commandIndex);
    // Drops the "--" that stood just before the command, so the parser does not treat the rest as
    // positional words.
    if (commandIndex > 0 && rest[commandIndex - 1] == QLatin1String("--"))
        rest.removeAt(commandIndex - 1);
    // Help wins over every other word, as a person asking for it expects.
    const qsizetype endOfOptions = rest.indexOf(QStringLiteral("--"));
    // Only words before the first remaining "--" are checked, so a "--help" after it stays an
    // argument.
    for (qsizetype i = 0; i < (endOfOptions < 0 ? rest.size() : endOfOptions); ++i) {
        if (isHelpWord(rest[i]))
            return help(command);
    }

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QList<OptionSpec> options = command->options + globalOptions;
    for (const OptionSpec& option : options)
        parser.addOption(QCommandLineOption(option.name, option.description, option.valueName));
    // Global options are parsed again here, wherever they stand; the program name is prepended
    // because the parser skips the first word.
    if (!parser.parse(QStringList{programName} + rest))
        return usageError(command, parser.errorText());

    QHash<QString, QStringList> values;
    for (const OptionSpec& option : options) {
        if (parser.isSet(option.name))
            values.insert(option.name, parser.values(option.name));
    }
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() < command->minArguments)
        return usageError(command, QStringLiteral("missing argument"));
    // A negative maxArguments means no upper bound; the first surplus argument is named in the
    // error.
    if (command->maxArguments >= 0 && arguments.size() > command->maxArguments)
        return usageError(command, QStringLiteral("unexpected argument '%1'").arg(arguments[command->maxArguments]));

    ParsedCommandLine result;
    result.kind = ParsedCommandLine::Kind::run;
    result.command = command;
    // Stores the address of globalOptions, so the caller's list must outlive the returned
    // CommandLine.
    result.commandLine = CommandLine(command, &globalOptions, arguments, std::move(values));
    return result;
}

QString commandHelp(const CommandSpec& command, const QList<OptionSpec>& globalOptions)
{
    QString text;
    // The first synopsis line starts with "usage:" and later ones are indented under it; an empty
    // synopsis prints the bare command name.
    for (qsizetype i = 0; i < command.synopses.size(); ++i) {
        text += (i == 0 ? QStringLiteral("usage: ") : QStringLiteral("       ")) + programName + QLatin1Char(' ') +
                command.name;
        if (!command.synopses[i].isEmpty())
            text += QLatin1Char(' ') + command.synopses[i];
        text += QLatin1Char('\n');
    }
    text += QLatin1Char('\n') + command.summary + QStringLiteral("\n\noptions:\n") +
            optionTable(command.options + QList<OptionSpec>{helpOption});
    if (!globalOptions.isEmpty())
        text += QStringLiteral("global options:\n") + optionTable(globalOptions);
    return text;
}

QString programHelp(const QList<CommandSpec>& commands, const QList<OptionSpec>& globalOptions)
{
    QString text = QStringLiteral("usage: %1 COMMAND [ARGUMENTS] [OPTIONS]\n\ncommands:\n").arg(programName);
    for (const CommandSpec& command : commands) {
        for (const QString& synopsis : command.synopses) {
            text += QStringLiteral("  ") + programName + QLatin1Char(' ') + command.name;
            if (!synopsis.isEmpty())
                text += QLatin1Char(' ') + synopsis;
            text += QLatin1Char('\n');
        }
    }
    if (!globalOptions.isEmpty())
        text += QStringLiteral("\nglobal options:\n") + optionTable(globalOptions);
    text += QStringLiteral("\n'%1 help COMMAND' or '%1 COMMAND --help' describes one command.\n").arg(programName);
    return text;
}

}  // namespace tovlin::cli
