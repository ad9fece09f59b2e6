/*
 * Talks to the privileged helper over a Unix socket, opening one connection on the first call and
 * reusing it. Each call gets an id and waits in m_pending with its finish callback. Requests made
 * before the helper's hello frame arrives wait in m_unsent and are written in order once it does.
 * onReadyRead splits incoming bytes into length-prefixed frames: the first must be a hello, and
 * each later one is a reply matched to its waiting call by id. A bad frame, an unknown id or a
 * closed socket drops the connection and ends every waiting call with one shared error, always
 * delivered through the event loop.
 */
#include "HelperConnection.h"

#include "HelperError.h"
#include "HelperProtocol.h"
#include "PathBytes.h"
#include "UnixSocketStream.h"

#include <QPointer>

namespace tovlin {

using namespace tovlin::helper;

namespace {

// The reason given to waiting calls when a connection the helper had already admitted closes or
// sends something unreadable.
std::exception_ptr interrupted()
{
    return std::make_exception_ptr(BridgedError(
        QStringLiteral("NSCocoaErrorDomain"), 4097,
        QStringLiteral("The connection to service named %1 was interrupted.").arg(QString::fromLatin1(kServiceName))));
}

// The reason given when the connection ends before a valid hello, so the caller is treated as not
// authorized.
std::exception_ptr refused()
{
    return std::make_exception_ptr(HelperError::callerNotAuthorized());
}

}  // namespace

HelperConnection::HelperConnection(QString socketPath, QObject* parent)
    : QObject(parent), m_socketPath(std::move(socketPath)), m_helperBundleID(QString::fromLatin1(kServiceName))
{
}

HelperConnection::~HelperConnection()
{
    // Calls still waiting are dropped unanswered: their owners go with the application.
    m_pending.clear();
    if (m_connection) {
        // Disconnected before abort, so nothing the socket emits while closing reaches this
        // object's handlers during destruction.
        m_connection->disconnect(this);
        m_connection->abort();
    }
}

void HelperConnection::openConnection()
{
    auto* socket = new UnixSocketStream(this);
    m_connection = socket;
    // A new socket starts unadmitted, so its first frame must again be a hello.
    m_admitted = false;
    m_buffer.clear();
    connect(socket, &UnixSocketStream::readyRead, this, [this, socket] {
        // Signals from a socket that has since been dropped or replaced are ignored.
        if (socket == m_connection)
            onReadyRead();
    });
    connect(socket, &UnixSocketStream::closed, this, [this, socket] {
        if (socket == m_connection)
            dropConnection(m_admitted ? interrupted() : refused());
    });
    socket->connectTo(m_socketPath);
}

UnixSocketStream* HelperConnection::proxy()
{
    if (!m_connection)
        openConnection();
    return m_connection;
}

// The queued invocation runs the work later on this object's thread, so a completion never runs
// inside the call or read loop that produced it.
void HelperConnection::deliver(std::function<void()> work)
{
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

void HelperConnection::send(Operation operation, const QStringList& paths,
                            std::function<void(const Reply*, std::exception_ptr)> finish)
{
    Request request;
    request.id = m_nextId++;
    request.operation = operation;
    for (const QString& path : paths)
        request.paths.push_back(WirePath{encodePath(path), path});
    const QByteArray bytes = frame(encodeRequest(request));
    // frame adds a 4-byte length prefix, so the payload size is checked against the limit, along
    // with the path count.
    if (bytes.size() - 4 > qsizetype(kMaxFrameSize) || request.paths.size() > size_t(kMaxPathsPerRequest)) {
        // The helper would cut the connection for it; end just this call instead.
        deliver([finish] {
            finish(nullptr, std::make_exception_ptr(BridgedError(QStringLiteral("NSCocoaErrorDomain"), 4864,
                                                                 QStringLiteral("The request is too large."))));
        });
        return;
    }
    // Registered before opening, so if opening fails at once, dropConnection ends this call along
    // with the others.
    m_pending[request.id] = Pending{std::move(finish)};
    // Opening may fail at once (no helper there); that ends this call with the others.
    UnixSocketStream* socket = proxy();
    // A null socket means the connection was already dropped, and this call has already been
    // ended.
    if (!socket || socket != m_connection)
        return;
    if (m_admitted)
        socket->write(bytes);
    else
        m_unsent.push_back(bytes);
}

void HelperConnection::onReadyRead()
{
    UnixSocketStream* socket = m_connection;
    m_buffer += socket->readAll();
    // Each pass consumes one whole frame; a partial frame stays in m_buffer until more bytes
    // arrive. For example, 10 buffered bytes announcing a 20-byte payload wait for the rest. The
    // loop stops once dropConnection clears m_connection.
    while (m_connection == socket) {
        if (m_buffer.size() < 4)
            return;
        const auto length = frameLength(m_buffer.constData());
        if (!length) {
            dropConnection(interrupted());
            return;
        }
        if (m_buffer.size() < 4 + qsizetype(*length))
            return;
        const QByteArray payload = m_buffer.mid(4, qsizetype(*length));
        m_buffer.remove(0, 4 + qsizetype(*length));

        if (!m_admitted) {
            // Until a valid hello is read, no request is written; a bad hello counts as a refusal.
            if (!decodeHello(payload)) {
                dropConnection(refused());
                return;
            }
            m_admitted = true;
            for (const QByteArray& request : m_unsent)
                socket->write(request);
            m_unsent.clear();
            continue;
        }
        const auto reply = decodeReply(payload);
        const auto pending = reply ? m_pending.find(reply->id) : m_pending.end();
        // A reply that cannot be decoded, or that names no waiting call, breaks the protocol and
        // ends every call.
        if (!reply || pending == m_pending.end()) {
            dropConnection(interrupted());
            return;
        }
        auto finish = std::move(pending->second.finish);
        // Erased before delivery, so a second reply with the same id is treated as unknown.
        m_pending.erase(pending);
        deliver([finish = std::move(finish), reply = *reply] { finish(&reply, nullptr); });
    }
}

void HelperConnection::dropConnection(std::exception_ptr reason)
{
    UnixSocketStream* socket = m_connection;
    if (!socket)
        return;
    m_connection = nullptr;
    m_admitted = false;
    m_unsent.clear();
    m_buffer.clear();
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    std::map<quint64, Pending> ended;
    // Swapping empties m_pending at once; every call that was waiting is then ended with the same
    // reason.
    ended.swap(m_pending);
    for (auto& [id, pending] : ended)
        deliver([finish = std::move(pending.finish), reason] { finish(nullptr, reason); });
}

void HelperConnection::sendBytesCall(Operation operation, const QStringList& paths, HelperCompletion<qint64> completion)
{
    send(operation, paths, [completion = std::move(completion)](const Reply* reply, std::exception_ptr error) {
        // A transport error comes before the reply, which is null in that case.
        if (error)
            return completion(HelperOutcome<qint64>::failure(error));
        // An error in the reply wins: a partial byte count that came with it is dropped.
        if (reply->error) {
            return completion(HelperOutcome<qint64>::failure(std::make_exception_ptr(
                BridgedError(reply->error->domain, reply->error->code, reply->error->description))));
        }
        completion(HelperOutcome<qint64>::success(reply->bytes.value_or(0)));
    });
}

void HelperConnection::deleteItems(const QStringList& paths, HelperCompletion<qint64> completion)
{
    sendBytesCall(Operation::DeleteItems, paths, std::move(completion));
}

void HelperConnection::trashSize(const QString& trashPath, HelperCompletion<qint64> completion)
{
    sendBytesCall(Operation::TrashSize, {trashPath}, std::move(completion));
}

void HelperConnection::emptyTrash(const QString& trashPath, HelperCompletion<qint64> completion)
{
    sendBytesCall(Operation::EmptyTrash, {trashPath}, std::move(completion));
}

void HelperConnection::deletePrivilegedHelper(const QString& path, HelperCompletion<qint64> completion)
{
    sendBytesCall(Operation::DeletePrivilegedHelper, {path}, std::move(completion));
}

void HelperConnection::getVersion(HelperCompletion<QString> completion)
{
    send(Operation::GetVersion, {}, [completion = std::move(completion)](const Reply* reply, std::exception_ptr error) {
        if (error)
            return completion(HelperOutcome<QString>::failure(error));
        // A reply without a version field is reported as "1.0".
        completion(HelperOutcome<QString>::success(reply->version.value_or(QStringLiteral("1.0"))));
    });
}

void HelperConnection::unloadLaunchAgent(const QString& plistPath, std::function<void()> completion)
{
    // Whatever happens to the unload, the caller only learns that it is over.
    send(Operation::UnloadLaunchAgent, {plistPath},
         [completion = std::move(completion)](const Reply*, std::exception_ptr) { completion(); });
}

}  // namespace tovlin
