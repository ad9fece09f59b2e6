/*
 * Runs the security command in one of two modes. With --ignore it adds a finding signature to the
 * saved settings and stops. Otherwise it starts the security store's scan and prints each finding
 * as it appears, as one JSON line or a few text lines. It then ends with a count of findings by
 * severity. Ctrl-C cancels the scan, and the summary then reports it as cancelled.
 */
#include "Commands.h"

#include "AppContainer.h"
#include "HelperProtocol.h"
#include "AppSettings.h"
#include "InterruptWatcher.h"
#include "SecurityStore.h"

#include <QEventLoop>
#include <QJsonObject>

namespace tovlin::cli {

namespace {

// Maps an absent string to JSON null, so the key is still present in every output line.
QJsonValue optionalString(const std::optional<QString>& value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

void printFinding(const ThreatFinding& f, bool json)
{
    // The affected place is shown as a local file path; a finding without a URL gets a null
    // affectedPath in JSON and no path line in text.
    const std::optional<QString> path =
        f.affectedPath ? std::optional<QString>(f.affectedPath->toLocalFile()) : std::nullopt;
    if (json) {
        printJsonLine({{QStringLiteral("id"), f.id.toString(QUuid::WithoutBraces)},
                       {QStringLiteral("severity"), threatseverity::rawValue(f.severity)},
                       {QStringLiteral("category"), threatcategory::rawValue(f.category)},
                       {QStringLiteral("title"), f.title},
                       {QStringLiteral("detail"), f.detail},
                       {QStringLiteral("affectedPath"), optionalString(path)},
                       {QStringLiteral("canRemediate"), f.canRemediate},
                       {QStringLiteral("remediationHint"), optionalString(f.remediationHint)},
                       {QStringLiteral("signature"), f.signature()}});
        return;
    }
    out() << '[' << threatseverity::rawValue(f.severity) << "] " << threatcategory::rawValue(f.category) << ": "
          << printable(f.title) << '\n'
          << "    " << printable(f.detail) << '\n';
    if (path)
        out() << "    path: " << printable(*path) << '\n';
    // A finding that can be remediated says so instead of showing its hint; the hint is printed
    // only for findings that cannot be.
    if (f.canRemediate)
        out() << "    fix: can be moved to the Trash by Tovlin\n";
    else if (f.remediationHint)
        out() << "    fix: " << printable(*f.remediationHint) << '\n';
    // Flushed per finding, so each one is visible as soon as it arrives rather than when the scan
    // ends.
    out().flush();
}

}  // namespace

int runSecurity(const CommandLine& commandLine)
{
    const bool json = commandLine.isSet(QStringLiteral("json"));
    const bool ignore = commandLine.isSet(QStringLiteral("ignore"));

    // Only --ignore changes the settings; a scan leaves the file as it is.
    AppContainer container({homeLocations(), SystemPaths::production(), QString::fromLatin1(helper::kSocketPath),
                            ignore ? AppSettings::Loading::writeBack : AppSettings::Loading::readOnly});

    if (ignore) {
        const QString signature = commandLine.value(QStringLiteral("ignore"));
        // A signature made only of whitespace is refused like an empty one, before the settings
        // are touched.
        if (signature.trimmed().isEmpty())
            return commandLine.usageError(QStringLiteral("the signature is empty"));
        container.settings().insertIgnoredThreatSignature(signature);
        // Writes are finished before the error is read, so a failed save is reported here with a
        // failure exit rather than lost.
        container.settings().finishWrites();
        if (!container.settings().writeError().isEmpty()) {
            err() << "tovlin-cli: the settings could not be saved: " << printable(container.settings().writeError()) << '\n';
            return ExitFailed;
        }
        if (json)
            printJsonLine({{QStringLiteral("ignored"), signature}});
        else
            out() << "Ignored: " << printable(signature) << '\n';
        return ExitOk;
    }

    SecurityStore& store = container.securityStore();
    QEventLoop loop;
    InterruptWatcher interrupts;
    bool interrupted = false;
    // Index of the first finding not yet printed. findingsChanged hands over the whole list, and
    // only entries past this index are printed, so each finding appears once as long as the list
    // only grows.
    std::size_t printed = 0;
    QObject::connect(&interrupts, &InterruptWatcher::interrupted, &loop, [&] {
        interrupted = true;
        store.cancelScan();
    });
    QObject::connect(&store, &SecurityStore::findingsChanged, &loop, [&] {
        const auto& findings = store.findings();
        for (; printed < findings.size(); ++printed)
            printFinding(findings[printed], json);
    });
    QObject::connect(&store, &SecurityStore::stateChanged, &loop, [&] {
        // Progress goes to stderr only for text output on a terminal, rewriting the same line each
        // time; JSON output and redirected stderr get none.
        if (!json && stderrIsTerminal() && store.stateKind() == SecurityStore::StateKind::scanning) {
            err() << "\r\033[K" << printable(store.progress());
            err().flush();
        }
        // Either results or idle ends the wait, so the loop stops whichever of the two the store
        // settles in.
        if (store.stateKind() == SecurityStore::StateKind::results || store.stateKind() == SecurityStore::StateKind::idle)
            loop.quit();
    });
    store.startScan();
    loop.exec();
    // Clears the last progress line so the summary does not follow it on the same line.
    if (!json && stderrIsTerminal())
        err() << "\r\033[K";

    const int total = int(store.findings().size());
    const int critical = store.criticalCount();
    const int warning = store.warningCount();
    if (json) {
        printJsonLine({{QStringLiteral("findings"), total},
                       {QStringLiteral("critical"), critical},
                       {QStringLiteral("warning"), warning},
                       {QStringLiteral("info"), total - critical - warning},
                       {QStringLiteral("cancelled"), interrupted}});
    } else {
        // Info is whatever is neither critical nor warning: 7 findings with 2 critical and 3
        // warning print as 2 info.
        out() << total << (total == 1 ? " finding: " : " findings: ") << critical << " critical, " << warning
              << " warning, " << (total - critical - warning) << " info\n";
        if (interrupted)
            out() << "Scan cancelled.\n";
        out().flush();
    }
    // A cancelled scan still prints its partial summary but exits with the interrupted status.
    return interrupted ? ExitInterrupted : ExitOk;
}

}  // namespace tovlin::cli
