/*
 * Runs a callback in a forked child that first gives up root, and brings the child's string answer
 * back to the parent through a pipe; the boolean form counts an empty answer as success.
 * makeReachableByOthers opens up the folders such a child has to pass through.
 */
#include "Unprivileged.h"

#include <QFile>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tovlin::test {

namespace {
bool dropRoot()
{
    // A process that is not root has nothing to drop; otherwise groups and gid are set before uid,
    // because once uid is dropped they can no longer be changed.
    return geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0);
}
}  // namespace

std::string answerUnprivileged(const std::function<std::string()>& body)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return "pipe failed";
    const pid_t pid = ::fork();
    if (pid < 0)
        return "fork failed";
    if (pid == 0) {
        ::close(fds[0]);
        const std::string answer = dropRoot() ? body() : std::string("could not drop privileges");
        // A partial write ends the child with exit code 1, which the parent reports as a child
        // failure.
        const ssize_t written = ::write(fds[1], answer.data(), answer.size());
        ::_exit(written == ssize_t(answer.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string answer;
    char buffer[512];
    ssize_t n;
    // Reading stops at end of file, which arrives once the child exits, because the parent has
    // already closed its own copy of the write end.
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        answer.append(buffer, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A signal or a nonzero exit puts a prefix on whatever text did arrive, so the boolean form
    // reports false.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed: " + answer;
    return answer;
}

bool runUnprivileged(const std::function<bool()>& check)
{
    return answerUnprivileged([&] { return check() ? std::string() : std::string("check failed"); }).empty();
}

void makeReachableByOthers(const QString& root, const QString& path)
{
    QString current = path;
    for (;;) {
        struct stat st {};
        const QByteArray encoded = QFile::encodeName(current);
        // Only the permission bits are kept, read and search for others are added, and a path that
        // cannot be stat-ed is skipped.
        if (::stat(encoded.constData(), &st) == 0)
            ::chmod(encoded.constData(), (st.st_mode & 07777) | S_IXOTH | S_IROTH);
        if (current == root || current.size() <= root.size())
            break;
        // Drops the last component: for root /t and path /t/a/b the loop visits /t/a/b, then /t/a,
        // then /t.
        current = current.left(current.lastIndexOf(QLatin1Char('/')));
    }
}

}  // namespace tovlin::test
