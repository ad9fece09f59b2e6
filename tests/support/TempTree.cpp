/*
 * Builds test fixtures inside one QTemporaryDir and addresses everything by paths relative to its
 * canonical root. The file and link writers create any missing parent folders first, and every
 * writer throws std::runtime_error when it fails.
 */
#include "TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <unistd.h>

namespace tovlin::test {

// m_dir is declared before m_root, so the folder exists by the time its path is canonicalised; if
// it could not be created, the root comes out empty and the check below throws.
TempTree::TempTree() : m_root(QDir(m_dir.path()).canonicalPath())
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString TempTree::path(const QString& relative) const
{
    // An empty relative path yields the bare root, with no trailing slash.
    return relative.isEmpty() ? m_root : m_root + QLatin1Char('/') + relative;
}

QString TempTree::makeDir(const QString& relative) const
{
    const QString p = path(relative);
    if (!QDir().mkpath(p))
        throw std::runtime_error("cannot create folder " + p.toStdString());
    return p;
}

QString TempTree::writeFile(const QString& relative, qint64 size, char fill) const
{
    return writeFile(relative, QByteArray(size, fill));
}

QString TempTree::writeFile(const QString& relative, const QByteArray& content) const
{
    const QString p = path(relative);
    // The mkpath result is not checked here; a missing parent makes the open below fail, and that
    // throws.
    QDir().mkpath(QFileInfo(p).path());
    QFile file(p);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + p.toStdString());
    return p;
}

QString TempTree::symlink(const QString& target, const QString& relative) const
{
    const QString p = path(relative);
    QDir().mkpath(QFileInfo(p).path());
    // target is stored exactly as given, so a relative target is resolved by the system from the
    // link's own folder.
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(p).constData()) != 0)
        throw std::runtime_error("cannot create symlink " + p.toStdString());
    return p;
}

}  // namespace tovlin::test
