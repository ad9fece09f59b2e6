// TovlinHelper: the privileged helper daemon.
//
// Production: started by systemd socket activation on the helper's socket, it serves
// until it has been idle for a minute. `--socket PATH` serves in the foreground on a
// socket of its own instead (for diagnosis), with the same rules.
//
// The test build (tovlin-helper-testd) also accepts options that point the path rules,
// the team key, the callers' home folder and the launchctl program at test values. The
// installed daemon has no such options: its rules and key are compiled in.

#include "HelperProtocol.h"
#include "HelperServer.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tovlin;
using namespace tovlin::helper;

namespace {

HelperServer* runningServer = nullptr;

void onTerminate(int)
{
    if (runningServer)
        runningServer->stop();
}

int usage()
{
    std::fprintf(stderr,
                 "usage: %s [--socket PATH]\n"
#ifdef TOVLIN_HELPER_TEST_OPTIONS
                 "  test options: --allowed-prefix DIR/ --denied-prefix DIR/ --public-key PEM\n"
                 "                --home DIR --launchctl PATH --authorization-delay-ms N\n"
                 "                --socket-mode OCTAL --idle-timeout-ms N\n"
#endif
                 ,
                 kBundleName);
    return 2;
}

// The listening socket systemd passed us, if any.
int activatedSocket()
{
    const char* pid = std::getenv("LISTEN_PID");
    const char* count = std::getenv("LISTEN_FDS");
    if (!pid || !count || std::atol(pid) != long(::getpid()) || std::atoi(count) != 1)
        return -1;
    ::unsetenv("LISTEN_PID");
    ::unsetenv("LISTEN_FDS");
    ::unsetenv("LISTEN_FDNAMES");
    constexpr int kFirstPassedFd = 3;
    int type = 0;
    socklen_t length = sizeof type;
    if (::getsockopt(kFirstPassedFd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM)
        return -1;
    // Passed descriptors arrive inheritable and blocking. The programs the helper starts
    // (launchctl) must not get the listening socket, and the server accepts until the
    // backlog is empty, which would block forever on a blocking socket.
    const int flags = ::fcntl(kFirstPassedFd, F_GETFL);
    if (::fcntl(kFirstPassedFd, F_SETFD, FD_CLOEXEC) != 0 || flags < 0
        || ::fcntl(kFirstPassedFd, F_SETFL, flags | O_NONBLOCK) != 0)
        return -1;
    return kFirstPassedFd;
}

// The group of the socket file is the group allowed to call.
std::optional<gid_t> socketGroup(int listenFd)
{
    sockaddr_un address {};
    socklen_t length = sizeof address;
    if (::getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sun_path[0] == 0)
        return std::nullopt;
    struct stat st {};
    if (::stat(address.sun_path, &st) != 0)
        return std::nullopt;
    return st.st_gid;
}

#ifdef TOVLIN_HELPER_TEST_OPTIONS
QString asPrefix(const QString& directory)
{
    // The rules compare resolved paths, so a prefix is resolved too (a temporary folder
    // may itself lie behind a link).
    QString resolved = resolvePath(directory).value_or(directory);
    if (!resolved.endsWith(QLatin1Char('/')))
        resolved += QLatin1Char('/');
    return resolved;
}
#endif

}  // namespace

int main(int argc, char** argv)
{
    ServerOptions options;
    QString socketPath;
    mode_t socketMode = 0660;
    bool launchctlGiven = false;
#ifdef TOVLIN_HELPER_TEST_OPTIONS
    bool rulesGiven = false;
#endif
    for (int i = 1; i < argc; ++i) {
        const QString word = QString::fromLocal8Bit(argv[i]);
        const bool hasValue = i + 1 < argc;
        if (word == QLatin1String("--socket") && hasValue) {
            socketPath = QFile::decodeName(argv[++i]);
#ifdef TOVLIN_HELPER_TEST_OPTIONS
        } else if ((word == QLatin1String("--allowed-prefix") || word == QLatin1String("--denied-prefix")) && hasValue) {
            if (!rulesGiven) {
                options.service.rules = PathRules{};
                rulesGiven = true;
            }
            const QString prefix = asPrefix(QFile::decodeName(argv[++i]));
            (word == QLatin1String("--allowed-prefix") ? options.service.rules.allowedPrefixes
                                                       : options.service.rules.deniedPrefixes)
                << prefix;
        } else if (word == QLatin1String("--public-key") && hasValue) {
            QString error;
            const auto key = readPublicKeyFile(QFile::decodeName(argv[++i]), &error);
            if (!key) {
                std::fprintf(stderr, "%s: %s\n", kBundleName, qPrintable(error));
                return 2;
            }
            options.authorization.teamKey = *key;
        } else if (word == QLatin1String("--home") && hasValue) {
            options.service.homeOverride = QFile::decodeName(argv[++i]);
        } else if (word == QLatin1String("--launchctl") && hasValue) {
            options.service.launchctl = QFile::decodeName(argv[++i]);
            launchctlGiven = true;
        } else if (word == QLatin1String("--authorization-delay-ms") && hasValue) {
            options.authorization.delayMs = std::atoi(argv[++i]);
        } else if (word == QLatin1String("--idle-timeout-ms") && hasValue) {
            options.idleTimeoutMs = std::atoi(argv[++i]);
        } else if (word == QLatin1String("--socket-mode") && hasValue) {
            socketMode = mode_t(std::strtol(argv[++i], nullptr, 8));
#endif
        } else {
            return usage();
        }
    }

    std::signal(SIGPIPE, SIG_IGN);
    ::umask(0077);
    // Removal holds one descriptor per folder level.
    rlimit files {};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }

    int listenFd = -1;
    if (!socketPath.isEmpty()) {
        listenFd = listenOnPath(socketPath, socketMode);
        if (listenFd < 0) {
            std::fprintf(stderr, "%s: cannot listen on %s: %s\n", kBundleName, qPrintable(socketPath),
                         std::strerror(-listenFd));
            return 1;
        }
    } else {
        listenFd = activatedSocket();
        if (listenFd < 0)
            return usage();
        options.exitWhenIdleMs = 60000;
        // The replacement launchctl is installed beside the helper (/usr/libexec/tovlin in
        // the package, /usr/local/libexec/tovlin from a development build).
        const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        if (!launchctlGiven && !self.isEmpty())
            options.service.launchctl = QFileInfo(self).absolutePath() + QStringLiteral("/launchctl");
    }
    options.authorization.allowedGroup = socketGroup(listenFd);

    HelperServer server(listenFd, options);
    runningServer = &server;
    struct sigaction action {};
    action.sa_handler = onTerminate;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    const int status = server.run();
    runningServer = nullptr;
    return status;
}
