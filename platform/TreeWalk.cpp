#include "TreeWalk.h"

#include "SystemCalls.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <utility>
#include <vector>

namespace tovlin {

namespace {

// Descriptors held along the current path. Folders further up are closed while the walk
// is below them and opened again through ".." when it climbs back.
constexpr std::size_t maxHeldDescriptors = 32;

// The type of an entry whose listing did not say (some file systems never do).
unsigned char typeOf(int folderFd, const char* name)
{
    struct statx sx {};
    if (sys::calls().statx(folderFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &sx) != 0)
        return DT_UNKNOWN;
    return IFTODT(sx.stx_mode);
}

class TreeWalk {
public:
    TreeWalk(const TreeWalkOptions& options, TreeVisitor& visitor) : m_options(options), m_visitor(visitor) {}

    int run(UniqueFd top)
    {
        if (const int error = descend(std::move(top), QByteArray()))
            return error;
        while (!m_levels.empty()) {
            Level& level = m_levels.back();
            if (level.next == level.entries.size()) {
                if (const int error = finishLevel())
                    return error;
                continue;
            }
            NameEntry& entry = level.entries[level.next++];
            if (entry.type == DT_UNKNOWN)
                entry.type = typeOf(level.fd.get(), entry.name.constData());
            const WalkEntry step{level.fd.get(), entry.name, entry.type, m_levels.size() - 1};
            const WalkControl control = m_visitor.visit(step);
            if (control == WalkControl::Stop)
                return 0;
            if (control == WalkControl::SkipDescendants || entry.type != DT_DIR)
                continue;
            UniqueFd child = openBeneath(level.fd.get(), entry.name, O_RDONLY | O_DIRECTORY, m_options.mounts);
            const int error = child ? descend(std::move(child), entry.name) : errno;
            // A folder entered is left once its contents are done; one that could not be
            // entered is left at once, with the reason (`level` is still the last level).
            if (error != 0)
                m_visitor.leave(step, error);
        }
        return 0;
    }

private:
    struct Level {
        UniqueFd fd;            // closed while the walk is far below
        FileIdentity identity;  // recorded when fd is closed, to check the way back
        QByteArray name;        // in the folder above
        std::vector<NameEntry> entries;
        std::size_t next = 0;
    };

    // Reads the names of the folder fd, named name in the current folder, and makes it
    // the current folder. Returns 0 or why it could not be read.
    int descend(UniqueFd fd, QByteArray name)
    {
        std::optional<std::vector<NameEntry>> entries = listNames(fd.get(), m_options.keep);
        if (!entries)
            return errno;
        if (m_levels.size() >= maxHeldDescriptors) {
            Level& far = m_levels[m_levels.size() - maxHeldDescriptors];
            far.identity = identityOf(far.fd.get()).value_or(FileIdentity{});
            far.fd.reset();
        }
        m_levels.push_back({std::move(fd), FileIdentity{}, std::move(name), std::move(*entries), 0});
        return 0;
    }

    // The current folder is done: climbs back to the folder above and leaves it there.
    int finishLevel()
    {
        Level done = std::move(m_levels.back());
        m_levels.pop_back();
        if (m_levels.empty())
            return 0;  // the top folder is the caller's
        Level& up = m_levels.back();
        if (!up.fd) {
            UniqueFd fd(sys::calls().openat(done.fd.get(), "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0));
            if (!fd)
                return errno;
            // Somewhere else when the tree was moved meanwhile: the walk stops rather than
            // go on in a folder it was never asked to walk.
            if (identityOf(fd.get()) != up.identity)
                return EAGAIN;
            up.fd = std::move(fd);
        }
        done.fd.reset();
        m_visitor.leave(WalkEntry{up.fd.get(), done.name, DT_DIR, m_levels.size() - 1}, 0);
        return 0;
    }

    const TreeWalkOptions& m_options;
    TreeVisitor& m_visitor;
    std::vector<Level> m_levels;  // the path from the top folder to the current one
};

}  // namespace

int walkBeneath(UniqueFd top, const TreeWalkOptions& options, TreeVisitor& visitor)
{
    return TreeWalk(options, visitor).run(std::move(top));
}

}  // namespace tovlin
