#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tovlin::test {

struct CliOutput {
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

// Runs a built program (tovlin-cli) with HOME pointed at a test folder and waits for it.
// The home is read in the macos layout unless layout says otherwise; the XDG variables
// of the machine running the tests never reach the program.
inline CliOutput runWithHome(const QString& program, const QString& home, const QStringList& arguments,
                             int timeoutMs = 120000, const QString& layout = QStringLiteral("macos"))
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        environment.remove(QString::fromLatin1(name));
    environment.insert("TOVLIN_HOME_LAYOUT", layout);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(timeoutMs);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace tovlin::test
