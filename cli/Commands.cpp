/*
 * Builds, once, the tables that the parser and the help read: each CommandSpec ties a command's
 * name, usage forms, summary, options and positional-word bounds to its run function and, for
 * commands that can change the home, to a predicate that decides per use whether it does. The
 * helpers here fill the repeated parts of those tables: the --json flag, the list of scannable
 * modules in the scan and clean summaries, and the changesHome predicates. Both tables are
 * function-local statics, built on the first call, so the returned references stay valid for the
 * rest of the program.
 */
#include "Commands.h"

#include "ModuleID.h"

namespace tovlin::cli {

namespace {

// Every --json option is a flag, since its valueName is empty; what says what each output line
// holds, e.g. "one per module".
OptionSpec jsonOption(const QString& what)
{
    return {QStringLiteral("json"), {}, QStringLiteral("print JSON, one object per line: ") + what};
}

// Names every module in moduleid::allCases but appUninstaller, which cleanupModuleArgument
// refuses, so the scan and clean summaries list the names those commands take.
QString scannedModules()
{
    QStringList names;
    for (ModuleID id : moduleid::allCases) {
        if (id != ModuleID::appUninstaller)
            names << moduleid::rawValue(id);
    }
    return names.join(QStringLiteral(", "));
}

// changesHome predicates used by the table below: always for clean and uninstall; unlessListing
// treats both the --list flag (restore) and a first word "list" (exclude) as read-only uses;
// withArguments makes photos-access with no words a query; whenIgnoring counts security as
// changing the home only with --ignore.
bool always(const CommandLine&) { return true; }
bool unlessListing(const CommandLine& line)
{
    return !line.isSet(QStringLiteral("list")) && line.arguments().value(0) != QLatin1String("list");
}
bool withArguments(const CommandLine& line) { return !line.arguments().isEmpty(); }
bool whenIgnoring(const CommandLine& line) { return line.isSet(QStringLiteral("ignore")); }

}  // namespace

// The single global option takes a value (LAYOUT), so it is given as "--home-layout VALUE" or
// "--home-layout=VALUE".
const QList<OptionSpec>& globalOptions()
{
    static const QList<OptionSpec> options = {
        {QStringLiteral("home-layout"), QStringLiteral("LAYOUT"),
         QStringLiteral("linux or macos: where the home folder's places are (default: TOVLIN_HOME_LAYOUT, else linux)")},
    };
    return options;
}

const QList<CommandSpec>& commands()
{
    // Shared by clean and uninstall; a flag, as its valueName is empty.
    static const OptionSpec yes{QStringLiteral("yes"), {}, QStringLiteral("do not ask before removing")};
    // Fields in order: name, synopses, summary, options, minimum and maximum positional words (-1:
    // no limit), run function and changesHome; entries that leave out the last field keep it null,
    // so they never count as changing the home. For example exclude takes 1 or 2 words and restore
    // any number, so runExclude and runRestore reject wrong combinations themselves.
    static const QList<CommandSpec> table = {
        {QStringLiteral("modules"),
         {QStringLiteral("[--json]")},
         QStringLiteral("Lists the cleanup modules with the permissions they need and their notes."),
         {jsonOption(QStringLiteral("one per module"))},
         0, 0, runModules},
        {QStringLiteral("scan"),
         {QStringLiteral("MODULE [--json]")},
         QStringLiteral("Scans one module and lists what 'clean MODULE' would remove: items inside excluded\n"
                        "folders are left out. Ctrl-C cancels.\nMODULE is one of: ") +
             scannedModules(),
         {jsonOption(QStringLiteral("each item, then a summary"))},
         1, 1, runScan},
        {QStringLiteral("clean"),
         {QStringLiteral("MODULE [--yes] [--json]")},
         QStringLiteral("Scans one module and removes everything it found, as the application does: to the\n"
                        "Trash where it can be put back. Items inside excluded folders are left alone. Asks\n"
                        "first unless --yes, and without a terminal to ask on refuses (exit 2). Items that stay\n"
                        "are told on stderr, one line for each cause with the first of its items (exit 1).\n"
                        "MODULE is one of: ") +
             scannedModules(),
         {yes, jsonOption(QStringLiteral("the report of the removal"))},
         1, 1, runClean, always},
        {QStringLiteral("exclude"),
         {QStringLiteral("list [--json]"), QStringLiteral("add PATH"), QStringLiteral("remove PATH")},
         QStringLiteral("Shows or edits the folders that scans pass over (Settings' excluded folders)."),
         {jsonOption(QStringLiteral("the list"))},
         1, 2, runExclude, unlessListing},
        {QStringLiteral("restore"),
         {QStringLiteral("--list [--json]"), QStringLiteral("ID... [--json]"), QStringLiteral("--all [--json]")},
         QStringLiteral("Shows what Tovlin moved to the Trash (newest first), or puts items back where they\n"
                        "were; nothing at the original place is overwritten. Exits with 1 when an item could\n"
                        "not be put back."),
         {{QStringLiteral("list"), {}, QStringLiteral("show the items Tovlin moved to the Trash")},
          {QStringLiteral("all"), {}, QStringLiteral("put every item back")},
          jsonOption(QStringLiteral("one per item, then a summary"))},
         0, -1, runRestore, unlessListing},
        {QStringLiteral("apps"),
         {QStringLiteral("[--json]")},
         QStringLiteral("Lists the installed applications: name, bundle identifier, size and place."),
         {jsonOption(QStringLiteral("one per application"))},
         0, 0, runApps},
        {QStringLiteral("uninstall"),
         {QStringLiteral("NAME [--yes] [--json]")},
         QStringLiteral("Shows the application's related files, asks, and removes the application with all of\n"
                        "them permanently. Exits with 1 when something could not be removed."),
         {yes, jsonOption(QStringLiteral("each file, then the result"))},
         1, 1, runUninstall, always},
        {QStringLiteral("photos-access"),
         {QStringLiteral("[grant | deny | limit ID... | reset] [--json]")},
         QStringLiteral("Shows or sets this user's answer to the photo library's access question."),
         {jsonOption(QStringLiteral("the answer in force"))},
         0, -1, runPhotosAccess, withArguments},
        {QStringLiteral("stats"),
         {QStringLiteral("[--json] [--watch]")},
         QStringLiteral("Shows the load of each CPU core, the GPU, memory with its pressure, and the disk."),
         {jsonOption(QStringLiteral("one per refresh")),
          {QStringLiteral("watch"), {}, QStringLiteral("refresh every 2 s (memory every 3 s) until Ctrl-C")}},
         0, 0, runStats},
        {QStringLiteral("security"),
         {QStringLiteral("[--json]"), QStringLiteral("--ignore SIGNATURE")},
         QStringLiteral("Runs the security scan: launch items, signatures, browsers, profiles, hosts and DNS."),
         {jsonOption(QStringLiteral("each finding, then a summary")),
          {QStringLiteral("ignore"), QStringLiteral("SIGNATURE"), QStringLiteral("stop reporting one finding")}},
         0, 0, runSecurity, whenIgnoring},
    };
    return table;
}

}  // namespace tovlin::cli
