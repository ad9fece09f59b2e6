#pragma once

#include "HomeLocations.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace tovlin {

// Every path of every developer-cache target (the table is part of the home
// locations), flattened: the folders that belong to the developer-cache module whether
// they exist or not.
QSet<QString> cacheTargetPaths(const QList<CacheTarget>& targets);

// Matches folder names that name a developer tool: one of the tool words at the start
// of the name or right after ".", "-" or "_", case-insensitively. Built once, shared by
// the developer-cache and junk modules, safe to use from any thread.
const QRegularExpression& devToolNamePattern();
bool matchesDevToolName(const QString& name);

}  // namespace tovlin
