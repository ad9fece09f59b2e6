/*
 * Add either raises an existing group's count or appends a new group and records its index.
 */
#include "CleanupFailures.h"

namespace tovlin {

void CleanupFailures::add(const RemovalFailure& failure, int count)
{
    // Non-positive counts change nothing.
    if (count <= 0)
        return;
    m_itemCount += count;
    // For example, route 2 with reason "Disk full" gives the key "2\nDisk full".
    const QString key = QString::number(int(failure.route)) + QLatin1Char('\n') + failure.reason;
    const auto found = m_groupOfKey.constFind(key);
    if (found != m_groupOfKey.cend()) {
        m_groups[*found].count += count;
        return;
    }
    m_groupOfKey.insert(key, m_groups.size());
    m_groups.push_back({failure.route, failure.reason, failure.item, count});
}

void CleanupFailures::clear()
{
    m_groups.clear();
    m_groupOfKey.clear();
    m_itemCount = 0;
}

}  // namespace tovlin
