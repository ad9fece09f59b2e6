#include "UnixSocketStream.h"

#include "PathBytes.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tovlin {

namespace {

// How much one wake-up reads before giving the event loop back.
constexpr qsizetype readChunk = 64 * 1024;

}  // namespace

UnixSocketStream::UnixSocketStream(QObject* parent) : QObject(parent) {}

UnixSocketStream::~UnixSocketStream()
{
    abort();
}

void UnixSocketStream::connectTo(const QString& path)
{
    abort();
    m_closed = false;
    const QByteArray native = encodePath(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    int fd = -1;
    if (size_t(native.size()) < sizeof address.sun_path) {
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    }
    // A local connect completes at once or not at all (EAGAIN: the listener's queue is
    // full, which is as good as no listener for a caller that retries on its next call).
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        m_closed = true;
        QTimer::singleShot(0, this, [this] { Q_EMIT closed(); });
        return;
    }
    m_fd = fd;
    m_readNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &UnixSocketStream::onReadable);
    m_writeNotifier = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &UnixSocketStream::flush);
}

void UnixSocketStream::write(const QByteArray& bytes)
{
    if (m_fd < 0)
        return;
    m_unsent += bytes;
    flush();
}

QByteArray UnixSocketStream::readAll()
{
    return std::exchange(m_received, QByteArray());
}

void UnixSocketStream::abort()
{
    // Later, not now: this may run inside a notifier's own signal.
    for (QSocketNotifier* notifier : {m_readNotifier, m_writeNotifier}) {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    m_readNotifier = nullptr;
    m_writeNotifier = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_unsent.clear();
    m_received.clear();
}

void UnixSocketStream::onReadable()
{
    const qsizetype before = m_received.size();
    m_received.resize(before + readChunk);
    ssize_t n;
    do {
        n = ::recv(m_fd, m_received.data() + before, size_t(readChunk), 0);
    } while (n < 0 && errno == EINTR);
    m_received.resize(before + std::max<qsizetype>(n, 0));
    if (n > 0) {
        Q_EMIT readyRead();
        return;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return;
    fail();  // the peer closed (0) or the connection broke
}

void UnixSocketStream::flush()
{
    while (m_fd >= 0 && !m_unsent.isEmpty()) {
        const ssize_t n = ::send(m_fd, m_unsent.constData(), size_t(m_unsent.size()), MSG_NOSIGNAL);
        if (n > 0) {
            m_unsent.remove(0, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        fail();
        return;
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_unsent.isEmpty());
}

void UnixSocketStream::fail()
{
    if (m_closed)
        return;
    m_closed = true;
    // The notifiers are off before the descriptor closes, so it wakes nobody; the
    // signal's receiver may delete this object.
    const QByteArray unread = m_received;
    abort();
    m_received = unread;
    Q_EMIT closed();
}

}  // namespace tovlin
