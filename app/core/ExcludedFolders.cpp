/*
 * Decides whether a file item lies in a user-excluded folder by comparing whole path components
 * against a hash of the excluded folders, each kept as written and with links resolved. An item is
 * judged through its parent folder. The parent's verdict and resolved form are cached, so a run of
 * items in one folder touches the file system once.
 */
#include "ExcludedFolders.h"

#include "PosixPath.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <optional>

namespace tovlin {

namespace {

// canonicalFilePath is empty for a path that does not exist; the cleaned written form then stands
// in, so such a folder still compares by its text.
QString canonicalOrClean(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

}  // namespace

ExcludedFolders::ExcludedFolders(const QStringList& folders)
{
    for (const QString& folder : folders) {
        if (!folder.startsWith(QLatin1Char('/')))
            continue;  // a relative entry names no definite folder
        const QString written = QDir::cleanPath(folder);
        // Keeping both forms lets an item match whether it is reached through a link or not; when
        // the two forms are equal, the contains check stores it once.
        for (const QString& form : {written, canonicalOrClean(written)}) {
            if (!m_folders.contains(qHash(form), form))
                m_folders.insert(qHash(form), form);
        }
    }
}

bool ExcludedFolders::isExcludedFolder(QStringView path) const
{
    const size_t hash = qHash(path);
    for (auto it = m_folders.constFind(hash); it != m_folders.cend() && it.key() == hash; ++it) {
        if (it.value() == path)
            return true;
    }
    return false;
}

bool ExcludedFolders::isInExcludedFolder(QStringView path) const
{
    // The path itself, then each ancestor up to "/".
    for (qsizetype end = path.size(); end > 0;) {
        const QStringView candidate = path.first(end);
        if (isExcludedFolder(candidate))
            return true;
        const qsizetype slash = candidate.lastIndexOf(QLatin1Char('/'));
        // For "/a/b" the candidates are "/a/b", "/a", then "/" (slash 0 with end 2 becomes 1),
        // then end becomes 0 and the loop stops; cutting only at slashes keeps "/ab" from matching
        // "/a".
        end = slash == 0 && end > 1 ? 1 : slash;  // "/a" → "/", "/" → done
    }
    return false;
}

const ExcludedFolders::ParentFolder& ExcludedFolders::parentFolder(QStringView parent)
{
    // The isNull check keeps a first call with an empty parent from returning the unset default
    // verdict.
    if (m_lastParentPath == parent && !m_lastParentPath.isNull())
        return m_lastParent;
    m_lastParentPath = parent.toString();
    auto it = m_parents.constFind(m_lastParentPath);
    if (it == m_parents.cend()) {
        ParentFolder folder{canonicalOrClean(m_lastParentPath), false};
        folder.excluded = isInExcludedFolder(m_lastParentPath) || isInExcludedFolder(folder.resolved);
        it = m_parents.insert(m_lastParentPath, folder);
    }
    // Returning the member copy rather than a reference into m_parents keeps the result valid
    // across later inserts, until the next call.
    m_lastParent = it.value();
    return m_lastParent;
}

bool ExcludedFolders::excludes(const CleanupItem& item)
{
    if (m_folders.isEmpty() || !item.path.isLocalFile())
        return false;
    const QString path = QDir::cleanPath(item.path.toLocalFile());
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || !path.startsWith(QLatin1Char('/')))
        return false;
    if (path.size() == 1)
        return isExcludedFolder(path);
    // In an excluded folder through its parent, or an excluded folder itself; the item's
    // own link, if it is one, is not followed.
    const ParentFolder& parent = parentFolder(QStringView(path).first(slash == 0 ? 1 : slash));
    if (parent.excluded || isExcludedFolder(path))
        return true;
    // With parent "/l" a link to "/r" and "/r/x" excluded, item "/l/x" is checked as "/r/x"; only
    // the parent is resolved, never the item's own link.
    return parent.resolved != QStringView(path).first(slash == 0 ? 1 : slash) &&
           isExcludedFolder(joinPath(parent.resolved, path.mid(slash + 1)));
}

std::function<bool(const CleanupItem&)> outsideExcludedFolders(const QStringList& excludedFolders)
{
    auto excluded = std::make_shared<std::optional<ExcludedFolders>>();
    return [excluded, excludedFolders](const CleanupItem& item) {
        // Copies of the returned function share this one instance and its caches.
        if (!*excluded)
            excluded->emplace(excludedFolders);
        return !(*excluded)->excludes(item);
    };
}

}  // namespace tovlin
