/*
 * Removes one installed application, found by exact name, together with the related files the
 * uninstaller store plans for it. The steps run in order through the session: load the list and
 * wait for ready, select the app and wait for the review plan, then print the plan. After that it
 * asks for confirmation, uninstalls everything planned, and waits for completion or error. Removal
 * is permanent, so it needs either --yes or an answer on a terminal.
 */
#include "Commands.h"

#include "ByteCountFormatter.h"
#include "UninstallerSession.h"

#include <QJsonObject>

namespace tovlin::cli {

int runUninstall(const CommandLine& commandLine)
{
    const QString name = commandLine.arguments().first();
    const bool json = commandLine.isSet(QStringLiteral("json"));
    const bool assumeYes = commandLine.isSet(QStringLiteral("yes"));
    // Checked before anything is loaded: without --yes and with stdin not a terminal there is no
    // way to ask, so the command stops with a usage exit.
    if (!assumeYes && !stdinIsTerminal()) {
        err() << "tovlin-cli: removal is permanent; without a terminal to confirm on, pass --yes\n";
        return ExitUsage;
    }

    UninstallerSession session;
    UninstallerStore& store = session.store();
    store.loadApps();
    // A Ctrl-C before the list is ready ends the command with nothing changed.
    if (!session.waitFor({UninstallerPhase::Kind::ready}))
        return ExitInterrupted;
    std::optional<AppInfo> app;
    for (const AppInfo& candidate : store.apps()) {
        // Matching is exact and case-sensitive on the name.
        if (candidate.name == name) {
            app = candidate;
            break;  // the first by the list's order (the system folder before the home one)
        }
    }
    if (!app) {
        err() << "tovlin-cli: no application named '" << printable(name) << "'; 'tovlin-cli apps' lists them\n";
        return ExitFailed;
    }

    store.selectApp(*app);
    if (!session.waitFor({UninstallerPhase::Kind::reviewing}))
        return ExitInterrupted;
    // The plan is copied, and every related file in it is selected; the command offers no per-file
    // choice.
    const UninstallPlan plan = store.phase().plan;
    QSet<QUuid> selected;
    // The planned total counts the app itself: a 100 MB app with related files of 5 MB and 3 MB
    // shows Total: 108 MB.
    qint64 planned = app->size;
    for (const RelatedFile& file : plan.relatedFiles) {
        selected.insert(file.id);
        planned += file.size;
    }
    if (json) {
        printJsonLine({{QStringLiteral("category"), QStringLiteral("Application")},
                       {QStringLiteral("path"), app->path()},
                       {QStringLiteral("size"), app->size}});
        for (const RelatedFile& file : plan.relatedFiles) {
            printJsonLine({{QStringLiteral("category"), file.category},
                           {QStringLiteral("path"), file.path()},
                           {QStringLiteral("size"), file.size},
                           {QStringLiteral("reason"), describeReason(file.reason)}});
        }
    } else {
        out() << formatByteCount(app->size).rightJustified(10) << "  " << QStringLiteral("Application").leftJustified(18)
              << printable(app->path()) << '\n';
        for (const RelatedFile& file : plan.relatedFiles)
            out() << formatByteCount(file.size).rightJustified(10) << "  " << file.category.leftJustified(18)
                  << printable(file.path()) << '\n';
        out() << "Total: " << formatByteCount(planned) << '\n';
        out().flush();
    }

    if (!assumeYes) {
        const qsizetype count = plan.relatedFiles.size();
        // The plural suffix follows the related-item count: 1 gives "item", 0 or 2 give "items".
        if (!confirm(QStringLiteral("Permanently remove %1 and %2 related item%3?")
                         .arg(printable(app->name))
                         .arg(count)
                         .arg(count == 1 ? QString() : QStringLiteral("s")))) {
            err() << "Nothing removed.\n";
            // Declining exits with the usage status and leaves everything in place.
            return ExitUsage;
        }
    }

    const bool showStatus = !json && stderrIsTerminal();
    if (showStatus) {
        // Status lines overwrite one another on stderr and are shown only for text output on a
        // terminal.
        QObject::connect(&store, &UninstallerStore::statusMessageChanged, &store, [&store] {
            err() << "\r\033[K" << printable(store.statusMessage());
            err().flush();
        });
    }
    store.uninstall(plan, selected);
    // Removal is not cancelled half-way: Ctrl-C is left to end the process.
    session.waitFor({UninstallerPhase::Kind::complete, UninstallerPhase::Kind::error}, /*interruptible=*/false);
    if (showStatus)
        err() << "\r\033[K";

    const UninstallerPhase& phase = store.phase();
    const bool failed = phase.kind == UninstallerPhase::Kind::error;
    if (json) {
        // freed is null on failure and error is null on success, so exactly one of the two carries
        // a value.
        printJsonLine({{QStringLiteral("app"), app->name},
                       {QStringLiteral("freed"), failed ? QJsonValue() : QJsonValue(phase.freed)},
                       {QStringLiteral("error"), failed ? QJsonValue(phase.message) : QJsonValue()}});
    } else if (failed) {
        err() << "tovlin-cli: " << printable(phase.message) << '\n';
    } else {
        out() << "Removed " << printable(app->name) << ", freed " << formatByteCount(phase.freed) << '\n';
    }
    out().flush();
    return failed ? ExitFailed : ExitOk;
}

}  // namespace tovlin::cli
