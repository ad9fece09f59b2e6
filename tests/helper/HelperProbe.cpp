// A client of the helper's socket that tests run as a separate program, signed or not,
// to see what the helper does with it.
//
//   tovlin-helper-probe hello SOCKET
//   tovlin-helper-probe delete SOCKET PATH...
//   tovlin-helper-probe orphan SOCKET            connect, hand the socket to a child, exit
//   tovlin-helper-probe send-then-exec SOCKET PATH PROGRAM   send a request, then become PROGRAM
//   tovlin-helper-probe adopt FD                 wait for the hello on an inherited socket
//   tovlin-helper-probe sleep SECONDS
//
// Prints one line: the connection status, and for a reply "bytes=N error=CODE|none".

#include "BlockingHelperClient.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tovlin::helper;

namespace {

int exitFor(BlockingHelperClient::Status status)
{
    switch (status) {
    case BlockingHelperClient::Status::Ok:
        return 0;
    case BlockingHelperClient::Status::Refused:
        return 3;
    default:
        return 4;
    }
}

int rawConnect(const char* path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return -1;
    return fd;
}

// Reads the first frame on fd: "ok" for a hello, "refused" when closed without one.
const char* awaitHello(int fd)
{
    char header[4];
    qsizetype got = 0;
    while (got < 4) {
        const ssize_t n = ::read(fd, header + got, size_t(4 - got));
        if (n <= 0)
            return "refused";
        got += n;
    }
    return "ok";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const QString command = QString::fromLatin1(argv[1]);
    if (command == QLatin1String("sleep")) {
        ::sleep(unsigned(std::atoi(argv[2])));
        return 0;
    }
    if (command == QLatin1String("adopt")) {
        std::printf("%s\n", awaitHello(std::atoi(argv[2])));
        return 0;
    }
    const QString socket = QString::fromLocal8Bit(argv[2]);
    if (command == QLatin1String("hello")) {
        BlockingHelperClient client;
        const auto status = client.connect(socket);
        std::printf("%s\n", qPrintable(statusName(status)));
        return exitFor(status);
    }
    if (command == QLatin1String("delete")) {
        BlockingHelperClient client;
        const auto status = client.connect(socket);
        if (status != BlockingHelperClient::Status::Ok) {
            std::printf("%s\n", qPrintable(statusName(status)));
            return exitFor(status);
        }
        Request request;
        request.operation = Operation::DeleteItems;
        for (int i = 3; i < argc; ++i)
            request.paths.push_back(WirePath{QByteArray(argv[i]), QString::fromUtf8(argv[i])});
        Reply reply;
        const auto called = client.call(request, reply);
        if (called != BlockingHelperClient::Status::Ok) {
            std::printf("%s\n", qPrintable(statusName(called)));
            return exitFor(called);
        }
        std::printf("ok bytes=%lld error=%s\n", static_cast<long long>(reply.bytes.value_or(-1)),
                    reply.error ? qPrintable(QString::number(reply.error->code)) : "none");
        return 0;
    }
    if (command == QLatin1String("orphan")) {
        const int fd = rawConnect(argv[2]);
        if (fd < 0)
            return 4;
        std::printf("pid=%d\n", int(::getpid()));
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0) {
            std::printf("%s\n", awaitHello(fd));
            std::fflush(stdout);
            _exit(0);
        }
        _exit(child > 0 ? 0 : 4);
    }
    if (command == QLatin1String("send-then-exec") && argc >= 5) {
        const int fd = rawConnect(argv[2]);
        if (fd < 0)
            return 4;
        Request request;
        request.id = 1;
        request.operation = Operation::DeleteItems;
        request.paths.push_back(WirePath{QByteArray(argv[3]), QString::fromUtf8(argv[3])});
        const QByteArray bytes = frame(encodeRequest(request));
        if (::write(fd, bytes.constData(), size_t(bytes.size())) != ssize_t(bytes.size()))
            return 4;
        const QByteArray fdText = QByteArray::number(fd);
        char* args[] = {argv[4], const_cast<char*>("adopt"), const_cast<char*>(fdText.constData()), nullptr};
        ::execv(argv[4], args);
        return 4;
    }
    return 2;
}
