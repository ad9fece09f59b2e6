#include "FileSystem.h"

#include "PathBytes.h"
#include "PosixPath.h"
#include "SafeFiles.h"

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

FileType typeFromMode(mode_t mode)
{
    if (S_ISREG(mode)) return FileType::Regular;
    if (S_ISDIR(mode)) return FileType::Directory;
    if (S_ISLNK(mode)) return FileType::SymbolicLink;
    return FileType::Other;
}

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

void fillAttributes(int dirFd, const char* name, FileEntry& entry)
{
    struct statx sx {};
    if (statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
              STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_BTIME, &sx) != 0)
        return;
    entry.hasAttributes = true;
    entry.type = typeFromMode(sx.stx_mode);
    entry.size = static_cast<qint64>(sx.stx_size);
    if (sx.stx_mask & STATX_BTIME) {
        entry.creationDate = QDateTime::fromMSecsSinceEpoch(
            qint64(sx.stx_btime.tv_sec) * 1000 + sx.stx_btime.tv_nsec / 1000000, Qt::UTC);
    }
}

FileEntry makeEntry(int dirFd, const QString& dirPath, const dirent* d, bool withAttributes)
{
    FileEntry entry;
    entry.name = decodePath(d->d_name);
    entry.path = joinPath(dirPath, entry.name);
    entry.type = typeFromDirent(d->d_type);
    if (withAttributes)
        fillAttributes(dirFd, d->d_name, entry);
    return entry;
}

// A folder opened for listing; owns its DIR stream (and through it the descriptor).
class OpenDirectory {
public:
    explicit OpenDirectory(int fd) : m_dir(fd >= 0 ? fdopendir(fd) : nullptr)
    {
        if (fd >= 0 && !m_dir)
            ::close(fd);
    }
    ~OpenDirectory()
    {
        if (m_dir)
            closedir(m_dir);
    }
    OpenDirectory(OpenDirectory&& other) noexcept : m_dir(other.m_dir) { other.m_dir = nullptr; }
    OpenDirectory(const OpenDirectory&) = delete;
    OpenDirectory& operator=(const OpenDirectory&) = delete;

    bool isOpen() const { return m_dir != nullptr; }
    int fd() const { return dirfd(m_dir); }
    const dirent* next() { return readdir(m_dir); }

private:
    DIR* m_dir;
};

int openDirectoryNoFollow(int parentFd, const char* name)
{
    return openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

}  // namespace

ListResult listDirectory(const QString& dir, const ListOptions& options)
{
    ListResult result;
    const QByteArray encoded = encodePath(dir);
    OpenDirectory handle(openDirectoryNoFollow(AT_FDCWD, encoded.constData()));
    if (!handle.isOpen()) {
        result.error = FileError::fromErrno(errno, FileError::Access::Read, dir);
        return result;
    }
    errno = 0;
    while (const dirent* d = handle.next()) {
        if (isDotOrDotDot(d->d_name))
            continue;
        if (options.skipHidden && d->d_name[0] == '.')
            continue;
        result.entries.push_back(makeEntry(handle.fd(), dir, d, options.withAttributes));
        errno = 0;
    }
    if (errno != 0)
        result.error = FileError::fromErrno(errno, FileError::Access::Read, dir);
    return result;
}

void walkTree(const QString& root, const WalkOptions& options,
              const std::function<WalkControl(const FileEntry&)>& visit)
{
    // Each level holds its folder's names, read in full, so that its descriptor can be
    // closed while the walk is deeper down and reopened through ".." on the way back up
    // (checked to be the same folder). Only the deepest levels keep a descriptor open, so
    // any depth is walked.
    constexpr std::size_t maxHeldDescriptors = 32;
    struct Level {
        UniqueFd fd;
        FileIdentity identity;
        QString path;
        std::vector<NameEntry> entries;
        std::size_t next = 0;
    };
    std::vector<Level> stack;
    // Hidden entries and names the filter refuses are dropped while listing, before any
    // copy is made of them.
    NameFilter keep;
    if (options.skipHidden || options.fileNameFilter) {
        keep = [&options](QByteArrayView name, unsigned char type) {
            if (options.skipHidden && name.startsWith('.'))
                return false;
            return !options.fileNameFilter || type == DT_DIR || type == DT_UNKNOWN || options.fileNameFilter(name);
        };
    }
    auto push = [&](UniqueFd fd, QString path) {
        std::optional<std::vector<NameEntry>> entries = listNames(fd.get(), keep);
        if (!entries)
            return;  // unreadable: passed over
        if (stack.size() >= maxHeldDescriptors) {
            // Closed for now; remembered so that the way back up can be checked.
            Level& far = stack[stack.size() - maxHeldDescriptors];
            far.identity = identityOf(far.fd.get()).value_or(FileIdentity{});
            far.fd.reset();
        }
        stack.push_back({std::move(fd), FileIdentity{}, std::move(path), std::move(*entries), 0});
    };
    {
        UniqueFd top(openDirectoryNoFollow(AT_FDCWD, encodePath(root).constData()));
        if (!top)
            return;
        push(std::move(top), root);
    }

    while (!stack.empty()) {
        Level& level = stack.back();
        if (level.next == level.entries.size()) {
            Level done = std::move(stack.back());
            stack.pop_back();
            if (!stack.empty() && !stack.back().fd) {
                UniqueFd up(::openat(done.fd.get(), "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
                if (!up || identityOf(up.get()) != stack.back().identity)
                    return;  // the tree was moved while walking it: stop rather than wander
                stack.back().fd = std::move(up);
            }
            continue;
        }
        const NameEntry& raw = level.entries[level.next++];

        FileEntry entry;
        entry.name = decodePath(raw.name);
        entry.path = joinPath(level.path, entry.name);
        entry.type = typeFromDirent(raw.type);
        if (options.withAttributes || entry.type == FileType::Unknown)
            fillAttributes(level.fd.get(), raw.name.constData(), entry);

        const WalkControl control = visit(entry);
        if (control == WalkControl::Stop)
            return;
        if (control == WalkControl::SkipDescendants || !entry.isDirectory())
            continue;
        if (options.skipPackageDescendants && isPackageExtension(entry.name))
            continue;
        // A mount point (EXDEV) is not entered when the walk stays on the root's file system.
        UniqueFd child = openBeneath(level.fd.get(), raw.name, O_RDONLY | O_DIRECTORY,
                                     options.stayOnFileSystem ? Mounts::stayOn : Mounts::cross);
        if (child)
            push(std::move(child), entry.path);  // invalidates `level`
    }
}

std::optional<FileEntry> statEntry(const QString& path)
{
    FileEntry entry;
    entry.path = path;
    entry.name = lastPathComponent(path);
    fillAttributes(AT_FDCWD, encodePath(path).constData(), entry);
    if (!entry.hasAttributes)
        return std::nullopt;
    return entry;
}

bool isDirectoryFollowingLinks(const QString& path)
{
    struct stat st {};
    return ::stat(encodePath(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool existsFollowingLinks(const QString& path)
{
    struct stat st {};
    return ::stat(encodePath(path).constData(), &st) == 0;
}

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
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty()) {
        if (!home.startsWith('/'))
            throw HomeDirectoryError(decodePath(home));
        return decodePath(home);
    }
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
