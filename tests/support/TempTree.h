#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tovlin::test {

// A temporary folder that fixtures are built in; removed with everything in it.
class TempTree {
public:
    TempTree();
    const QString& root() const { return m_root; }
    // root + relative
    QString path(const QString& relative) const;
    // Creates the folder (and its parents); returns its path.
    QString makeDir(const QString& relative) const;
    // Writes a file of exactly size bytes (parents created); returns its path.
    QString writeFile(const QString& relative, qint64 size, char fill = 'x') const;
    QString writeFile(const QString& relative, const QByteArray& content) const;
    QString symlink(const QString& target, const QString& relative) const;

private:
    QTemporaryDir m_dir;
    QString m_root;
};

}  // namespace tovlin::test
