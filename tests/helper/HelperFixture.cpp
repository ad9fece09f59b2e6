/*
 * Starts the helper test binary as a child process inside a temporary tree and gives tests small
 * client wrappers around it. The HelperProcess constructor lays out the folders and a logging
 * launchctl script, then builds the command line from Options. It then either passes --socket or
 * binds the listening socket itself and hands it over as descriptor 3 with LISTEN_FDS and
 * LISTEN_PID, the way systemd does. It returns once the socket answers a connection, and the
 * destructor terminates and reaps the child. call and callOnce wrap BlockingHelperClient with
 * timeouts and gtest expectations, and runProgram runs other programs with a time limit.
 */
#include "HelperFixture.h"

#include "PathBytes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Declared here so the constructor can copy the parent's whole environment for the
// socket-activated child.
extern char** environ;

namespace tovlin::test {

using namespace tovlin::helper;

namespace {

// A listening socket at path, inheritable like the ones systemd passes. -1 on failure.
int listenForActivation(const QString& path)
{
    // The path must fit in sun_path with room for a terminating NUL, which the zero-initialised
    // address supplies; a name of exactly sizeof sun_path bytes is therefore rejected.
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (size_t(native.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    // Created without SOCK_CLOEXEC, so the descriptor survives execve into the helper.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 128) != 0) {
        ::close(fd);
        return -1;
    }
    // The caller owns the descriptor; the constructor closes its own copy after fork.
    return fd;
}

}  // namespace

void makeHelperLayout(const TempTree& tree)
{
    tree.makeDir(QStringLiteral("Applications"));
    tree.makeDir(QStringLiteral("Library/Caches"));
    tree.makeDir(QStringLiteral("Library/LaunchAgents"));
    tree.makeDir(QStringLiteral("System"));
    tree.makeDir(QStringLiteral("canary"));
    tree.makeDir(QStringLiteral("home/.Trash"));
    tree.makeDir(QStringLiteral("home/Library/Caches"));
    // The script appends its arguments to launchctl.log beside itself and exits with the number in
    // launchctl.status, or 0 when that file is missing, so a test sets the exit status by writing
    // that file.
    const QString launchctl = tree.writeFile(
        QStringLiteral("launchctl"),
        QByteArray("#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/launchctl.log\"\n"
                   "exit \"$(cat \"$(dirname \"$0\")/launchctl.status\" 2>/dev/null || echo 0)\"\n"));
    QFile::setPermissions(launchctl, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                                         | QFile::ReadGroup | QFile::ExeOther | QFile::ReadOther);
}

HelperProcess::HelperProcess(const TempTree& tree, Options options)
{
    makeHelperLayout(tree);
    // In socket-activated mode this path is bound here before fork; otherwise the helper is given
    // it through --socket.
    m_socket = tree.path(QStringLiteral("helper.sock"));
    QStringList args = {
        QStringLiteral("--allowed-prefix"), tree.path(QStringLiteral("Applications")),
        QStringLiteral("--allowed-prefix"), tree.path(QStringLiteral("Library/Caches")),
        QStringLiteral("--denied-prefix"), tree.path(QStringLiteral("System")),
        QStringLiteral("--public-key"), options.publicKeyFile.isEmpty() ? signingKeyFile() : options.publicKeyFile,
        QStringLiteral("--home"), tree.path(QStringLiteral("home")),
        QStringLiteral("--launchctl"), tree.path(QStringLiteral("launchctl")),
    };
    // Optional flags are added only when set, leaving the helper's own defaults in force
    // otherwise.
    if (options.authorizationDelayMs > 0)
        args << QStringLiteral("--authorization-delay-ms") << QString::number(options.authorizationDelayMs);
    if (!options.socketMode.isEmpty())
        args << QStringLiteral("--socket-mode") << options.socketMode;
    if (options.idleTimeoutMs > 0)
        args << QStringLiteral("--idle-timeout-ms") << QString::number(options.idleTimeoutMs);
    int passedSocket = -1;
    if (options.socketActivated)
        passedSocket = listenForActivation(m_socket);
    else
        args << QStringLiteral("--socket") << m_socket;

    // argv points into storage, so storage must stay alive until execv; argv[0] is the helper
    // binary path fixed at build time.
    std::vector<QByteArray> storage;
    storage.push_back(QByteArray(TOVLIN_HELPER_TESTD));
    for (const QString& arg : args)
        storage.push_back(QFile::encodeName(arg));
    std::vector<char*> argv;
    for (QByteArray& s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    // The environment of a socket-activated start, all but the child's own number.
    std::vector<QByteArray> environment;
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    environment.emplace_back("LISTEN_FDS=1");
    // Twenty NUL bytes are reserved after LISTEN_PID= so the child can write its pid in place
    // without allocating after fork; pid 4242 gives LISTEN_PID=4242 followed by NULs, which end
    // the C string.
    environment.emplace_back(QByteArray("LISTEN_PID=") + QByteArray(20, '\0'));
    std::vector<char*> envp;
    for (QByteArray& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    m_pid = ::fork();
    if (m_pid == 0) {
        if (passedSocket < 0) {
            ::execv(argv[0], argv.data());
            _exit(127);
        }
        // Activation descriptors start at 3, so the listener is moved there; when it is already 3,
        // dup2 and close are skipped so the socket is not lost.
        if (passedSocket != 3) {
            if (::dup2(passedSocket, 3) != 3)
                _exit(127);
            ::close(passedSocket);
        }
        // Offset 11 is the length of LISTEN_PID=, and getpid here is the child's own pid, which is
        // the value LISTEN_PID must name.
        std::snprintf(environment.back().data() + 11, 20, "%d", int(::getpid()));
        ::execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    // The parent's copy is closed so only the helper holds the listener.
    if (passedSocket >= 0)
        ::close(passedSocket);
    // Ready once the socket accepts and answers.
    for (int i = 0; i < 200; ++i) {
        // Polls up to 200 times at 10 ms; any status but CannotConnect, a refusal included, shows
        // the helper is accepting. On timeout the failure is recorded but m_pid is kept, so the
        // destructor still stops the child.
        if (QFile::exists(m_socket)) {
            BlockingHelperClient probe;
            if (probe.connect(m_socket, 2000) != BlockingHelperClient::Status::CannotConnect)
                return;
        }
        QThread::msleep(10);
    }
    ADD_FAILURE() << "the helper did not start";
}

HelperProcess::~HelperProcess()
{
    // Sends SIGTERM and polls for about 3 seconds (300 × 10 ms); only a child still running after
    // that gets SIGKILL and a blocking waitpid, so the child is reaped either way.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 300 && ::waitpid(m_pid, &status, WNOHANG) == 0; ++i)
            QThread::msleep(10);
        if (::waitpid(m_pid, &status, WNOHANG) == 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
        }
    }
}

qint64 HelperProcess::residentKiB() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(m_pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Parses the Linux VmRSS line: "VmRSS:\t  1234 kB" loses its 6-character tag, is trimmed to
    // "1234 kB", and its first field gives 1234. Returns -1 when the file cannot be opened or has
    // no such line.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

BlockingHelperClient::Status connectClient(BlockingHelperClient& client, const QString& socket)
{
    return client.connect(socket, 5000);
}

Reply call(BlockingHelperClient& client, Operation operation, const QStringList& paths)
{
    Request request;
    request.operation = operation;
    // Each path is sent as its encodePath bytes together with its text.
    for (const QString& path : paths)
        request.paths.push_back(WirePath{encodePath(path), path});
    Reply reply;
    // A failed call is recorded as a test failure, but the reply is still returned.
    const auto status = client.call(request, reply, 20000);
    EXPECT_EQ(status, BlockingHelperClient::Status::Ok) << qPrintable(statusName(status));
    return reply;
}

Reply callOnce(const QString& socket, Operation operation, const QStringList& paths)
{
    BlockingHelperClient client;
    const auto status = connectClient(client, socket);
    EXPECT_EQ(status, BlockingHelperClient::Status::Ok) << qPrintable(statusName(status));
    // Returns a default-constructed Reply when the connection fails, so callers can go on without
    // checking the status.
    if (status != BlockingHelperClient::Status::Ok)
        return Reply{};
    return call(client, operation, paths);
}

ProgramResult runProgram(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    ProgramResult result;
    // result keeps exitCode -1 and empty output when the program cannot start, times out or
    // crashes; a timed-out process is killed and waited for.
    if (!process.waitForStarted(timeoutMs))
        return result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Only standard output is kept; standard error is read on its own channel and dropped.
    result.output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return result;
}

QString signingKeyFile()
{
    // Both program paths are fixed at build time by macros.
    return QStringLiteral(TOVLIN_SIGNING_KEY_FILE);
}

QString probeProgram()
{
    return QStringLiteral(TOVLIN_HELPER_PROBE);
}

}  // namespace tovlin::test
