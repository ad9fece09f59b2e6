/*
 * Lists the installed applications for the apps command. It loads them through an uninstaller
 * session and waits for the ready phase. It then prints one line per application, either a JSON
 * object or a size-aligned text row, followed by a total in text mode only.
 */
#include "Commands.h"

#include "ByteCountFormatter.h"
#include "UninstallerSession.h"

#include <QJsonObject>

namespace tovlin::cli {

int runApps(const CommandLine& commandLine)
{
    const bool json = commandLine.isSet(QStringLiteral("json"));
    UninstallerSession session;
    session.store().loadApps();
    // If the session never reaches ready, nothing is printed and the command exits as interrupted.
    if (!session.waitFor({UninstallerPhase::Kind::ready}))
        return ExitInterrupted;

    qint64 total = 0;
    for (const AppInfo& app : session.store().apps()) {
        total += app.size;
        if (json) {
            // A missing bundleID becomes JSON null here, and a dash in the text row.
            printJsonLine({{QStringLiteral("name"), app.name},
                           {QStringLiteral("bundleID"), app.bundleID ? QJsonValue(*app.bundleID) : QJsonValue()},
                           {QStringLiteral("size"), app.size},
                           {QStringLiteral("path"), app.path()}});
        } else {
            out() << formatByteCount(app.size).rightJustified(10) << "  " << printable(app.name) << "  "
                  << printable(app.bundleID.value_or(QStringLiteral("-"))) << "  " << printable(app.path()) << '\n';
        }
    }
    if (!json) {
        const qsizetype count = session.store().apps().size();
        out() << "Total: " << count << (count == 1 ? " application, " : " applications, ") << formatByteCount(total)
              << '\n';
    }
    out().flush();
    return ExitOk;
}

}  // namespace tovlin::cli
