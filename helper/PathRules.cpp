/*
 * Resolves absolute paths one component at a time with lstat and readlink, putting each link's
 * target in front of the components still to be read, so the result matches the platform's
 * resolution while missing components are kept as written. Every component taken, "." and ".."
 * included, costs one step of the caller's budget. The path rules and the trash test work only on
 * these resolved strings, each through the fixed per-path budget.
 */
#include "PathRules.h"

#include "PathBytes.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace tovlin::helper {

namespace {

constexpr int kMaxLinks = 40;  // the kernel's own limit on links in one lookup

std::optional<QString> readLink(const QString& path)
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(encodePath(path).constData(), buffer, sizeof buffer);
    // readlink writes no terminating NUL and truncates silently, so a result that fills the buffer
    // is refused rather than trusted.
    if (n < 0 || n >= ssize_t(sizeof buffer))
        return std::nullopt;
    return decodePath(QByteArray(buffer, int(n)));
}

QString joined(const QStringList& components)
{
    return QLatin1Char('/') + components.join(QLatin1Char('/'));
}

}  // namespace

Resolution resolvePath(const QString& path, qint64& budget)
{
    Resolution result;
    if (!path.startsWith(QLatin1Char('/')))
        return result;
    QStringList pending = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList done;
    int links = 0;
    // How many of the last components of done lie at or below the first one that does
    // not exist. Those cannot be links; but a ".." that climbs out of them lands on
    // folders that do exist again, and from there on every component is looked at.
    int missing = 0;
    while (!pending.isEmpty()) {
        // On running out, the partial resolution is dropped and only overBudget is set.
        if (--budget < 0) {
            result.overBudget = true;
            return result;
        }
        const QString component = pending.takeFirst();
        if (component == QLatin1String("."))
            continue;
        if (component == QLatin1String("..")) {
            // ".." at the root stays at the root: "/../a" resolves to "/a".
            if (!done.isEmpty())
                done.removeLast();
            if (missing > 0)
                --missing;
            continue;
        }
        done << component;
        // Below a missing component nothing is looked up: in "/tmp/nope/c" with nope absent, c
        // only raises missing to 2.
        if (missing > 0) {
            ++missing;
            continue;
        }
        const QString current = joined(done);
        struct stat st {};
        if (::lstat(encodePath(current).constData(), &st) != 0) {
            missing = 1;
            continue;
        }
        if (!S_ISLNK(st.st_mode))
            continue;
        // The 41st link ends the lookup with no path and overBudget still false, which marks a
        // loop.
        if (++links > kMaxLinks)
            return result;
        const auto target = readLink(current);
        if (!target || target->isEmpty())
            return result;
        // The link is replaced by its target: for /a/l pointing to "../b" with "x" left, done is
        // [a], pending becomes "..", "b", "x", giving "/b/x".
        done.removeLast();
        if (target->startsWith(QLatin1Char('/')))
            done.clear();
        pending = target->split(QLatin1Char('/'), Qt::SkipEmptyParts) + pending;
    }
    result.path = joined(done);
    return result;
}

std::optional<QString> resolvePath(const QString& path)
{
    qint64 budget = kMaxResolutionSteps;
    return resolvePath(path, budget).path;
}

PathRules PathRules::production()
{
    return PathRules{
        {QStringLiteral("/System/"), QStringLiteral("/usr/"), QStringLiteral("/bin/"), QStringLiteral("/sbin/"),
         QStringLiteral("/etc/")},
        {QStringLiteral("/Applications/"), QStringLiteral("/Library/LaunchDaemons/"),
         QStringLiteral("/Library/PrivilegedHelperTools/"), QStringLiteral("/Library/Caches/")},
    };
}

std::optional<QString> PathRules::allowedPrefixFor(const QString& resolved) const
{
    // A denied prefix wins even when an allowed one also matches.
    for (const QString& denied : deniedPrefixes) {
        if (resolved.startsWith(denied))
            return std::nullopt;
    }
    for (const QString& allowed : allowedPrefixes) {
        if (resolved.startsWith(allowed))
            return allowed;
    }
    return std::nullopt;
}

bool PathRules::isAllowed(const QString& path) const
{
    const auto resolved = resolvePath(path);
    return resolved && allowedPrefixFor(*resolved).has_value();
}

bool isTrashPath(const QString& path, const QString& home)
{
    const auto given = resolvePath(path);
    const auto reference = resolvePath(home + QStringLiteral("/.Trash"));
    return given && reference && *given == *reference;
}

}  // namespace tovlin::helper
