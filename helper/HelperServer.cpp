/*
 * Runs the helper's socket server. One thread polls the listening socket, an eventfd and every
 * connection, while two worker pools run caller checks and requests. Workers report back only by
 * posting a Completion and writing to the eventfd; run() then applies it on the I/O thread by
 * sending the hello or the reply. A connection goes from Authorizing to Writing the hello, then
 * cycles through Reading, Busy and Writing. Frame and idle deadlines set the poll timeout.
 */
#include "HelperServer.h"

#include "HelperInfo.h"
#include "HelperWire.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <map>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace tovlin::helper {

namespace {

using Clock = std::chrono::steady_clock;

// A fixed set of worker threads taking jobs from one queue.
class WorkerPool {
public:
    // A count below 1 still starts one thread. Every thread enters work() at once and lives until
    // the destructor joins it.
    explicit WorkerPool(int count)
    {
        for (int i = 0; i < std::max(1, count); ++i)
            m_threads.emplace_back([this] { work(); });
    }
    // Queued jobs are run, not dropped. work() returns only once stopping is set and the queue is
    // empty, so join() waits for the backlog to drain.
    ~WorkerPool()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }
    void submit(std::function<void()> job)
    {
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

private:
    void work()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                // Wakes for a job or for shutdown. A queued job is taken even while stopping, so
                // an empty queue is the only way out.
                m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                if (m_jobs.empty())
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    bool m_stopping = false;
};

// Only Reading and Writing connections are polled for data. In the other two states a worker holds
// the connection's id, and the I/O thread waits for its Completion.
enum class State {
    Authorizing,  // the caller check runs on a worker; nothing is read
    Reading,      // waiting for (the rest of) a request frame
    Busy,         // a worker handles the request; nothing is read
    Writing,      // a reply (or the hello) is being sent
};

struct Connection {
    UniqueFd fd;
    State state = State::Authorizing;
    PeerIdentity peer;
    Caller caller;
    char header[4] = {};
    int headerFill = 0;
    QByteArray body;
    qsizetype bodyFill = 0;
    // Set at the first byte of a frame and reset once the frame is complete, so frameTimeoutMs
    // bounds how long a single frame may take.
    std::optional<Clock::time_point> frameStarted;
    QByteArray out;
    qsizetype outSent = 0;
    Clock::time_point lastActivity = Clock::now();

    // Waiting for a request with nothing of one received: may be closed to make room.
    bool idle() const { return fd.valid() && state == State::Reading && !frameStarted; }
};

// What a worker hands back to the I/O thread.
struct Completion {
    quint64 connection = 0;
    bool admitted = false;   // for a caller check
    bool isReply = false;
    QByteArray replyFrame;
};

}  // namespace

struct HelperServer::Impl {
    Impl(int listenFd, ServerOptions options)
        : listenFd(listenFd), options(std::move(options)), pool(this->options.workerThreads),
          admissionPool(this->options.admissionThreads)
    {
        wakeFd = UniqueFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    }

    int listenFd;
    ServerOptions options;
    UniqueFd wakeFd;
    std::atomic<bool> stopping{false};
    // Ids come from nextId and are never reused. std::map nodes keep their address while other
    // entries are inserted or erased, and the admission job relies on this.
    std::map<quint64, Connection> connections;
    quint64 nextId = 1;
    std::mutex completionMutex;
    std::vector<Completion> completions;
    Clock::time_point lastActivity = Clock::now();
    // Declared last so that they are destroyed first: workers finish before the rest goes.
    WorkerPool pool;
    WorkerPool admissionPool;

    // The result is queued before the eventfd write, so a wake-up always finds it.
    void post(Completion completion)
    {
        {
            std::lock_guard lock(completionMutex);
            completions.push_back(std::move(completion));
        }
        const quint64 one = 1;
        [[maybe_unused]] const ssize_t n = ::write(wakeFd.get(), &one, sizeof one);
    }

    // Takes every pending connection in one go. The loop ends at the first accept4 failure: EAGAIN
    // once the backlog is empty, or any other error.
    void accept()
    {
        for (;;) {
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0)
                return;
            UniqueFd socket(fd);
            auto peer = capturePeer(socket.get());
            if (!peer || !makeRoomFor(peer->pid, peer->uid))
                continue;  // closed at once
            // From now on the kernel tags every message with its sender, so data from
            // any process other than the admitted one can be told apart.
            const int on = 1;
            if (::setsockopt(socket.get(), SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0)
                continue;
            // Inserted while the check has yet to run, so the newcomer counts against the limits
            // while it is being authorized.
            const quint64 id = nextId++;
            Connection& connection = connections[id];
            connection.fd = std::move(socket);
            connection.caller = Caller{peer->uid, peer->gid, peer->pid};
            connection.peer = std::move(*peer);
            connection.state = State::Authorizing;
            const PeerIdentity* identity = &connection.peer;
            admissionPool.submit([this, id, identity] {
                // The identity lives in the connection, which is not erased while its
                // check runs (a hang-up during Authorizing only marks it).
                const bool admitted = authorizePeer(*identity, options.authorization) == Refusal::None;
                post(Completion{id, admitted, false, {}});
            });
        }
    }

    // Erasing destroys the Connection and its UniqueFd. Any reference the caller still holds then
    // dangles, hence the bool returns of flush and readFrom.
    void close(quint64 id) { connections.erase(id); }

    template <typename Predicate>
    int countConnections(Predicate matches) const
    {
        int count = 0;
        for (const auto& [id, connection] : connections)
            count += matches(connection) ? 1 : 0;
        return count;
    }

    // Closes the longest-idle connection among those that match; false when none is idle.
    template <typename Predicate>
    bool closeLongestIdle(Predicate matches)
    {
        auto chosen = connections.end();
        // Among idle matches, the smallest lastActivity wins. Connections that are mid-frame,
        // busy, writing or still authorizing are never chosen.
        for (auto it = connections.begin(); it != connections.end(); ++it) {
            if (it->second.idle() && matches(it->second)
                && (chosen == connections.end() || it->second.lastActivity < chosen->second.lastActivity))
                chosen = it;
        }
        if (chosen == connections.end())
            return false;
        connections.erase(chosen);
        return true;
    }

    // Makes room for one more connection of this process and user, within each limit, by
    // closing idle connections of whoever is at the limit. False when there is no room.
    bool makeRoomFor(pid_t pid, uid_t uid)
    {
        // Checks the process limit, then the user limit, then the total, each against counts
        // without the newcomer. Example: with maxConnectionsPerProcess 4 and 4 held, the
        // longest-idle one goes and leaves room; if all 4 are mid-request, the newcomer is
        // refused.
        const auto ofProcess = [pid](const Connection& c) { return c.caller.pid == pid; };
        const auto ofUser = [uid](const Connection& c) { return c.caller.uid == uid; };
        if (countConnections(ofProcess) >= options.maxConnectionsPerProcess && !closeLongestIdle(ofProcess))
            return false;
        if (countConnections(ofUser) >= options.maxConnectionsPerUser && !closeLongestIdle(ofUser))
            return false;
        if (int(connections.size()) < options.maxConnections)
            return true;
        // Full: the user holding the most connections gives one up.
        std::map<uid_t, int> perUser;
        for (const auto& [id, connection] : connections)
            ++perUser[connection.caller.uid];
        return closeLongestIdle([&perUser](const Connection& candidate) {
            const int held = perUser[candidate.caller.uid];
            return std::all_of(perUser.begin(), perUser.end(), [held](const auto& entry) { return entry.second <= held; });
        });
    }

    void startWrite(quint64 id, Connection& connection, QByteArray frameBytes)
    {
        connection.out = std::move(frameBytes);
        connection.outSent = 0;
        connection.state = State::Writing;
        flush(id, connection);
    }

    // Returns false when the connection was closed.
    bool flush(quint64 id, Connection& connection)
    {
        // Loops over partial sends. MSG_NOSIGNAL turns a vanished peer into an EPIPE error rather
        // than a SIGPIPE, and that error closes the connection.
        while (connection.outSent < connection.out.size()) {
            const ssize_t n = ::send(connection.fd.get(), connection.out.constData() + connection.outSent,
                                     size_t(connection.out.size() - connection.outSent), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                // Socket buffer full: the state stays Writing, so run() polls for POLLOUT and
                // calls flush again.
                if (errno == EAGAIN || errno == EWOULDBLOCK)
                    return true;
                close(id);
                return false;
            }
            connection.outSent += n;
        }
        connection.out.clear();
        connection.outSent = 0;
        connection.state = State::Reading;
        connection.lastActivity = Clock::now();
        return true;
    }

    // Applies a worker's result on the I/O thread. A refused check, a hang-up or data sent early
    // closes the connection; an admitted connection gets the hello; a reply is sent unless the
    // peer has gone.
    void handleCompletion(Completion completion)
    {
        const auto it = connections.find(completion.connection);
        if (it == connections.end())
            return;
        Connection& connection = it->second;
        if (!completion.isReply) {
            // An fd below 0 marks a hang-up that run() saw while the check ran.
            if (!completion.admitted || connection.fd.get() < 0) {
                close(completion.connection);
                return;
            }
            // Anything sent before the hello came from before the check: it may have been
            // written by a program the process ran before it turned into a signed one.
            char probe;
            const ssize_t pending = ::recv(connection.fd.get(), &probe, 1, MSG_PEEK | MSG_DONTWAIT);
            // Only EAGAIN passes. A pending value of 1 means bytes are waiting, 0 means the peer
            // already shut down, and any other error is a broken socket.
            if (pending >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                close(completion.connection);
                return;
            }
            const QByteArray hello = encodeHello(
                Hello{QString::fromLatin1(kServiceName), shortVersionString(helperInfoDictionary())});
            startWrite(completion.connection, connection, frame(hello));
            return;
        }
        if (connection.fd.get() < 0) {  // the peer went away while the worker ran
            close(completion.connection);
            return;
        }
        startWrite(completion.connection, connection, std::move(completion.replyFrame));
    }

    // Reads what is there of the current frame. Returns false when the connection was closed.
    bool readFrom(quint64 id, Connection& connection)
    {
        // Each recvmsg asks for at most the rest of the header or of the body, so no byte of a
        // following frame is consumed. Example: with headerFill 1 it asks for 3 bytes.
        for (;;) {
            char* target;
            size_t wanted;
            if (connection.headerFill < 4) {
                target = connection.header + connection.headerFill;
                wanted = size_t(4 - connection.headerFill);
            } else {
                target = connection.body.data() + connection.bodyFill;
                wanted = size_t(connection.body.size() - connection.bodyFill);
            }
            iovec iov{target, wanted};
            // Room for exactly one credentials message. Control data that does not fit sets
            // MSG_CTRUNC, which closes the connection.
            alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
            msghdr message {};
            message.msg_iov = &iov;
            message.msg_iovlen = 1;
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            const ssize_t n = ::recvmsg(connection.fd.get(), &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK)
                    return true;
                close(id);
                return false;
            }
            if (n == 0 || (message.msg_flags & MSG_CTRUNC)) {
                close(id);
                return false;
            }
            // Every byte must come from the admitted process itself.
            const cmsghdr* header = CMSG_FIRSTHDR(&message);
            // Only the first control message is examined. With SO_PASSCRED set in accept(), it
            // carries the sender's credentials.
            if (!header || header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_CREDENTIALS) {
                close(id);
                return false;
            }
            ucred sender {};
            std::memcpy(&sender, CMSG_DATA(header), sizeof sender);
            // Compared with the pid and uid captured at accept; the gid is not compared.
            if (sender.pid != connection.caller.pid || sender.uid != connection.caller.uid) {
                close(id);
                return false;
            }
            connection.lastActivity = Clock::now();
            if (!connection.frameStarted)
                connection.frameStarted = Clock::now();
            if (connection.headerFill < 4) {
                connection.headerFill += int(n);
                if (connection.headerFill == 4) {
                    const auto length = frameLength(connection.header);
                    if (!length) {  // over the limit: cut off before allocating anything
                        close(id);
                        return false;
                    }
                    // Left uninitialized because recvmsg overwrites every byte before the body is
                    // decoded.
                    connection.body = QByteArray(qsizetype(*length), Qt::Uninitialized);
                    connection.bodyFill = 0;
                }
                continue;
            }
            connection.bodyFill += n;
            if (connection.bodyFill < connection.body.size())
                continue;

            const auto request = decodeRequest(connection.body);
            // Frame state is reset before the decode result is checked, so the next frame starts
            // clean. An undecodable body closes the connection.
            connection.headerFill = 0;
            connection.body.clear();
            connection.bodyFill = 0;
            connection.frameStarted.reset();
            if (!request) {
                close(id);
                return false;
            }
            // Busy stops polling for input until the reply is sent, so at most one frame is
            // buffered per connection.
            connection.state = State::Busy;
            const Caller caller = connection.caller;
            // The job holds the connection only by id. The reply is framed on the worker, so the
            // I/O thread only has to send it.
            pool.submit([this, id, caller, request = std::move(*request)] {
                const HelperService service(options.service, caller);
                const Reply reply = service.handle(request);
                post(Completion{id, true, true, frame(encodeReply(reply))});
            });
            return true;
        }
    }

    // Each pass rebuilds the poll set and waits for the nearest deadline. It then applies
    // completions, services sockets and expires stalled or idle connections. Only then does it
    // accept newcomers, so slots freed by expiry are available to them.
    int run()
    {
        while (!stopping.load()) {
            std::vector<pollfd> fds;
            std::vector<quint64> ids;
            // Index 0 is the listener and index 1 the eventfd. Connection k sits at fds[k + 2],
            // with its id in ids[k].
            fds.push_back({listenFd, POLLIN, 0});
            fds.push_back({wakeFd.get(), POLLIN, 0});
            int timeoutMs = -1;
            const auto now = Clock::now();
            for (auto& [id, connection] : connections) {
                if (connection.fd.get() < 0)
                    continue;
                // Authorizing and Busy connections get events 0. poll still reports POLLERR and
                // POLLHUP for them, which is how a hang-up during a job is seen.
                short events = 0;
                if (connection.state == State::Reading)
                    events = POLLIN;
                else if (connection.state == State::Writing)
                    events = POLLOUT;
                fds.push_back({connection.fd.get(), events, 0});
                ids.push_back(id);
                std::optional<Clock::time_point> deadline;
                // Example: frameTimeoutMs 10000 and a frame started 4000 ms ago give 6000 ms. A
                // deadline already passed gives 0, so the expiry below runs at once.
                if (connection.frameStarted)
                    deadline = *connection.frameStarted + std::chrono::milliseconds(options.frameTimeoutMs);
                else if (connection.idle())
                    deadline = connection.lastActivity + std::chrono::milliseconds(options.idleTimeoutMs);
                if (deadline) {
                    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - now);
                    const int ms = int(std::max<qint64>(0, left.count()));
                    timeoutMs = timeoutMs < 0 ? ms : std::min(timeoutMs, ms);
                }
            }
            // While any connection exists, the idle clock keeps resetting. Example: with
            // exitWhenIdleMs 60000 and the last connection gone at time T, a later pass returns 0
            // at about T + 60 s.
            if (options.exitWhenIdleMs > 0) {
                if (!connections.empty())
                    lastActivity = now;
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    lastActivity + std::chrono::milliseconds(options.exitWhenIdleMs) - now);
                if (connections.empty() && left.count() <= 0)
                    return 0;
                const int ms = int(std::max<qint64>(0, left.count()));
                timeoutMs = timeoutMs < 0 ? ms : std::min(timeoutMs, ms);
            }

            const int ready = ::poll(fds.data(), nfds_t(fds.size()), timeoutMs);
            // Any poll failure other than EINTR ends run() with 1.
            if (ready < 0 && errno != EINTR)
                return 1;

            // Reading the eventfd resets its counter, and the next non-blocking read fails, which
            // ends the loop. The batch is swapped out so workers can keep posting while it is
            // handled.
            if (fds[1].revents & POLLIN) {
                quint64 count;
                while (::read(wakeFd.get(), &count, sizeof count) > 0) {
                }
                std::vector<Completion> done;
                {
                    std::lock_guard lock(completionMutex);
                    done.swap(completions);
                }
                for (Completion& completion : done)
                    handleCompletion(std::move(completion));
            }

            for (size_t i = 2; i < fds.size(); ++i) {
                const quint64 id = ids[i - 2];
                const auto it = connections.find(id);
                if (it == connections.end())
                    continue;
                Connection& connection = it->second;
                if (connection.fd.get() != fds[i].fd)
                    continue;
                const short revents = fds[i].revents;
                if (revents & (POLLERR | POLLHUP | POLLNVAL)) {
                    // A worker may still be using this connection's identity or
                    // producing its reply: close the socket now, forget it when the
                    // worker reports back.
                    if (connection.state == State::Authorizing || connection.state == State::Busy)
                        connection.fd = UniqueFd();
                    else
                        close(id);
                    continue;
                }
                // The state is checked again because a completion handled above may have changed
                // it since the poll set was built.
                if ((revents & POLLIN) && connection.state == State::Reading) {
                    if (!readFrom(id, connection))
                        continue;
                } else if ((revents & POLLOUT) && connection.state == State::Writing) {
                    if (!flush(id, connection))
                        continue;
                }
            }

            // Half a frame for too long: the peer is stalling; nothing at all for too long:
            // the peer has no use for the connection. Let both go.
            const auto later = Clock::now();
            for (auto it = connections.begin(); it != connections.end();) {
                const Connection& connection = it->second;
                // Erasing here never touches a connection a worker is using, because both
                // conditions require the Reading state.
                const bool stalling = connection.state == State::Reading && connection.frameStarted
                    && later - *connection.frameStarted >= std::chrono::milliseconds(options.frameTimeoutMs);
                const bool idleTooLong = connection.idle()
                    && later - connection.lastActivity >= std::chrono::milliseconds(options.idleTimeoutMs);
                if (stalling || idleTooLong)
                    it = connections.erase(it);
                else
                    ++it;
            }

            if (fds[0].revents & POLLIN)
                accept();
        }
        return 0;
    }
};

HelperServer::HelperServer(int listenFd, ServerOptions options)
    : m_impl(std::make_unique<Impl>(listenFd, std::move(options)))
{
}

HelperServer::~HelperServer() = default;

int HelperServer::run()
{
    return m_impl->run();
}

// Sets the flag and writes to the eventfd. The write wakes poll(), so run() sees the flag at the
// top of its next pass.
void HelperServer::stop()
{
    m_impl->stopping.store(true);
    const quint64 one = 1;
    [[maybe_unused]] const ssize_t n = ::write(m_impl->wakeFd.get(), &one, sizeof one);
}

int listenOnPath(const QString& path, mode_t mode)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (size_t(native.size()) >= sizeof address.sun_path)
        return -ENAMETOOLONG;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    struct stat st {};
    // Only an existing socket file is removed. Any other file at the path stays there and makes
    // bind fail.
    if (::lstat(native.constData(), &st) == 0 && S_ISSOCK(st.st_mode))
        ::unlink(native.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -errno;
    UniqueFd socket(fd);
    // Created with no access at all, then opened up: no moment in which anyone else can
    // connect before the mode is right.
    const mode_t old = ::umask(0777);
    const int bound = ::bind(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    const int bindError = errno;
    ::umask(old);
    if (bound != 0)
        return -bindError;
    if (::chmod(native.constData(), mode) != 0 || ::listen(socket.get(), 128) != 0)
        return -errno;
    return socket.release();
}

}  // namespace tovlin::helper
