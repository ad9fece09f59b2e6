#include "PathRules.h"

#include <QFile>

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
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    if (n < 0 || n >= ssize_t(sizeof buffer))
        return std::nullopt;
    return QFile::decodeName(QByteArray(buffer, int(n)));
}

QString joined(const QStringList& components)
{
    return QLatin1Char('/') + components.join(QLatin1Char('/'));
}

}  // namespace

std::optional<QString> resolvePath(const QString& path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return std::nullopt;
    QStringList pending = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList done;
    int links = 0;
    bool missing = false;  // once a component is missing, the rest cannot be links
    while (!pending.isEmpty()) {
        const QString component = pending.takeFirst();
        if (component == QLatin1String("."))
            continue;
        if (component == QLatin1String("..")) {
            if (!done.isEmpty())
                done.removeLast();
            continue;
        }
        done << component;
        if (missing)
            continue;
        const QString current = joined(done);
        struct stat st {};
        if (::lstat(QFile::encodeName(current).constData(), &st) != 0) {
            missing = true;
            continue;
        }
        if (!S_ISLNK(st.st_mode))
            continue;
        if (++links > kMaxLinks)
            return std::nullopt;
        const auto target = readLink(current);
        if (!target || target->isEmpty())
            return std::nullopt;
        done.removeLast();
        if (target->startsWith(QLatin1Char('/')))
            done.clear();
        pending = target->split(QLatin1Char('/'), Qt::SkipEmptyParts) + pending;
    }
    return joined(done);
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
