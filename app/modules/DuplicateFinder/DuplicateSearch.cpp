#include "DuplicateSearch.h"

#include "BoundedFile.h"
#include "Error.h"
#include "ParallelWalk.h"
#include "PathBytes.h"
#include "PosixPath.h"
#include "SafeFiles.h"

#include <QDir>

#include "Crypto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <numeric>
#include <string>
#include <thread>

namespace tovlin {

namespace duplicates {

int openFileToHash(const QByteArray& path)
{
    return tovlin::openRegularFile(path, {.followLinks = false}).fd.release();
}

ssize_t readFully(int fd, char* buffer, size_t length)
{
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::read(fd, buffer + done, length - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += size_t(n);
    }
    return ssize_t(done);
}

ssize_t preadFully(int fd, char* buffer, size_t length, off_t offset)
{
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, buffer + done, length - done, offset + off_t(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += size_t(n);
    }
    return ssize_t(done);
}

QString hexDigest(const unsigned char* digest)
{
    static const char digits[] = "0123456789abcdef";
    QString text(64, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < 32; ++i) {
        out[2 * i] = QLatin1Char(digits[digest[i] >> 4]);
        out[2 * i + 1] = QLatin1Char(digits[digest[i] & 0x0f]);
    }
    return text;
}

}  // namespace duplicates

namespace {

using namespace duplicates;

// A qualifying file, in discovery order (its position in the list is its rank).
struct Candidate {
    QString path;
    qint64 size;
};

using Fingerprint = std::array<unsigned char, 16>;

// Which file a path names, and how many names it has: hard links of one file share its
// identity, and removing one of several names frees nothing.
struct Inode {
    FileIdentity identity;
    nlink_t links = 0;
};
using Digest = std::array<unsigned char, 32>;

constexpr size_t kBlock = 4096;               // first and last block of the fingerprint
constexpr size_t kBufferBytes = 2 << 20;      // one per worker, shared by the files compared in step
constexpr size_t kMinSlot = 64 << 10;
constexpr size_t kMaxSlot = 256 << 10;       // small enough that a chunk is still in cache when hashed
constexpr size_t kFirstChunk = 128 << 10;     // most impostors differ early: start small, then double
constexpr size_t kMaxInStep = kBufferBytes / kMinSlot;

struct ContextDeleter {
    void operator()(EVP_MD_CTX* context) const { crypto::EVP_MD_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_MD_CTX, ContextDeleter>;

Context newSha256()
{
    Context context(crypto::EVP_MD_CTX_new());
    if (!context || crypto::EVP_DigestInit_ex(context.get(), crypto::EVP_sha256(), nullptr) != 1)
        throw std::bad_alloc();
    return context;
}

Context copyOf(const Context& source)
{
    Context context(crypto::EVP_MD_CTX_new());
    if (!context || crypto::EVP_MD_CTX_copy_ex(context.get(), source.get()) != 1)
        throw std::bad_alloc();
    return context;
}

Digest finish(const Context& context)
{
    Digest digest{};
    unsigned int length = 0;
    if (crypto::EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1 || length != digest.size())
        throw std::bad_alloc();
    return digest;
}

struct BufferDeleter {
    void operator()(char* p) const { std::free(p); }
};

// What one thread owns for the whole search.
struct Worker {
    std::unique_ptr<char, BufferDeleter> buffer;
    Context context;

    char* data()
    {
        if (!buffer) {
            buffer.reset(static_cast<char*>(std::aligned_alloc(4096, kBufferBytes)));
            if (!buffer)
                throw std::bad_alloc();
        }
        return buffer.get();
    }
};

// Calls work(item, worker) for every item in [0, count), spread over the workers' threads
// (the calling thread is the first worker). Items are taken in order.
template <typename Work>
void forEachInParallel(size_t count, std::vector<Worker>& workers, const std::stop_token& stop, Work work)
{
    std::atomic<size_t> next{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    auto body = [&](Worker& worker) {
        try {
            for (;;) {
                const size_t item = next.fetch_add(1, std::memory_order_relaxed);
                if (item >= count || stop.stop_requested())
                    break;
                work(item, worker);
            }
        } catch (...) {
            std::lock_guard lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
            next.store(count);
        }
    };
    const size_t threadCount = std::min(workers.size(), count);
    std::vector<std::thread> threads;
    for (size_t t = 1; t < threadCount; ++t)
        threads.emplace_back(body, std::ref(workers[t]));
    if (threadCount > 0)
        body(workers[0]);
    for (std::thread& thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
    if (stop.stop_requested())
        throw CancellationError();
}

// Every visible regular file of at least minimumSize bytes, in discovery order: the
// order walkTree meets them in (depth first, each folder in listing order, hidden names
// skipped, packages listed but not entered, links never followed, unreadable folders
// passed over), although the folders are read by the platform's parallel walk. A folder
// that lies inside one walked before it is not walked again, and the files of one walked
// before that lies inside the current folder are left out, so no file is seen twice
// (which would offer a file as a copy of itself).
std::vector<Candidate> discover(const QStringList& folders, qint64 minimumSize, const std::stop_token& stop)
{
    QStringList roots;
    for (const QString& folder : folders)
        roots << QDir::cleanPath(folder);
    const ParallelWalkOptions options{
        .includeHidden = false, .enterPackages = false, .mounts = Mounts::cross, .minimumFileSize = minimumSize};

    std::vector<Candidate> found;
    for (qsizetype i = 0; i < roots.size(); ++i) {
        const QString& root = roots[i];
        QStringList walkedInside;
        bool seen = false;
        for (qsizetype j = 0; j < i; ++j) {
            if (isSameOrInside(root, roots[j]))
                seen = true;
            else if (isSameOrInside(roots[j], root))
                walkedInside << roots[j];
        }
        if (seen)
            continue;
        const QByteArray rootPath = encodePath(root);
        UniqueFd top = openFolderNoFollow(root);
        if (!top)
            continue;
        const std::optional<std::vector<FoundFile>> files = filesInWalkOrder(std::move(top), options, stop);
        if (!files)
            throw CancellationError();
        const QByteArray prefix = rootPath.endsWith('/') ? rootPath : rootPath + '/';
        for (const FoundFile& file : *files) {
            const QString path = decodePath(prefix + file.relativePath);
            const bool walkedBefore = std::any_of(walkedInside.cbegin(), walkedInside.cend(), [&](const QString& inner) {
                return isSameOrInside(path, inner);
            });
            if (!walkedBefore)
                found.push_back({path, file.size});
        }
    }
    return found;
}

// SHA-256 (truncated) of the first and last block and of how much of each could be
// read, and which file the path names; false when the file cannot be opened or read.
// Equal files have equal prints.
bool fingerprint(const Candidate& file, Worker& worker, Fingerprint& print, Inode& identity)
{
    const int fd = openFileToHash(encodePath(file.path));
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return false;
    }
    identity = {{quint64(status.st_dev), quint64(status.st_ino)}, status.st_nlink};
    char* buffer = worker.data();
    const size_t length = size_t(std::min<qint64>(file.size, kBlock));
    const off_t tail = file.size > qint64(kBlock) ? off_t(file.size - qint64(kBlock)) : 0;
    const ssize_t head = preadFully(fd, buffer, length, 0);
    const ssize_t last = head < 0 ? -1 : preadFully(fd, buffer + kBlock, length, tail);
    ::close(fd);
    if (head < 0 || last < 0)
        return false;
    if (!worker.context)
        worker.context = newSha256();
    EVP_MD_CTX* context = worker.context.get();
    const qint64 lengths[2] = {head, last};
    if (crypto::EVP_DigestInit_ex(context, crypto::EVP_sha256(), nullptr) != 1
        || crypto::EVP_DigestUpdate(context, lengths, sizeof lengths) != 1
        || crypto::EVP_DigestUpdate(context, buffer, size_t(head)) != 1
        || crypto::EVP_DigestUpdate(context, buffer + kBlock, size_t(last)) != 1)
        return false;
    Digest digest{};
    unsigned int digestLength = 0;
    if (crypto::EVP_DigestFinal_ex(context, digest.data(), &digestLength) != 1)
        return false;
    std::copy_n(digest.begin(), print.size(), print.begin());
    return true;
}

// Files of one size whose fingerprints agree: they may be copies of each other.
struct Suspects {
    qint64 size;
    std::vector<uint32_t> members;  // ranks, ascending
};

// A set of files proven identical, with the SHA-256 of their content.
struct FoundSet {
    Digest digest;
    qint64 size;
    std::vector<uint32_t> members;  // ranks, ascending
};

struct OpenMember {
    uint32_t rank;
    int fd;
    size_t slot;  // where its chunks go in the worker's buffer
};

void closeAll(const std::vector<OpenMember>& members)
{
    for (const OpenMember& member : members)
        ::close(member.fd);
}

// The reference path for a very large set: every member hashed on its own, then grouped
// by digest. Used where reading all members in step would need too many open files.
void hashEach(const Suspects& suspects, const std::vector<Candidate>& files, Worker& worker,
              const std::stop_token& stop, std::vector<FoundSet>& out)
{
    std::vector<std::pair<Digest, uint32_t>> hashed;
    char* buffer = worker.data();
    for (uint32_t rank : suspects.members) {
        if (stop.stop_requested())
            return;
        const int fd = openFileToHash(encodePath(files[rank].path));
        if (fd < 0)
            continue;
        Context context = newSha256();
        bool ok = true;
        for (;;) {
            const ssize_t n = readFully(fd, buffer, kMaxSlot);
            if (n < 0) {
                ok = false;
                break;
            }
            crypto::EVP_DigestUpdate(context.get(), buffer, size_t(n));
            if (size_t(n) < kMaxSlot)
                break;
        }
        ::close(fd);
        if (ok)
            hashed.emplace_back(finish(context), rank);
    }
    std::stable_sort(hashed.begin(), hashed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t b = 0; b < hashed.size();) {
        size_t e = b + 1;
        while (e < hashed.size() && hashed[e].first == hashed[b].first)
            ++e;
        if (e - b >= 2) {
            FoundSet set{hashed[b].first, suspects.size, {}};
            for (size_t i = b; i < e; ++i)
                set.members.push_back(hashed[i].second);
            std::sort(set.members.begin(), set.members.end());
            out.push_back(std::move(set));
        }
        b = e;
    }
}

// Reads the suspects in step, one chunk of each at a time, and splits them into sets of
// equal content as they go. A set's members hold the same bytes so far, so the set
// carries one SHA-256 computation for all of them; where a set splits, each part
// continues from a copy of it. A member that becomes alone is closed and read no further.
void compareInStep(const Suspects& suspects, const std::vector<Candidate>& files, Worker& worker,
                   const std::stop_token& stop, std::vector<FoundSet>& out)
{
    if (suspects.members.size() > kMaxInStep) {
        hashEach(suspects, files, worker, stop, out);
        return;
    }
    const size_t slot = std::clamp(kBufferBytes / suspects.members.size() / 4096 * 4096, kMinSlot, kMaxSlot);
    char* buffer = worker.data();

    struct Set {
        std::vector<OpenMember> members;
        Context context;
    };
    std::vector<Set> active(1);
    for (uint32_t rank : suspects.members) {
        const int fd = openFileToHash(encodePath(files[rank].path));
        if (fd < 0)
            continue;
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        active[0].members.push_back({rank, fd, active[0].members.size() * slot});
    }
    if (active[0].members.size() < 2) {
        closeAll(active[0].members);
        return;
    }
    active[0].context = newSha256();

    struct Part {
        std::vector<OpenMember> members;
        const char* chunk;
        size_t length;
    };
    std::vector<ssize_t> got;
    std::vector<Part> parts;
    size_t chunk = std::min(kFirstChunk, slot);
    while (!active.empty()) {
        if (stop.stop_requested()) {
            for (const Set& set : active)
                closeAll(set.members);
            return;
        }
        std::vector<Set> next;
        for (Set& set : active) {
            got.resize(set.members.size());
            for (size_t m = 0; m < set.members.size(); ++m)
                got[m] = readFully(set.members[m].fd, buffer + set.members[m].slot, chunk);

            parts.clear();
            for (size_t m = 0; m < set.members.size(); ++m) {
                const OpenMember& member = set.members[m];
                if (got[m] < 0) {  // unreadable: left out, as a file that cannot be hashed is
                    ::close(member.fd);
                    continue;
                }
                const char* data = buffer + member.slot;
                const size_t length = size_t(got[m]);
                auto same = std::find_if(parts.begin(), parts.end(), [&](const Part& part) {
                    return part.length == length && std::memcmp(part.chunk, data, length) == 0;
                });
                if (same == parts.end())
                    parts.push_back({{member}, data, length});
                else
                    same->members.push_back(member);
            }

            // Every part continues the set's hash: the first takes it over, the others
            // start from copies of its state before this chunk.
            std::erase_if(parts, [](const Part& part) {
                if (part.members.size() >= 2)
                    return false;
                closeAll(part.members);
                return true;
            });
            std::vector<Context> contexts;
            for (size_t p = 1; p < parts.size(); ++p)
                contexts.push_back(copyOf(set.context));
            for (size_t p = 0; p < parts.size(); ++p) {
                Part& part = parts[p];
                Set continued{std::move(part.members), p == 0 ? std::move(set.context) : std::move(contexts[p - 1])};
                if (crypto::EVP_DigestUpdate(continued.context.get(), part.chunk, part.length) != 1)
                    throw std::bad_alloc();
                if (part.length < chunk) {  // end of file, for every member alike
                    FoundSet done{finish(continued.context), suspects.size, {}};
                    for (const OpenMember& member : continued.members) {
                        done.members.push_back(member.rank);
                        ::close(member.fd);
                    }
                    out.push_back(std::move(done));
                } else {
                    next.push_back(std::move(continued));
                }
            }
        }
        active = std::move(next);
        chunk = std::min(chunk * 2, slot);
    }
}

}  // namespace

std::vector<DuplicateGroup> findDuplicateGroups(const QStringList& folders, const DuplicateSearchOptions& options,
                                                std::stop_token stop)
{
    int workerCount = options.workers;
    if (workerCount <= 0)
        workerCount = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    const std::vector<Candidate> files = discover(folders, options.minimumFileSize, stop);

    // Only files whose size another file shares can have a copy.
    std::vector<uint32_t> bySize(files.size());
    std::iota(bySize.begin(), bySize.end(), 0u);
    std::stable_sort(bySize.begin(), bySize.end(),
                     [&](uint32_t a, uint32_t b) { return files[a].size < files[b].size; });
    std::vector<std::pair<size_t, size_t>> sizeRuns;
    for (size_t b = 0; b < bySize.size();) {
        size_t e = b + 1;
        while (e < bySize.size() && files[bySize[e]].size == files[bySize[b]].size)
            ++e;
        if (e - b >= 2)
            sizeRuns.emplace_back(b, e);
        b = e;
    }
    if (sizeRuns.empty())
        return {};

    std::vector<Worker> workers(static_cast<size_t>(workerCount));

    std::vector<Fingerprint> prints(files.size());
    std::vector<Inode> identities(files.size());
    std::vector<char> readable(files.size(), 0);
    forEachInParallel(sizeRuns.size(), workers, stop, [&](size_t run, Worker& worker) {
        for (size_t i = sizeRuns[run].first; i < sizeRuns[run].second; ++i)
            readable[bySize[i]] = fingerprint(files[bySize[i]], worker, prints[bySize[i]], identities[bySize[i]]);
    });

    std::vector<Suspects> suspects;
    for (const auto& [b, e] : sizeRuns) {
        std::vector<uint32_t> run;
        for (size_t i = b; i < e; ++i) {
            if (readable[bySize[i]])
                run.push_back(bySize[i]);
        }
        std::stable_sort(run.begin(), run.end(), [&](uint32_t x, uint32_t y) { return prints[x] < prints[y]; });
        for (size_t rb = 0; rb < run.size();) {
            size_t re = rb + 1;
            while (re < run.size() && prints[run[re]] == prints[run[rb]])
                ++re;
            // Paths of one file are that file once, under the name met first: a file is
            // never a copy of itself.
            std::vector<uint32_t> members(run.begin() + rb, run.begin() + re);
            std::sort(members.begin(), members.end());
            std::vector<uint32_t> distinct;
            for (uint32_t member : members) {
                if (std::none_of(distinct.cbegin(), distinct.cend(),
                                 [&](uint32_t kept) { return identities[kept].identity == identities[member].identity; }))
                    distinct.push_back(member);
            }
            if (distinct.size() >= 2)
                suspects.push_back({files[run[rb]].size, std::move(distinct)});
            rb = re;
        }
    }
    // Largest work first, so that the threads finish together.
    std::stable_sort(suspects.begin(), suspects.end(), [](const Suspects& a, const Suspects& b) {
        return a.size * qint64(a.members.size()) > b.size * qint64(b.members.size());
    });

    std::vector<std::vector<FoundSet>> found(suspects.size());
    forEachInParallel(suspects.size(), workers, stop, [&](size_t item, Worker& worker) {
        compareInStep(suspects[item], files, worker, stop, found[item]);
    });

    std::vector<FoundSet> sets;
    for (auto& list : found) {
        for (FoundSet& set : list)
            sets.push_back(std::move(set));
    }
    std::sort(sets.begin(), sets.end(),
              [](const FoundSet& a, const FoundSet& b) { return a.members.front() < b.members.front(); });

    std::vector<DuplicateGroup> groups;
    groups.reserve(sets.size());
    for (const FoundSet& set : sets) {
        DuplicateGroup group{hexDigest(set.digest.data()), set.size, {}, {}};
        for (uint32_t rank : set.members) {
            group.paths << files[rank].path;
            group.freedBytes << (identities[rank].links > 1 ? 0 : set.size);
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

}  // namespace tovlin
