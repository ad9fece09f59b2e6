#include "Unprivileged.h"

#include <QFile>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tovlin::test {

bool runUnprivileged(const std::function<bool()>& check)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void makeReachableByOthers(const QString& root, const QString& path)
{
    QString current = path;
    for (;;) {
        struct stat st {};
        const QByteArray encoded = QFile::encodeName(current);
        if (::stat(encoded.constData(), &st) == 0)
            ::chmod(encoded.constData(), (st.st_mode & 07777) | S_IXOTH | S_IROTH);
        if (current == root || current.size() <= root.size())
            break;
        current = current.left(current.lastIndexOf(QLatin1Char('/')));
    }
}

}  // namespace tovlin::test
