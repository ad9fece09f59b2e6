/*
 * Checks, in process, how the parser turns a word list into a run, a help request or a usage
 * error, using a small command table and one global option. It also checks what the two help texts
 * print for that table. Each row of the table-driven test is parsed, and its kind and chosen
 * command are compared with the row. Only run results are checked further, for arguments and
 * option values. printable is checked on its own, with names holding line breaks, control
 * characters, bidirectional characters and non-UTF-8 bytes.
 */
#include "Cli.h"
#include "CommandLine.h"

#include <gtest/gtest.h>

using namespace tovlin::cli;

namespace {

// Handler placed in every table entry; the tests below read only which command was chosen and the
// help text, not what a handler returns.
int runNothing(const CommandLine&) { return 0; }

// A table shaped like tovlin-cli's, with a global option such as a home layout.
const QList<OptionSpec> globals = {{"home-layout", "VALUE", "which home layout"}};
// The field order, as the cases below bear out: name, usage forms, summary, the command's options,
// then the least and most positional arguments, -1 meaning no upper bound. So scan takes exactly
// one argument, security none, and photos-access any number.
const QList<CommandSpec> table = {
    {"scan", {"MODULE [--json]"}, "Scans one module.", {{"json", {}, "JSON lines"}}, 1, 1, runNothing},
    {"security",
     {"[--json]", "--ignore SIGNATURE"},
     "Runs the security scan.",
     {{"json", {}, "JSON lines"}, {"ignore", "SIGNATURE", "stop reporting one finding"}},
     0, 0, runNothing},
    {"photos-access", {"[grant | limit ID...]"}, "Sets the answer.", {}, 0, -1, runNothing},
};

// Fields left at their defaults compare as empty, so a run row that lists no values expects no
// option to be set.
struct Case {
    QStringList words;
    ParsedCommandLine::Kind kind;
    QString command;                  // empty: the program as a whole
    QStringList arguments = {};       // when run
    QHash<QString, QString> values = {};  // option → value ("" for a flag), when run
    QString error = {};               // a part of the message, when a usage error
};

}  // namespace

TEST(CommandLine, ParsesEveryFormOfTheWords)
{
    using K = ParsedCommandLine::Kind;
    // Rows fall in three groups: runs, usage errors, then help. Options may come before or after
    // arguments, and a global option may sit anywhere. A command option placed before the command
    // is unknown. '--' ends option parsing, so later words are arguments. A help word anywhere
    // before '--' wins, even over an unknown option.
    const QList<Case> cases = {
        {{"scan", "dmg"}, K::run, "scan", {"dmg"}},
        {{"scan", "dmg", "--json"}, K::run, "scan", {"dmg"}, {{"json", ""}}},
        {{"scan", "--json", "dmg"}, K::run, "scan", {"dmg"}, {{"json", ""}}},
        {{"--home-layout", "linux", "scan", "dmg"}, K::run, "scan", {"dmg"}, {{"home-layout", "linux"}}},
        {{"--home-layout=linux", "scan", "dmg"}, K::run, "scan", {"dmg"}, {{"home-layout", "linux"}}},
        {{"scan", "dmg", "--home-layout", "macos"}, K::run, "scan", {"dmg"}, {{"home-layout", "macos"}}},
        {{"security", "--ignore", "a=b c"}, K::run, "security", {}, {{"ignore", "a=b c"}}},
        {{"security", "--ignore=x=y", "--json"}, K::run, "security", {}, {{"ignore", "x=y"}, {"json", ""}}},
        {{"scan", "--", "--json"}, K::run, "scan", {"--json"}},
        {{"--", "scan", "-"}, K::run, "scan", {"-"}},
        {{"photos-access", "limit", "a", "b", "c"}, K::run, "photos-access", {"limit", "a", "b", "c"}},

        {{"scan", "dmg", "--jsno"}, K::usageError, "scan", {}, {}, "Unknown option 'jsno'"},
        {{"scan", "dmg", "-json"}, K::run, "scan", {"dmg"}, {{"json", ""}}},  // one dash does as well
        {{"scan", "dmg", "--json=yes"}, K::usageError, "scan", {}, {}, "Unexpected value after '--json'"},
        {{"security", "--ignore"}, K::usageError, "security", {}, {}, "Missing value after '--ignore'"},
        {{"scan"}, K::usageError, "scan", {}, {}, "missing argument"},
        {{"scan", "a", "b"}, K::usageError, "scan", {}, {}, "unexpected argument 'b'"},
        {{"security", "now"}, K::usageError, "security", {}, {}, "unexpected argument 'now'"},
        {{}, K::usageError, {}},
        {{"frobnicate"}, K::usageError, {}, {}, {}, "unknown command 'frobnicate'"},
        {{"--json", "scan", "dmg"}, K::usageError, {}, {}, {}, "unknown option '--json'"},
        {{"--home-layout", "linux"}, K::usageError, {}, {}, {}, "no command given"},
        {{"help", "nope"}, K::usageError, {}, {}, {}, "no help on 'nope'"},

        {{"--help"}, K::help, {}},
        {{"-h"}, K::help, {}},
        {{"scan", "-help"}, K::help, "scan"},
        {{"help"}, K::help, {}},
        {{"help", "scan"}, K::help, "scan"},
        {{"scan", "--help"}, K::help, "scan"},
        {{"--home-layout", "linux", "security", "-h"}, K::help, "security"},
        {{"scan", "dmg", "--jsno", "--help"}, K::help, "scan"},  // help wins over a mistake
        {{"scan", "--", "--help"}, K::run, "scan", {"--help"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.join(' ').toStdString());
        const ParsedCommandLine parsed = parseCommandLine(c.words, table, globals);
        EXPECT_EQ(parsed.kind, c.kind);
        // A missing command pointer compares as an empty name, which matches the rows that expect
        // no command.
        EXPECT_EQ(parsed.command ? parsed.command->name : QString(), c.command);
        if (c.kind == K::usageError) {
            // The two checks work together. contains passes for any message when the expected part
            // is empty, so the second check makes an empty expectation demand an empty message, as
            // for the empty word list.
            EXPECT_TRUE(parsed.error.contains(c.error)) << parsed.error.toStdString();
            EXPECT_EQ(parsed.error.isEmpty(), c.error.isEmpty());
        }
        if (c.kind != K::run)
            continue;
        const CommandLine& line = parsed.commandLine;
        EXPECT_EQ(line.arguments(), c.arguments);
        // All three option names are checked on every run row, so an option the row does not list
        // must be unset and read back empty. A set flag also reads back as empty; only isSet tells
        // the two apart.
        for (const QString& option : {QString("json"), QString("ignore"), QString("home-layout")}) {
            EXPECT_EQ(line.isSet(option), c.values.contains(option)) << option.toStdString();
            EXPECT_EQ(line.value(option), c.values.value(option)) << option.toStdString();
        }
    }
}

TEST(CommandLine, HelpShowsEveryFormAndOption)
{
    // table[1] is security: each of its two usage forms gets its own line, and the second is
    // aligned under the first after 'usage: '.
    const QString help = commandHelp(table[1], globals);
    EXPECT_TRUE(help.startsWith("usage: tovlin-cli security [--json]\n"
                                "       tovlin-cli security --ignore SIGNATURE\n\n"
                                "Runs the security scan.\n"))
        << help.toStdString();
    // Each block of options is padded on its own. '--ignore SIGNATURE' is 18 characters plus three
    // spaces, so every label in the command's block fills 21. The global block's only label has 19
    // characters and fills 22.
    for (const char* line : {"  --json               JSON lines\n", "  --ignore SIGNATURE   stop reporting one finding\n",
                             "  -h, --help           show this help\n", "global options:\n",
                             "  --home-layout VALUE   which home layout\n"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(line))) << line << help.toStdString();

    // The overview lists every usage form of every command on its own line, each prefixed with the
    // program name.
    const QString overview = programHelp(table, globals);
    for (const char* line : {"  tovlin-cli scan MODULE [--json]\n", "  tovlin-cli security --ignore SIGNATURE\n",
                             "  tovlin-cli photos-access [grant | limit ID...]\n"})
        EXPECT_TRUE(overview.contains(QString::fromUtf8(line))) << line;
}

TEST(Printable, EscapesWhatWouldSplitALineOrReachTheTerminal)
{
    const QList<std::pair<QString, QString>> cases = {
        {"plain name.dmg", "plain name.dmg"},
        {QString::fromUtf8("Bildschirmfoto 2024 ü 日本.png"), QString::fromUtf8("Bildschirmfoto 2024 ü 日本.png")},
        {"a\nb", "a\\nb"},
        {"a\tb\rc", "a\\tb\\rc"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {QString("nul") + QChar(0) + "x", "nul\\x00x"},
        {QString("del") + QChar(0x7f), "del\\x7f"},
        {QString("c1") + QChar(0x9b) + "2J", "c1\\x9b2J"},
        {QString("evil") + QChar(0x202e) + "gnp.exe", "evil\\u202egnp.exe"},
        {QString("iso") + QChar(0x2066) + "x" + QChar(0x2069), "iso\\u2066x\\u2069"},
        {QString("line") + QChar(0x2028) + "sep", "line\\u2028sep"},
        {"back\\slash", "back\\slash"},
        // Bytes that are not UTF-8 are escaped by the same rules; once anything is escaped a
        // backslash is too, so the shown text reads back one way only.
        {tovlin::decodePath(QByteArray("caf\xe9\n")), "caf\\xe9\\n"},
        {"a\\b\n", "a\\\\b\\n"},
    };
    for (const auto& [raw, shown] : cases)
        EXPECT_EQ(printable(raw), shown) << shown.toStdString();
}
