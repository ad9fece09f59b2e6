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
    // Caller checks run on threads of their own, so operations, however long, never keep a
    // new caller waiting.
    int admissionThreads = 2;
    int maxConnections = 128;
    // At a limit, a newcomer takes the place of the longest-idle connection of whoever is
    // over it (the client reconnects when it needs the helper again); with none idle, the
    // newcomer is closed at once. Holding connections open therefore never locks anyone out.
    int maxConnectionsPerProcess = 4;
    int maxConnectionsPerUser = 32;
    // An admitted connection that sends nothing for this long is closed.
    int idleTimeoutMs = 30000;
    // A frame that has started must be complete within this time, or the connection goes.
    int frameTimeoutMs = 10000;
    // When positive: end run() after this long without any connection (socket activation
    // starts the helper again on the next one).
    int exitWhenIdleMs = 0;
};

// The listener: accepts connections on a listening Unix socket, admits callers through
// the caller check, reads framed requests and sends one reply to each.
//
// One thread does all socket I/O with poll(); caller checks and operations run on two small
// pools of workers, at most one job per connection at a time, so messages on one
// connection are handled in order, a slow operation never stalls other connections, and
// busy operations never hold up admission. Nothing is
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
