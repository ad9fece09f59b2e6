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
inline CliOutput runWithHome(const QString& program, const QString& home, const QStringList& arguments,
                             int timeoutMs = 120000)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(timeoutMs);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace tovlin::test
