#pragma once

#include "BlockingHelperClient.h"
#include "TempTree.h"

#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace tovlin::test {

// A real helper process (the test build) serving on a socket in a temporary folder:
//
//   root/Applications/      allowed prefix
//   root/Library/Caches/    allowed prefix
//   root/System/            denied prefix
//   root/canary/            outside every prefix: must never lose a byte
//   root/home/              every caller's home (with .Trash)
//   root/launchctl          a stand-in launchctl that records its arguments
class HelperProcess {
public:
    struct Options {
        int authorizationDelayMs = 0;
        QString socketMode;  // octal, e.g. "0666"
        QString publicKeyFile;  // the team key the helper trusts; the build's own by default
        // Start the helper the way systemd does: the listening socket made here and passed
        // as descriptor 3 (inheritable, as systemd passes it), LISTEN_PID and LISTEN_FDS set.
        bool socketActivated = false;
        int idleTimeoutMs = 0;  // the helper's own when 0
    };
    explicit HelperProcess(const TempTree& tree, Options options);
    explicit HelperProcess(const TempTree& tree) : HelperProcess(tree, Options{}) {}
    ~HelperProcess();

    bool started() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }
    const QString& socket() const { return m_socket; }
    // Resident memory of the helper, in KiB.
    qint64 residentKiB() const;

private:
    pid_t m_pid = -1;
    QString m_socket;
};

// Lays out the folders above in tree.
void makeHelperLayout(const TempTree& tree);

// A connected, admitted client (the test program is signed with the team's key).
helper::BlockingHelperClient::Status connectClient(helper::BlockingHelperClient& client, const QString& socket);

helper::Reply call(helper::BlockingHelperClient& client, helper::Operation operation, const QStringList& paths);
// Connects, calls, disconnects.
helper::Reply callOnce(const QString& socket, helper::Operation operation, const QStringList& paths);

struct ProgramResult {
    int exitCode = -1;
    QString output;
};
// Runs a program with a time limit of a few seconds.
ProgramResult runProgram(const QString& program, const QStringList& arguments, int timeoutMs = 10000);

QString signingKeyFile();
QString probeProgram();

}  // namespace tovlin::test
