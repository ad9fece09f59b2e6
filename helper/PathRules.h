#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tovlin::helper {

// The path with every symbolic link in it resolved and "." and ".." removed, the way the
// platform resolves a file URL: components that do not exist are kept as written (a
// missing item still has a resolved path). Relative paths, and paths whose links loop,
// have none.
//
// Each component looked at, including those a link brings in, costs one step of budget.
// A path that needs more steps than the budget has left has no resolved path either, and
// says so: links can make one short path cost the helper minutes of lookups.
struct Resolution {
    std::optional<QString> path;
    bool overBudget = false;
};
Resolution resolvePath(const QString& path, qint64& budget);

// Steps one path may cost. A path of the longest legal length through the kernel's 40
// links of sensible targets stays far below it.
inline constexpr qint64 kMaxResolutionSteps = 4096;

// resolvePath with a budget of kMaxResolutionSteps.
std::optional<QString> resolvePath(const QString& path);

// The folders a privileged removal may reach into. Each prefix is a resolved absolute
// path ending in "/"; denied prefixes are tested first, then allowed ones, both in order,
// by plain case-sensitive string prefix on the resolved path.
struct PathRules {
    QStringList deniedPrefixes;
    QStringList allowedPrefixes;

    static PathRules production();

    bool isAllowed(const QString& path) const;
    // The allowed prefix that the resolved path lies below, when it is allowed.
    std::optional<QString> allowedPrefixFor(const QString& resolved) const;
};

// True when path resolves to exactly the same string as home + "/.Trash".
bool isTrashPath(const QString& path, const QString& home);

}  // namespace tovlin::helper
