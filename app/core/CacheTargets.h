#pragma once

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace tovlin {

// One developer-tool cache: the folders where it may live, in preference order.
struct CacheTarget {
    QString displayName;
    QStringList paths;  // absolute
};

// The ninety developer-cache targets for a home folder, in their fixed order.
// Path components are case-sensitive.
QList<CacheTarget> cacheTargets(const QString& home);

// Every path of every target, flattened: the folders that belong to the developer-cache
// module whether they exist or not.
QSet<QString> cacheTargetPaths(const QString& home);

// Matches folder names that name a developer tool: one of the tool words at the start
// of the name or right after ".", "-" or "_", case-insensitively. Built once, shared by
// the developer-cache and junk modules, safe to use from any thread.
const QRegularExpression& devToolNamePattern();
bool matchesDevToolName(const QString& name);

}  // namespace tovlin
