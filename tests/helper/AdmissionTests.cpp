#include "HelperFixture.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace tovlin;
using namespace tovlin::helper;
using namespace tovlin::test;

namespace {

// How long a separate signed program takes to be admitted (hello received), in ms; -1
// when it is refused.
qint64 admissionOfANewcomer(const QString& socket)
{
    QElapsedTimer clock;
    clock.start();
    const ProgramResult result = runProgram(probeProgram(), {QStringLiteral("hello"), socket});
    const qint64 elapsed = clock.elapsed();
    return result.output == QStringLiteral("ok") ? elapsed : -1;
}

int rawConnect(const QByteArray& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Processes of this (signed) program that each open connections and hold them, sending
// nothing. Each reports on the pipe once it knows the fate of every connection.
class ConnectionHolders {
public:
    ConnectionHolders(const QString& socket, int processes, int connectionsEach)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        const QByteArray path = QFile::encodeName(socket);
        for (int p = 0; p < processes; ++p) {
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(fds[0]);
                std::vector<int> held;
                for (int c = 0; c < connectionsEach; ++c)
                    held.push_back(rawConnect(path));
                for (int fd : held) {
                    char header[4];
                    if (fd >= 0)
                        (void)::read(fd, header, sizeof header);  // the hello, or the close
                }
                const char done = 'x';
                (void)::write(fds[1], &done, 1);
                for (;;)
                    ::pause();
            }
            if (child > 0)
                m_children.push_back(child);
        }
        ::close(fds[1]);
        char done;
        for (size_t reported = 0; reported < m_children.size() && ::read(fds[0], &done, 1) == 1;)
            ++reported;
        ::close(fds[0]);
    }
    ~ConnectionHolders()
    {
        for (pid_t child : m_children) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
    }

private:
    std::vector<pid_t> m_children;
};

}  // namespace

// An admitted connection that sends nothing is let go; the client simply reconnects.
TEST(Admission, IdleConnectionsAreClosed)
{
    TempTree tree;
    HelperProcess::Options options;
    options.idleTimeoutMs = 400;
    HelperProcess helperProcess(tree, options);
    ASSERT_TRUE(helperProcess.started());
    BlockingHelperClient client;
    ASSERT_EQ(connectClient(client, helperProcess.socket()), BlockingHelperClient::Status::Ok);
    Reply reply = call(client, Operation::GetVersion, {});
    EXPECT_EQ(reply.version, QStringLiteral("1.0.0"));
    EXPECT_TRUE(client.waitForClose(3000));
    EXPECT_EQ(callOnce(helperProcess.socket(), Operation::GetVersion, {}).version, QStringLiteral("1.0.0"));
}

// Forty processes of a signed program each holding connections, far more than the helper
// keeps: a new caller still gets in at once, taking the place of an idle one.
TEST(Admission, NewCallerGetsInWhileOthersHoldConnections)
{
    TempTree tree;
    HelperProcess helperProcess(tree);
    ASSERT_TRUE(helperProcess.started());
    const ConnectionHolders holders(helperProcess.socket(), 40, 4);
    const qint64 admitted = admissionOfANewcomer(helperProcess.socket());
    std::printf("[ measure  ] newcomer admitted in %lld ms with 160 connections held\n", admitted);
    EXPECT_GE(admitted, 0) << "refused";
    EXPECT_LT(admitted, 2000);
}

// Connections that keep every operation worker busy with the most expensive requests
// there are hold up neither the admission of a new caller nor, for long, its request.
TEST(Admission, NewCallerGetsInWhileOthersKeepEveryWorkerBusy)
{
    TempTree tree;
    HelperProcess helperProcess(tree);
    ASSERT_TRUE(helperProcess.started());
    tree.makeDir(QStringLiteral("Applications/d"));
    QByteArray target;
    while (target.size() + 5 < 4000)
        target += "d/../";
    tree.symlink(QString::fromLatin1(target), QStringLiteral("Applications/s"));
    QString expensive = tree.path(QStringLiteral("Applications"));
    for (int i = 0; i < 25; ++i)
        expensive += QStringLiteral("/s");
    expensive += QStringLiteral("/d/x");
    const QStringList request(2000, expensive);

    std::atomic<bool> stop{false};
    std::atomic<int> served{0};
    std::vector<std::thread> attackers;
    for (int i = 0; i < 4; ++i) {
        attackers.emplace_back([&] {
            BlockingHelperClient client;
            if (connectClient(client, helperProcess.socket()) != BlockingHelperClient::Status::Ok)
                return;
            while (!stop.load()) {
                Request message;
                message.operation = Operation::DeleteItems;
                for (const QString& path : request)
                    message.paths.push_back(WirePath{path.toUtf8(), path});
                Reply reply;
                if (client.call(message, reply, 60000) != BlockingHelperClient::Status::Ok)
                    return;
                ++served;
            }
        });
    }
    QThread::msleep(500);  // every worker busy

    const qint64 admitted = admissionOfANewcomer(helperProcess.socket());
    const QString victim = tree.writeFile(QStringLiteral("Applications/victim"), 10);
    QElapsedTimer clock;
    clock.start();
    const ProgramResult removal = runProgram(probeProgram(), {QStringLiteral("delete"), helperProcess.socket(), victim});
    const qint64 removed = clock.elapsed();
    stop = true;
    for (std::thread& attacker : attackers)
        attacker.join();
    std::printf("[ measure  ] newcomer admitted in %lld ms, its removal done in %lld ms, %d attack requests served\n",
                admitted, removed, served.load());
    EXPECT_GE(admitted, 0) << "refused";
    EXPECT_LT(admitted, 2000);
    EXPECT_EQ(removal.output, QStringLiteral("ok bytes=10 error=none"));
    EXPECT_FALSE(QFileInfo::exists(victim));
}
