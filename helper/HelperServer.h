#pragma once

#include "CallerCheck.h"
#include "HelperService.h"

#include <QString>

#include <memory>

namespace tovlin::helper {

struct ServerOptions {
    ServiceSettings service;
    AuthorizationPolicy authorization;
    int workerThreads = 4;
    int maxConnections = 128;
    // A frame that has started must be complete within this time, or the connection goes.
    int frameTimeoutMs = 10000;
    // When positive: end run() after this long without any connection (socket activation
    // starts the helper again on the next one).
    int exitWhenIdleMs = 0;
};

// The listener: accepts connections on a listening Unix socket, admits callers through
// the caller check, reads framed requests and sends one reply to each.
//
// One thread does all socket I/O with poll(); caller checks and operations run on a small
// pool of workers, at most one per connection at a time, so messages on one connection
// are handled in order and a slow operation never stalls other connections. Nothing is
// read from a connection while its previous message is being handled, so a peer can
// never make the helper buffer more than one frame for it.
class HelperServer {
public:
    HelperServer(int listenFd, ServerOptions options);
    ~HelperServer();

    // Serves until stop() is called (from any thread or a signal handler) or, with
    // exitWhenIdleMs, until idle. Returns 0, or 1 when the listening socket fails.
    int run();
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Creates, binds and listens on a Unix socket at path (an old socket file there is
// replaced) with the given mode. -errno on failure.
int listenOnPath(const QString& path, mode_t mode);

}  // namespace tovlin::helper
