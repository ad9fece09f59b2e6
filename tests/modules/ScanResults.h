/*
 * Helpers that turn a collected scan into string lists for comparison: file paths made relative to
 * a base folder, display names, and a sorted copy for checks that ignore stream order.
 */
#pragma once

#include "CleanupItem.h"
#include "StreamCollector.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace tovlin::test {

// What a finished scan offered, in stream order, as paths relative to base.
inline QStringList relativePaths(const std::vector<CleanupItem>& items, const QString& base)
{
    QStringList paths;
    for (const CleanupItem& item : items) {
        QString path = item.path.toLocalFile();
        // The prefix is cut only when base is followed by a slash, so a sibling such as base-other
        // stays whole. Items outside base keep their absolute path and show up as such in a
        // failure.
        if (path.startsWith(base + QLatin1Char('/')))
            path = path.mid(base.size() + 1);
        paths << path;
    }
    return paths;
}

inline QStringList displayNames(const std::vector<CleanupItem>& items)
{
    QStringList names;
    for (const CleanupItem& item : items)
        names << item.displayName;
    return names;
}

inline QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

}  // namespace tovlin::test
