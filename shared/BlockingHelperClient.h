#pragma once

#include "HelperWire.h"

#include <QString>

#include <optional>

namespace tovlin::helper {

// A plain blocking client of the helper's socket, for tools and diagnostics (the
// application itself uses the asynchronous HelperConnection). Every wait is bounded.
class BlockingHelperClient {
public:
    enum class Status {
        Ok,
        CannotConnect,  // no helper listening at the path
        Refused,        // connected, but closed without a hello: the caller was not admitted
        Broken,         // the connection failed or the helper sent something malformed
        TimedOut,
    };

    BlockingHelperClient() = default;
    BlockingHelperClient(const BlockingHelperClient&) = delete;
    BlockingHelperClient& operator=(const BlockingHelperClient&) = delete;
    ~BlockingHelperClient();

    // Connects and waits for the helper's hello.
    Status connect(const QString& socketPath, int timeoutMs = 5000);
    // Sends one request and waits for its reply.
    Status call(const Request& request, Reply& reply, int timeoutMs = 30000);
    // Sends raw bytes as they are (for probing the helper's handling of bad input).
    bool sendRaw(const QByteArray& bytes);
    // Waits for the helper to close the connection; true when it did within the time.
    bool waitForClose(int timeoutMs);

    const Hello& hello() const { return m_hello; }
    int fd() const { return m_fd; }
    void close();

private:
    Status readFrame(QByteArray& payload, int timeoutMs);
    int m_fd = -1;
    Hello m_hello;
    quint64 m_nextId = 1;
};

QString statusName(BlockingHelperClient::Status status);

}  // namespace tovlin::helper
