#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tovlin::helper {

// The path with every symbolic link in it resolved and "." and ".." removed, the way the
// platform resolves a file URL: components that do not exist are kept as written (a
// missing item still has a resolved path). Relative paths, and paths whose links loop,
// have none.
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
