/*
 * Turns raw directory data into the FileEntry values the modules read. listDirectory lists one
 * folder, walkTree drives the ordered walk of TreeWalk.h through EntryWalk, and statEntry reads a
 * single path. None of these three follows a link at the entry itself. Each entry's type comes
 * first from the listing and then, when attributes are asked for, from statx. The remaining
 * helpers follow links (stat), read HOME or the account database, or judge package folders by
 * extension.
 */
#include "FileSystem.h"

#include "PathBytes.h"
#include "PosixPath.h"
#include "SafeFiles.h"
#include "SystemCalls.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace tovlin {

namespace {

// Type from a full stat mode; sockets, FIFOs and devices all become Other.
FileType typeFromMode(mode_t mode)
{
    if (S_ISREG(mode)) return FileType::Regular;
    if (S_ISDIR(mode)) return FileType::Directory;
    if (S_ISLNK(mode)) return FileType::SymbolicLink;
    return FileType::Other;
}

// Type from the listing alone; DT_UNKNOWN stays Unknown until fillAttributes, when asked for,
// replaces it with the stat result.
FileType typeFromDirent(unsigned char d_type)
{
    switch (d_type) {
    case DT_REG: return FileType::Regular;
    case DT_DIR: return FileType::Directory;
    case DT_LNK: return FileType::SymbolicLink;
    case DT_UNKNOWN: return FileType::Unknown;
    default: return FileType::Other;
    }
}

// On a failed statx the entry is left as it was: hasAttributes false, the listing's type kept,
// size 0. The entry is never followed, and an automount point is not triggered.
void fillAttributes(int dirFd, const char* name, FileEntry& entry)
{
    struct statx sx {};
    if (sys::calls().statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                           STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_BTIME, &sx) != 0)
        return;
    entry.hasAttributes = true;
    entry.type = typeFromMode(sx.stx_mode);
    entry.size = static_cast<qint64>(sx.stx_size);
    // The birth time is used only when the file system reported it in stx_mask. Whole seconds
    // times 1000 plus nanoseconds cut to milliseconds: tv_sec 10 and tv_nsec 2,500,000 give 10002.
    if (sx.stx_mask & STATX_BTIME) {
        entry.creationDate = QDateTime::fromMSecsSinceEpoch(
            qint64(sx.stx_btime.tv_sec) * 1000 + sx.stx_btime.tv_nsec / 1000000, Qt::UTC);
    }
}

FileEntry makeEntry(int dirFd, const QString& dirPath, const QByteArray& name, unsigned char type,
                    bool withAttributes)
{
    FileEntry entry;
    entry.name = decodePath(name);
    entry.path = joinPath(dirPath, entry.name);
    entry.type = typeFromDirent(type);
    if (withAttributes)
        fillAttributes(dirFd, name.constData(), entry);
    return entry;
}

// Turns the ordered walk's raw entries into the FileEntry values the modules read.
class EntryWalk final : public TreeVisitor {
public:
    // Keeps references to options and visit, so it must not outlive the walkTree call that owns
    // them; the root's path fills depth 0.
    EntryWalk(const QString& root, const WalkOptions& options,
              const std::function<WalkControl(const FileEntry&)>& visit)
        : m_options(options), m_visit(visit), m_folderPaths{root}
    {
    }

    WalkControl visit(const WalkEntry& raw) override
    {
        const FileEntry entry =
            makeEntry(raw.folderFd, m_folderPaths[raw.depth], raw.name, raw.type, m_options.withAttributes);
        const WalkControl control = m_visit(entry);
        if (control != WalkControl::Continue || raw.type != DT_DIR)
            return control;
        // A package folder is still reported to the visitor; only its contents are skipped.
        if (m_options.skipPackageDescendants && isPackageExtension(entry.name))
            return WalkControl::SkipDescendants;
        // The entries one level down are this folder's.
        m_folderPaths.resize(raw.depth + 2);
        // Resizing to depth + 2 also drops deeper paths left from a finished sibling. With root
        // /r, visiting /r/a (depth 0) then /r/a/b (depth 1) leaves three paths; visiting /r/c
        // (depth 0) cuts the list back to two and puts /r/c at index 1.
        m_folderPaths[raw.depth + 1] = entry.path;
        return WalkControl::Continue;
    }

private:
    const WalkOptions& m_options;
    const std::function<WalkControl(const FileEntry&)>& m_visit;
    std::vector<QString> m_folderPaths;  // by depth: the folder whose entries are visited there
};

}  // namespace

// A folder that cannot be opened (missing, not a folder, or a link) or listed gives no entries and
// an error built from errno, read right after the failing step.
ListResult listDirectory(const QString& dir, const ListOptions& options)
{
    ListResult result;
    NameFilter keep;
    if (options.skipHidden)
        keep = [](QByteArrayView name, unsigned char) { return !name.startsWith('.'); };
    const UniqueFd fd = openFolderNoFollow(dir);
    const std::optional<std::vector<NameEntry>> names = fd ? listNames(fd.get(), keep) : std::nullopt;
    if (!names) {
        result.error = FileError::fromErrno(errno, FileError::Access::Read, dir);
        return result;
    }
    result.entries.reserve(names->size());
    for (const NameEntry& name : *names)
        result.entries.push_back(makeEntry(fd.get(), dir, name.name, name.type, options.withAttributes));
    return result;
}

void walkTree(const QString& root, const WalkOptions& options,
              const std::function<WalkControl(const FileEntry&)>& visit)
{
    // A root that cannot be opened ends the walk silently: visit is never called.
    UniqueFd top = openFolderNoFollow(root);
    if (!top)
        return;
    TreeWalkOptions walk{.mounts = options.stayOnFileSystem ? Mounts::stayOn : Mounts::cross, .keep = {}};
    // Hidden entries and names the filter refuses are dropped while listing, before any
    // copy is made of them.
    if (options.skipHidden || options.fileNameFilter) {
        // Captures options by reference, which holds while walkBeneath below runs. Folders and
        // entries of unknown type pass the name filter, because a folder must be entered to reach
        // matching names below it.
        walk.keep = [&options](QByteArrayView name, unsigned char type) {
            if (options.skipHidden && name.startsWith('.'))
                return false;
            return !options.fileNameFilter || type == DT_DIR || type == DT_UNKNOWN || options.fileNameFilter(name);
        };
    }
    EntryWalk entries(root, options, visit);
    walkBeneath(std::move(top), walk, entries);
}

std::optional<FileEntry> statEntry(const QString& path)
{
    FileEntry entry;
    entry.path = path;
    entry.name = lastPathComponent(path);
    // AT_FDCWD makes a relative path resolve against the current folder.
    fillAttributes(AT_FDCWD, encodePath(path).constData(), entry);
    if (!entry.hasAttributes)
        return std::nullopt;
    return entry;
}

bool isDirectoryFollowingLinks(const QString& path)
{
    struct stat st {};
    // stat follows links: a link to a folder counts, a dangling link does not.
    return ::stat(encodePath(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool existsFollowingLinks(const QString& path)
{
    struct stat st {};
    return ::stat(encodePath(path).constData(), &st) == 0;
}

// True only for a regular file, after following links, that access() lets the real user execute.
bool isExecutableFile(const QString& path)
{
    const QByteArray encoded = encodePath(path);
    struct stat st {};
    return ::stat(encoded.constData(), &st) == 0 && S_ISREG(st.st_mode)
        && ::access(encoded.constData(), X_OK) == 0;
}

bool isPackageExtension(const QString& name)
{
    static const std::array<QLatin1StringView, 16> extensions = {
        QLatin1StringView("app"), QLatin1StringView("bundle"), QLatin1StringView("framework"),
        QLatin1StringView("plugin"), QLatin1StringView("kext"), QLatin1StringView("xpc"),
        QLatin1StringView("appex"), QLatin1StringView("photoslibrary"), QLatin1StringView("prefPane"),
        QLatin1StringView("qlgenerator"), QLatin1StringView("mdimporter"), QLatin1StringView("saver"),
        QLatin1StringView("pkg"), QLatin1StringView("rtfd"), QLatin1StringView("xcodeproj"),
        QLatin1StringView("playground"),
    };
    // The extension is what follows the last dot. ".app", "app" and "Foo." give false; "Foo.APP"
    // gives true, since the comparison ignores case.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return false;
    const QStringView ext = QStringView(name).mid(dot + 1);
    for (const auto& candidate : extensions) {
        if (ext.compare(candidate, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString homeDirectory()
{
    // An empty HOME counts as unset; a set but relative one throws instead of falling back.
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty()) {
        if (!home.startsWith('/'))
            throw HomeDirectoryError(decodePath(home));
        return decodePath(home);
    }
    // Then the real user's entry in the account database; "/" when that gives nothing either.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        return decodePath(pw->pw_dir);
    return QStringLiteral("/");
}

QString HomeDirectoryError::localizedDescription() const
{
    return QStringLiteral("HOME is set to \"%1\", which is not an absolute path. Set HOME to the full path of "
                          "your home folder.")
        .arg(m_home);
}

}  // namespace tovlin
