#include "ParallelWalk.h"

#include "FileSystem.h"
#include "PathBytes.h"
#include "SystemCalls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace tovlin {

void FolderListing::clear(std::size_t number)
{
    folder = number;
    entries.clear();
    m_names.clear();
}

void FolderListing::add(QByteArrayView name, qint64 size, std::size_t number)
{
    entries.push_back({size, number, std::uint32_t(m_names.size()), std::uint32_t(name.size())});
    m_names.append(name.data(), std::size_t(name.size()));
}

namespace {

// Relative paths longer than this are not built: the folder reached becomes the base of
// its subfolders instead, so that a deep tree never meets the limit of a path's length.
constexpr qsizetype maxRelativePath = 2048;

// The walk starts on two threads, which keep two cores busy when the tree is in the page
// cache. When reading a folder puts its thread to sleep (the metadata is on the disk),
// another thread joins, up to this many, so that many reads are in flight at once.
constexpr int baseThreads = 2;
constexpr int maxThreads = 16;
// One folder in this many is watched for sleeps; the watch costs two system calls.
constexpr unsigned sampleEvery = 8;

long voluntarySwitches()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// A folder still to be read: a path beneath a held base folder, and its number.
struct PendingFolder {
    std::shared_ptr<const UniqueFd> base;
    QByteArray relative;  // "." for the base itself
    std::size_t number = 0;
};

class ParallelWalk {
public:
    ParallelWalk(UniqueFd top, const ParallelWalkOptions& options, FolderSink& sink, std::stop_token stop)
        : m_top(std::make_shared<const UniqueFd>(std::move(top))), m_options(options), m_sink(sink),
          m_stop(std::move(stop))
    {
    }

    bool run()
    {
        {
            FolderListing listing;
            std::vector<PendingFolder> found;
            if (readFolder({m_top, QByteArrayLiteral("."), 0}, listing, found))
                m_sink.folderRead(listing);
            queue(found);
        }
        if (m_queue.empty())
            return !m_stop.stop_requested();
        // Worth more threads only when there is more than a folder or two to read.
        if (m_queue.size() >= 2) {
            std::lock_guard lock(m_mutex);
            for (int i = 1; i < baseThreads; ++i)
                addThread();
        }
        work();
        // Others may still be finishing a folder after a stop; none may start from now on.
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(m_mutex);
            m_closed = true;
            threads.swap(m_threads);
        }
        for (std::thread& thread : threads)
            thread.join();
        return !m_stop.stop_requested();
    }

private:
    // Subfolders go on a stack: the walk stays deep in the part of the tree it is in.
    void queue(std::vector<PendingFolder>& found)
    {
        std::lock_guard lock(m_mutex);
        for (PendingFolder& folder : found)
            m_queue.push_back(std::move(folder));
    }

    // With m_mutex held.
    void addThread()
    {
        if (m_closed)
            return;
        try {
            m_threads.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // No thread to be had: the walk goes on with those it has.
        }
    }

    void work()
    {
        FolderListing listing;
        std::vector<PendingFolder> found;
        unsigned read = 0;
        for (;;) {
            PendingFolder dir;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return !m_queue.empty() || m_active == 0 || m_stop.stop_requested(); });
                if (m_stop.stop_requested() || m_queue.empty())
                    break;
                dir = std::move(m_queue.back());
                m_queue.pop_back();
                ++m_active;
            }
            found.clear();
            const bool sampled = ++read % sampleEvery == 0;
            const long switchesBefore = sampled ? voluntarySwitches() : 0;
            const bool listed = readFolder(dir, listing, found);
            // A voluntary switch while reading means the thread slept on the disk (the
            // sink, which may wait for a lock, is called after the count).
            const bool waited = sampled && voluntarySwitches() != switchesBefore;
            if (listed)
                m_sink.folderRead(listing);
            queue(found);
            {
                std::lock_guard lock(m_mutex);
                --m_active;
                if (waited && int(m_threads.size()) + 1 < maxThreads && m_queue.size() > m_threads.size())
                    addThread();
            }
            m_wake.notify_all();
        }
        m_wake.notify_all();
    }

    // Lists one folder into listing: its files are stat'ed, its subfolders numbered and
    // added to subfolders. False when there is nothing to hand to the sink.
    bool readFolder(const PendingFolder& dir, FolderListing& listing, std::vector<PendingFolder>& subfolders)
    {
        UniqueFd opened = openBeneath(dir.base->get(), dir.relative, O_RDONLY | O_DIRECTORY, m_options.mounts);
        if (!opened)
            return false;  // unreadable, gone, or a mount point not to be crossed: empty
        const int fd = opened.get();
        // Subfolders of a folder deep enough are reached from it, not from the base.
        std::shared_ptr<const UniqueFd> base = dir.base;
        QByteArray prefix = dir.relative == "." ? QByteArray() : dir.relative + '/';
        std::shared_ptr<const UniqueFd> ownBase;
        listing.clear(dir.number);
        DirectoryReader reader(fd);
        while (const std::optional<DirectoryReader::Entry> entry = reader.next()) {
            if (m_stop.stop_requested())
                return false;
            const QByteArrayView name = entry->name;
            if (!m_options.includeHidden && name.startsWith('.'))
                continue;
            unsigned char type = entry->type;
            if (type == DT_REG || type == DT_UNKNOWN || (type == DT_LNK && m_options.includeLinks)) {
                const bool typeKnown = type != DT_UNKNOWN;
                if (typeKnown && !acceptsFileName(name))
                    continue;
                struct statx sx;  // filled by the kernel: not cleared first, a cost per file
                if (sys::calls().statx(fd, name.data(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE | STATX_SIZE,
                                       &sx) != 0)
                    continue;  // gone meanwhile
                if (S_ISREG(sx.stx_mode) || (S_ISLNK(sx.stx_mode) && m_options.includeLinks)) {
                    if (qint64(sx.stx_size) >= m_options.minimumFileSize && (typeKnown || acceptsFileName(name)))
                        listing.addFile(name, qint64(sx.stx_size));
                    continue;
                }
                type = IFTODT(sx.stx_mode);
            }
            if (type != DT_DIR)
                continue;
            if (!m_options.enterPackages && isPackageExtension(decodePath(name.data(), name.size())))
                continue;
            if (!ownBase && prefix.size() > maxRelativePath) {
                ownBase = std::make_shared<const UniqueFd>(std::move(opened));
                base = ownBase;
                prefix.clear();
            }
            const std::size_t number = m_nextNumber.fetch_add(1, std::memory_order_relaxed);
            listing.addFolder(name, number);
            QByteArray relative = prefix;
            relative.append(name);
            subfolders.push_back({base, std::move(relative), number});
        }
        return true;
    }

    bool acceptsFileName(QByteArrayView name) const { return !m_options.fileNameFilter || m_options.fileNameFilter(name); }

    const std::shared_ptr<const UniqueFd> m_top;
    const ParallelWalkOptions& m_options;
    FolderSink& m_sink;
    const std::stop_token m_stop;
    std::atomic<std::size_t> m_nextNumber{1};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<PendingFolder> m_queue;
    std::vector<std::thread> m_threads;  // besides the calling thread
    bool m_closed = false;               // run() is joining: no thread may be added
    int m_active = 0;
};

// Keeps every folder's listing, to read the files back in walk order at the end.
class WalkOrder final : public FolderSink {
public:
    void folderRead(const FolderListing& listing) override
    {
        std::lock_guard lock(m_mutex);
        if (listing.folder >= m_folders.size())
            m_folders.resize(listing.folder + 1);
        m_folders[listing.folder] = listing;
    }

    // Each folder's files in listing order, a subfolder's where the subfolder is listed.
    std::vector<FoundFile> files() const
    {
        struct Frame {
            std::size_t folder;
            std::size_t next;
            qsizetype pathSize;  // of the folder's own path, "/" included
        };
        std::vector<FoundFile> files;
        std::vector<Frame> stack{{0, 0, 0}};
        QByteArray path;
        while (!stack.empty()) {
            Frame& frame = stack.back();
            if (frame.folder >= m_folders.size() || frame.next == m_folders[frame.folder].entries.size()) {
                stack.pop_back();  // done, or never read (unreadable or empty)
                continue;
            }
            const FolderListing& folder = m_folders[frame.folder];
            const FolderListing::Entry& entry = folder.entries[frame.next++];
            path.truncate(frame.pathSize);
            path.append(folder.nameOf(entry));
            if (entry.isFolder()) {
                path.append('/');
                stack.push_back({entry.folder, 0, path.size()});
            } else {
                files.push_back({path, entry.size});
            }
        }
        return files;
    }

private:
    std::mutex m_mutex;
    std::deque<FolderListing> m_folders;  // by number; a deque, so that growing moves none
};

}  // namespace

bool walkInParallel(UniqueFd top, const ParallelWalkOptions& options, FolderSink& sink, std::stop_token stop)
{
    return ParallelWalk(std::move(top), options, sink, std::move(stop)).run();
}

std::optional<std::vector<FoundFile>> filesInWalkOrder(UniqueFd top, const ParallelWalkOptions& options,
                                                              std::stop_token stop)
{
    WalkOrder order;
    if (!walkInParallel(std::move(top), options, order, std::move(stop)))
        return std::nullopt;
    return order.files();
}

}  // namespace tovlin
