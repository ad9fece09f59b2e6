/*
 * Builds a shell command that waits for this process to exit and then execs the program again, and
 * starts it detached before quitting.
 */
#include "Relaunch.h"

#include <QCoreApplication>
#include <QProcess>

namespace tovlin::ui {

QString relaunchCommand(const QString& programPath, qint64 pid)
{
    QString quoted = programPath;
    // For example, /opt/it's/tovlin becomes /opt/it'\''s/tovlin inside the quotes.
    quoted.replace(QLatin1String("'"), QLatin1String("'\\''"));
    // 600 polls of 0.05 seconds give the 30-second limit.
    return QStringLiteral("i=0; while kill -0 %1 2>/dev/null && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done; "
                          "exec '%2'")
        .arg(pid)
        .arg(quoted);
}

bool relaunchApplication()
{
    const QString command = relaunchCommand(QCoreApplication::applicationFilePath(), QCoreApplication::applicationPid());
    if (!QProcess::startDetached(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command}))
        return false;
    QCoreApplication::quit();
    return true;
}

}  // namespace tovlin::ui
