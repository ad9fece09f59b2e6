#pragma once

#include "FileError.h"
#include "TreeWalk.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tovlin {

enum class FileType { Unknown, Regular, Directory, SymbolicLink, Other };

// One directory entry with the resource values the modules ask for. Values describe
// the entry itself: a symbolic link is reported as a link, never as what it points to.
struct FileEntry {
    QString name;  // last path component
    QString path;  // absolute path
    FileType type = FileType::Unknown;
    bool hasAttributes = false;  // false when the entry could not be stat'ed
    qint64 size = 0;             // st_size; meaningful when hasAttributes
    std::optional<QDateTime> creationDate;  // birth time, when the file system keeps one

    bool isDirectory() const { return type == FileType::Directory; }
    bool isRegularFile() const { return type == FileType::Regular; }
    bool isSymbolicLink() const { return type == FileType::SymbolicLink; }
    bool isHidden() const { return name.startsWith(QLatin1Char('.')); }
};

struct ListOptions {
    bool skipHidden = false;
    bool withAttributes = true;  // false: names and d_type only, no stat per entry
};

struct ListResult {
    std::vector<FileEntry> entries;  // in the order the file system returns them
    std::optional<FileError> error;  // set when the folder could not be listed
};

// Lists the direct entries of dir without following a symlink at dir itself.
ListResult listDirectory(const QString& dir, const ListOptions& options = {});

struct WalkOptions {
    bool skipHidden = false;               // hidden files are not reported, hidden folders not entered
    bool skipPackageDescendants = false;   // packages are reported but not entered
    bool withAttributes = true;
    bool stayOnFileSystem = true;          // a folder on another file system (a mount point) is reported but not entered
    // When set, an entry the listing says is not a folder is reported only when this
    // accepts its name (the raw bytes): a walk looking for a few names among many then
    // does no work for the others. Folders are always reported.
    std::function<bool(QByteArrayView name)> fileNameFilter = {};
};

// Visits every entry below root, depth first, each folder's entries in listing order,
// a folder before its contents. Never follows a symbolic link (root included), passes
// over folders it cannot read, and walks any depth with a bounded number of descriptors
// (the ordered walk of TreeWalk.h).
void walkTree(const QString& root, const WalkOptions& options,
              const std::function<WalkControl(const FileEntry&)>& visit);

// The entry at path itself (not followed when it is a link); nullopt when it cannot be read.
std::optional<FileEntry> statEntry(const QString& path);

// True when path names a folder, following symbolic links (what "exists as a folder" means
// to a user looking at the path).
bool isDirectoryFollowingLinks(const QString& path);
bool existsFollowingLinks(const QString& path);
bool isExecutableFile(const QString& path);

// True for a folder the platform treats as a single document (an application bundle,
// a plug-in, a photo library, ...), judged by its extension.
bool isPackageExtension(const QString& name);

// The current user's home folder: $HOME, or the account's home when HOME is unset.
// A HOME that is not an absolute path names no definite folder (it would change with the
// current folder), so it is refused with HomeDirectoryError rather than guessed at.
QString homeDirectory();

class HomeDirectoryError final : public Error {
public:
    explicit HomeDirectoryError(QString home) : m_home(std::move(home)) {}
    QString localizedDescription() const override;

private:
    QString m_home;
};

}  // namespace tovlin
