// launchctl: the launch-item command for this platform, answering for jobs that systemd
// runs under the job's label.
//
//   launchctl print system/LABEL   status 0 when a unit LABEL.socket or LABEL.service is
//                                  known to systemd, 113 otherwise
//   launchctl unload PLIST         stops and disables the units named after the property
//                                  list's Label; 113 when there are none, 1 when the
//                                  property list cannot be read
//
// A leading "--systemctl PATH" replaces the systemctl program (for tests).

#include "PropertyList.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>

namespace {

constexpr int kNotFound = 113;  // launchctl's status for a job it does not know

QString systemctl = QStringLiteral("/usr/bin/systemctl");

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// systemctl's answer, or nullopt when it cannot be run.
std::optional<std::pair<int, QString>> runSystemctl(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(systemctl, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(60000))
        return std::nullopt;
    if (process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return std::make_pair(process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).trimmed());
}

// The units systemd has loaded for a label, in the order socket, timer, service.
QStringList unitsFor(const QString& label)
{
    QStringList units;
    for (const char* suffix : {".socket", ".timer", ".service"}) {
        const QString unit = label + QLatin1String(suffix);
        const auto state = runSystemctl({QStringLiteral("show"), QStringLiteral("--property=LoadState"),
                                         QStringLiteral("--value"), unit});
        if (state && state->first == 0 && state->second == QLatin1String("loaded"))
            units << unit;
    }
    return units;
}

bool isLabel(const QString& label)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,200}$"));
    return pattern.match(label).hasMatch();
}

int print(const QString& target)
{
    const QString prefix = QStringLiteral("system/");
    const QString label = target.startsWith(prefix) ? target.mid(prefix.size()) : QString();
    if (!isLabel(label)) {
        err() << "Bad request.\nCould not find service \"" << target << "\" in domain for system\n";
        return kNotFound;
    }
    const QStringList units = unitsFor(label);
    if (units.isEmpty()) {
        err() << "Could not find service \"" << label << "\" in domain for system\n";
        return kNotFound;
    }
    out() << target << " = {\n";
    for (const QString& unit : units) {
        const auto active = runSystemctl({QStringLiteral("is-active"), unit});
        out() << "\t" << unit << " = " << (active ? active->second : QStringLiteral("unknown")) << "\n";
    }
    out() << "}\n";
    return 0;
}

int unload(const QString& plistPath)
{
    QString label;
    try {
        label = tovlin::plist::readFile(plistPath).toMap().value(QStringLiteral("Label")).toString();
    } catch (const std::exception& e) {
        err() << "Unload failed: " << plistPath << ": " << e.what() << "\n";
        return 1;
    }
    if (!isLabel(label)) {
        err() << "Unload failed: " << plistPath << " has no usable Label\n";
        return 1;
    }
    const QStringList units = unitsFor(label);
    if (units.isEmpty()) {
        err() << "Could not find specified service\n";
        return kNotFound;
    }
    const auto stopped = runSystemctl(QStringList{QStringLiteral("disable"), QStringLiteral("--now")} + units);
    if (!stopped)
        return 1;
    return stopped->first;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (args.size() >= 2 && args.first() == QLatin1String("--systemctl")) {
        args.removeFirst();
        systemctl = args.takeFirst();
    }
    if (args.size() == 2 && args.first() == QLatin1String("print"))
        return print(args.at(1));
    if (args.size() == 2 && args.first() == QLatin1String("unload"))
        return unload(args.at(1));
    err() << "usage: launchctl print system/LABEL | launchctl unload PLIST\n";
    return 64;
}
