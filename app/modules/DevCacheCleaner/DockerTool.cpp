#include "DockerTool.h"

#include <algorithm>

#include "FileSystem.h"
#include "ProcessRunner.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>
#include <limits>

namespace tovlin {

namespace {

struct DockerKind {
    const char* type;      // the "Type" of a `docker system df` line
    const char* url;       // the item's path
    const char* name;      // the item's display name
    std::array<const char*, 3> pruneArguments;
};

// The URL host (images, volumes, buildcache) is how prune finds the kind again from an item. The
// -f flag makes Docker prune without asking for confirmation.
constexpr std::array<DockerKind, 3> dockerKinds = {{
    {"Images", "docker://images", "Docker images", {"image", "prune", "-f"}},
    {"Local Volumes", "docker://volumes", "Docker volumes", {"volume", "prune", "-f"}},
    {"Build Cache", "docker://buildcache", "Docker build cache", {"builder", "prune", "-f"}},
}};

struct SizeUnit {
    const char* suffix;
    double multiplier;
};

// Decimal units, so 1 kB is 1000 bytes. A token is matched by its ending: the first unit whose
// suffix ends the token and whose remaining text parses as a number wins.
constexpr std::array<SizeUnit, 5> dockerSizeUnits = {{
    {"TB", 1e12}, {"GB", 1e9}, {"MB", 1e6}, {"kB", 1e3}, {"B", 1},
}};

}  // namespace

DockerTool::DockerTool(QStringList candidatePaths) : m_candidatePaths(std::move(candidatePaths)) {}

std::optional<QString> DockerTool::findExecutable() const
{
    for (const QString& path : m_candidatePaths) {
        if (isExecutableFile(path))
            return path;
    }
    return std::nullopt;
}

QList<CleanupItem> DockerTool::reclaimableItems(std::stop_token stop) const
{
    const auto docker = findExecutable();
    if (!docker)
        return {};
    // A daemon that does not answer must not hold the scan up for long.
    const auto output = runCLI(*docker,
                               {QStringLiteral("system"), QStringLiteral("df"), QStringLiteral("--format"),
                                QStringLiteral("{{json .}}")},
                               {.stop = std::move(stop), .timeLimit = std::chrono::seconds(30)});
    if (!output)
        return {};
    return parseDockerSystemDf(*output);
}

qint64 DockerTool::prune(const CleanupItem& item) const
{
    const auto docker = findExecutable();
    if (!docker)
        return 0;
    const QString host = item.path.host();
    for (const DockerKind& kind : dockerKinds) {
        // An item's host must equal a kind's host. An empty host matches no kind, so 0 is returned
        // without running Docker.
        if (QUrl(QString::fromLatin1(kind.url)).host() != host || host.isEmpty())
            continue;
        QStringList arguments;
        for (const char* argument : kind.pruneArguments)
            arguments << QString::fromLatin1(argument);
        // Unlike the df call, this run has no time limit or stop token.
        const auto output = runCLI(*docker, arguments);
        return output ? parseReclaimedSpace(*output) : 0;
    }
    return 0;
}

qint64 parseDockerSize(const QString& text)
{
    // Only the first space-separated piece counts: "512MB (45%)" gives "512MB", which matches MB
    // and yields 512 × 1e6 = 512,000,000.
    const QStringList pieces = text.split(QLatin1Char(' '));
    const QString token = pieces.isEmpty() ? text : pieces.first();
    for (const SizeUnit& unit : dockerSizeUnits) {
        const QLatin1StringView suffix(unit.suffix);
        if (!token.endsWith(suffix))
            continue;
        bool ok = false;
        const double number = QStringView(token).chopped(suffix.size()).toDouble(&ok);
        if (!ok)
            continue;
        const double bytes = number * unit.multiplier;
        // A non-finite product gives 0 rather than a clamped value.
        if (!std::isfinite(bytes))
            return 0;
        // Truncation toward zero, held inside the 64-bit range.
        if (bytes >= 9.2e18)
            return std::numeric_limits<qint64>::max();
        // The bounds of ±9.2e18 sit just inside qint64's range of about ±9.22e18, so the cast
        // below cannot overflow.
        if (bytes <= -9.2e18)
            return std::numeric_limits<qint64>::min();
        return static_cast<qint64>(bytes);
    }
    return 0;
}

QList<CleanupItem> parseDockerSystemDf(const QString& output)
{
    QList<CleanupItem> items;
    if (output.trimmed().isEmpty())
        return items;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Each line is parsed on its own. A line that is not a JSON object is skipped, and a
        // missing or non-string Reclaimable is read as "0B", which gives 0 bytes and no item.
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8());
        if (!document.isObject())
            continue;
        const QJsonObject object = document.object();
        const QJsonValue typeValue = object.value(QLatin1String("Type"));
        const QString type = typeValue.isString() ? typeValue.toString() : QString();
        const QJsonValue reclaimValue = object.value(QLatin1String("Reclaimable"));
        const QString reclaim = reclaimValue.isString() ? reclaimValue.toString() : QStringLiteral("0B");
        const qint64 bytes = parseDockerSize(reclaim);
        if (bytes <= 0)
            continue;
        // Only the three known Types give an item, each with a fresh UUID. A line of any other
        // Type, or with no Type, is dropped.
        for (const DockerKind& kind : dockerKinds) {
            if (type == QLatin1String(kind.type)) {
                items.append({QUuid::createUuid(), QUrl(QString::fromLatin1(kind.url)), bytes, ModuleID::devCache,
                              QString::fromLatin1(kind.name)});
                break;
            }
        }
    }
    return items;
}

qint64 parseReclaimedSpace(const QString& output)
{
    qint64 reclaimed = 0;
    // Every line is checked, so when several lines carry a total the last one wins. A line such as
    // "Total: 2kB" gives 2000.
    for (const QString& rawLine : output.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        for (const QLatin1StringView label : {QLatin1StringView("Total reclaimed space:"), QLatin1StringView("Total:")}) {
            if (line.startsWith(label)) {
                reclaimed = parseDockerSize(line.mid(label.size()).trimmed());
                break;
            }
        }
    }
    // A tool that prints a negative amount freed nothing.
    return std::max<qint64>(reclaimed, 0);
}

}  // namespace tovlin
