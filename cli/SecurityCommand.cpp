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

QJsonValue optionalString(const std::optional<QString>& value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

void printFinding(const ThreatFinding& f, bool json)
{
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
          << f.title << '\n'
          << "    " << f.detail << '\n';
    if (path)
        out() << "    path: " << *path << '\n';
    if (f.canRemediate)
        out() << "    fix: can be moved to the Trash by Tovlin\n";
    else if (f.remediationHint)
        out() << "    fix: " << *f.remediationHint << '\n';
    out().flush();
}

}  // namespace

int runSecurity(const Arguments& arguments)
{
    const bool json = arguments.has(QStringLiteral("--json"));
    const bool ignore = arguments.has(QStringLiteral("--ignore"));
    for (const QString& flag : arguments.flags) {
        if (flag != QLatin1String("--json") && flag != QLatin1String("--ignore")) {
            err() << "tovlin-cli: unknown option '" << flag << "'\n";
            return ExitUsage;
        }
    }
    if ((ignore && arguments.positional.size() != 1) || (!ignore && !arguments.positional.isEmpty())) {
        err() << "usage: tovlin-cli security [--json]\n       tovlin-cli security --ignore SIGNATURE\n";
        return ExitUsage;
    }

    // Only --ignore changes the settings; a scan leaves the file as it is.
    AppContainer container({homeLocations(), SystemPaths::production(), QString::fromLatin1(helper::kSocketPath),
                            ignore ? AppSettings::Loading::writeBack : AppSettings::Loading::readOnly});

    if (ignore) {
        const QString signature = arguments.positional.first();
        if (signature.trimmed().isEmpty()) {
            err() << "tovlin-cli: the signature is empty\n";
            return ExitUsage;
        }
        container.settings().insertIgnoredThreatSignature(signature);
        if (!container.settings().writeError().isEmpty()) {
            err() << "tovlin-cli: the settings could not be saved: " << container.settings().writeError() << '\n';
            return ExitFailed;
        }
        if (json)
            printJsonLine({{QStringLiteral("ignored"), signature}});
        else
            out() << "Ignored: " << signature << '\n';
        return ExitOk;
    }

    SecurityStore& store = container.securityStore();
    QEventLoop loop;
    InterruptWatcher interrupts;
    bool interrupted = false;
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
        if (!json && stderrIsTerminal() && store.stateKind() == SecurityStore::StateKind::scanning) {
            err() << "\r\033[K" << store.progress();
            err().flush();
        }
        if (store.stateKind() == SecurityStore::StateKind::results || store.stateKind() == SecurityStore::StateKind::idle)
            loop.quit();
    });
    store.startScan();
    loop.exec();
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
        out() << total << (total == 1 ? " finding: " : " findings: ") << critical << " critical, " << warning
              << " warning, " << (total - critical - warning) << " info\n";
        if (interrupted)
            out() << "Scan cancelled.\n";
        out().flush();
    }
    return interrupted ? ExitInterrupted : ExitOk;
}

}  // namespace tovlin::cli
