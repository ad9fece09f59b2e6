/*
 * A blocking client for the helper's Unix stream socket. connect() opens the socket and reads one
 * frame that must decode as the hello, and call() then sends one numbered request frame and reads
 * one reply frame whose id must match. readFrame() reads a 4-byte header, then the payload it
 * announces. Each wait polls against a single deadline, and every method works on the one
 * descriptor m_fd, which is -1 while closed.
 */
#include "BlockingHelperClient.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tovlin::helper {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0: once the deadline has passed, poll returns at once, where a negative timeout would
// make it wait with no bound.
int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return int(std::max<qint64>(0, left));
}

}  // namespace

BlockingHelperClient::~BlockingHelperClient()
{
    close();
}

void BlockingHelperClient::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

BlockingHelperClient::Status BlockingHelperClient::connect(const QString& socketPath, int timeoutMs)
{
    // A second connect drops the previous socket first.
    close();
    const QByteArray native = QFile::encodeName(socketPath);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The sockaddr is zeroed, so a path shorter than sun_path keeps its terminating NUL; a path
    // that would fill the whole field is refused.
    if (size_t(native.size()) >= sizeof address.sun_path)
        return Status::CannotConnect;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return Status::CannotConnect;
    if (::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close();
        return Status::CannotConnect;
    }
    QByteArray payload;
    const Status status = readFrame(payload, timeoutMs);
    if (status != Status::Ok) {
        close();
        // A peer that closes or fails before any hello was not admitted, so Broken is reported as
        // Refused; TimedOut passes through unchanged.
        return status == Status::Broken ? Status::Refused : status;
    }
    const auto hello = decodeHello(payload);
    if (!hello) {
        close();
        return Status::Broken;
    }
    m_hello = *hello;
    return Status::Ok;
}

bool BlockingHelperClient::sendRaw(const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE failure instead of a SIGPIPE
        // that would end the process.
        const ssize_t n = ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        sent += n;
    }
    return true;
}

BlockingHelperClient::Status BlockingHelperClient::readFrame(QByteArray& payload, int timeoutMs)
{
    // One deadline covers the header and the payload, so the whole frame must arrive within
    // timeoutMs, not each read.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    auto readExactly = [&](char* buffer, qsizetype size) -> Status {
        qsizetype got = 0;
        while (got < size) {
            pollfd pfd{m_fd, POLLIN, 0};
            const int ready = ::poll(&pfd, 1, remainingMs(deadline));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready == 0)
                return Status::TimedOut;
            const ssize_t n = ::recv(m_fd, buffer + got, size_t(size - got), 0);
            if (n < 0 && errno == EINTR)
                continue;
            // A recv of 0 means the peer closed mid-frame.
            if (n <= 0)
                return Status::Broken;
            got += n;
        }
        return Status::Ok;
    };
    char header[4];
    if (const Status status = readExactly(header, 4); status != Status::Ok)
        return status;
    const auto length = frameLength(header);
    if (!length)
        return Status::Broken;
    payload = QByteArray(qsizetype(*length), Qt::Uninitialized);
    return readExactly(payload.data(), payload.size());
}

BlockingHelperClient::Status BlockingHelperClient::call(const Request& request, Reply& reply, int timeoutMs)
{
    if (m_fd < 0)
        return Status::Broken;
    // Ids are taken from a copy and count up from 1, one per call, even when the call fails.
    Request numbered = request;
    numbered.id = m_nextId++;
    if (!sendRaw(frame(encodeRequest(numbered))))
        return Status::Broken;
    QByteArray payload;
    if (const Status status = readFrame(payload, timeoutMs); status != Status::Ok)
        return status;
    const auto decoded = decodeReply(payload);
    // A reply carrying another request's id counts as Broken, but the connection stays open.
    if (!decoded || decoded->id != numbered.id)
        return Status::Broken;
    reply = *decoded;
    return Status::Ok;
}

bool BlockingHelperClient::waitForClose(int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[4096];
    for (;;) {
        pollfd pfd{m_fd, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, remainingMs(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            return false;
        // Anything the helper still sends is read and dropped; only end of stream or a recv error
        // ends the wait with true.
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return true;
    }
}

QString statusName(BlockingHelperClient::Status status)
{
    switch (status) {
    case BlockingHelperClient::Status::Ok:
        return QStringLiteral("ok");
    case BlockingHelperClient::Status::CannotConnect:
        return QStringLiteral("cannot connect");
    case BlockingHelperClient::Status::Refused:
        return QStringLiteral("refused");
    case BlockingHelperClient::Status::Broken:
        return QStringLiteral("broken");
    case BlockingHelperClient::Status::TimedOut:
        return QStringLiteral("timed out");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

}  // namespace tovlin::helper
