#include "Trash.h"

#include "FileOperations.h"
#include "PosixPath.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace tovlin {

namespace {
// Beyond this many taken names the Trash is treated as unusable rather than looping on.
constexpr int maxAttempts = 10000;
}  // namespace

Trash::Trash(const TrashPlaces& places) : m_folder(places.filesFolder) {}

QString Trash::candidateName(const QString& name, int attempt)
{
    if (attempt <= 1)
        return name;
    // The number goes before the extension, as a person would name a copy; a leading
    // dot starts a hidden name, not an extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString number = QStringLiteral(" %1").arg(attempt);
    if (dot <= 0)
        return name + number;
    return name.left(dot) + number + name.mid(dot);
}

void Trash::ensureFolder() const
{
    const QByteArray encoded = QFile::encodeName(m_folder);
    struct stat st;
    if (::lstat(encoded.constData(), &st) == 0) {
        // A link in place of the Trash could send items anywhere; refuse it.
        if (!S_ISDIR(st.st_mode))
            throw FileError::fromErrno(ENOTDIR, FileError::Access::Write, m_folder);
        return;
    }
    if (errno != ENOENT)
        throw FileError::fromErrno(errno, FileError::Access::Write, m_folder);
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        throw FileError::fromErrno(errno, FileError::Access::Write, m_folder);
    if (::lstat(encoded.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw FileError::fromErrno(ENOTDIR, FileError::Access::Write, m_folder);
}

QString Trash::trashItem(const QString& path) const
{
    const QByteArray source = QFile::encodeName(path);
    struct stat st;
    if (::lstat(source.constData(), &st) != 0)
        throw FileError::fromErrno(errno, FileError::Access::Write, path);
    const QString name = lastPathComponent(path);
    if (name.isEmpty() || name == QLatin1String("/") || name == QLatin1String(".") || name == QLatin1String(".."))
        throw FileError::fromErrno(EINVAL, FileError::Access::Write, path);
    ensureFolder();

    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        const QString target = joinPath(m_folder, candidateName(name, attempt));
        const QByteArray destination = QFile::encodeName(target);
        if (detail::renameNoReplace(source.constData(), destination.constData()) == 0)
            return target;
        if (errno != EEXIST && errno != ENOTEMPTY)
            throw FileError::fromErrno(errno, FileError::Access::Write, path);
    }
    throw FileError::fromErrno(EEXIST, FileError::Access::Write, path);
}

}  // namespace tovlin
