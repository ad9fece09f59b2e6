#pragma once

#include "CleanupPlan.h"

#include <QHash>
#include <QString>

#include <vector>

namespace tovlin {

// The failures of one cleanup told by cause: items that failed on the same route for the
// same reason make one group, counted, with the first of them as its example, so that a
// disk filling up reads as one line for hundreds of items while distinct causes each keep
// their own line. Groups keep the order in which their first failure came.
class CleanupFailures {
public:
    struct Group {
        RemovalRoute route = RemovalRoute::removeForever;
        QString reason;
        QString example;  // the first item that failed for this reason
        int count = 0;
    };

    void add(const RemovalFailure& failure, int count);
    void clear();

    const std::vector<Group>& groups() const { return m_groups; }
    int itemCount() const { return m_itemCount; }

private:
    std::vector<Group> m_groups;
    QHash<QString, std::size_t> m_groupOfKey;  // route and reason → index in m_groups
    int m_itemCount = 0;
};

}  // namespace tovlin
