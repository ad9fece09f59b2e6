#pragma once

#include <QString>

namespace tovlin {

// Appends one component to a folder path ("/a" + "b" = "/a/b", "/" + "b" = "/b").
inline QString joinPath(const QString& dir, const QString& component)
{
    if (dir.endsWith(QLatin1Char('/')))
        return dir + component;
    return dir + QLatin1Char('/') + component;
}

// The last component of a path, ignoring a trailing slash.
inline QString lastPathComponent(const QString& path)
{
    QStringView view(path);
    while (view.size() > 1 && view.endsWith(QLatin1Char('/')))
        view.chop(1);
    const qsizetype slash = view.lastIndexOf(QLatin1Char('/'));
    return (slash < 0 ? view : view.mid(slash + 1)).toString();
}

// True when path equals ancestor or lies below it, compared by whole components
// ("/a/b" is inside "/a", "/a/bc" is not).
inline bool isSameOrInside(const QString& path, const QString& ancestor)
{
    QStringView a(ancestor);
    while (a.size() > 1 && a.endsWith(QLatin1Char('/')))
        a.chop(1);
    if (!path.startsWith(a))
        return false;
    if (path.size() == a.size())
        return true;
    return a.endsWith(QLatin1Char('/')) || path.at(a.size()) == QLatin1Char('/');
}

}  // namespace tovlin
