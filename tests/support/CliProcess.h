#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tovlin::test {

// What one run of a program printed, and how it ended.
struct CliRun {
    int exitCode = -1;  // -1 when the program did not exit by itself (killed, crashed)
    QByteArray output;
    QByteArray error;

    // stdout's lines, empty ones left out.
    QList<QByteArray> lines() const
    {
        QList<QByteArray> result = output.split('\n');
        result.removeAll(QByteArray());
        return result;
    }
    // stdout's lines that are JSON objects, in order.
    QList<QJsonObject> jsonLines() const
    {
        QList<QJsonObject> objects;
        for (const QByteArray& line : lines()) {
            const QJsonDocument document = QJsonDocument::fromJson(line);
            if (document.isObject())
                objects << document.object();
        }
        return objects;
    }
};

// How a program is run: HOME pointed at a test folder, read in the given home layout (the
// machine's XDG variables then never reach the program; an empty layout leaves the
// environment as it is), standard input fed from input and then closed (so it is never a
// terminal, as in a script), extra environment variables, the current folder (the test's
// own when empty), and a time limit.
struct CliSetup {
    QString home = {};
    QString layout = QStringLiteral("macos");
    QByteArray input = {};
    QMap<QString, QString> environment = {};
    QString workingDirectory = {};
    int timeoutMs = 60000;
};

inline void startProgram(QProcess& process, const QString& program, const QStringList& arguments,
                         const CliSetup& setup)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!setup.home.isNull())
        environment.insert(QStringLiteral("HOME"), setup.home);
    if (!setup.layout.isEmpty()) {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("TOVLIN_HOME_LAYOUT"), setup.layout);
    }
    for (auto it = setup.environment.begin(); it != setup.environment.end(); ++it)
        environment.insert(it.key(), it.value());
    process.setProcessEnvironment(environment);
    if (!setup.workingDirectory.isEmpty())
        process.setWorkingDirectory(setup.workingDirectory);
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << program.toStdString() << " did not start: " << process.errorString().toStdString();
        return;
    }
    process.write(setup.input);
    process.closeWriteChannel();
}

// Waits for a started program to end. One that is still running after timeoutMs is
// killed, and one that crashed has no exit status: both fail the calling test, so a
// hang or a crash can never pass for an exit status a test expects.
inline CliRun finishProgram(QProcess& process, int timeoutMs)
{
    CliRun run;
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(10000);
        ADD_FAILURE() << process.program().toStdString() << ' ' << process.arguments().join(' ').toStdString()
                      << " did not finish within " << timeoutMs << " ms";
    } else if (process.exitStatus() == QProcess::CrashExit) {
        ADD_FAILURE() << process.program().toStdString() << ' ' << process.arguments().join(' ').toStdString()
                      << " crashed";
    } else {
        run.exitCode = process.exitCode();
    }
    run.output = process.readAllStandardOutput();
    run.error = process.readAllStandardError();
    return run;
}

inline CliRun runProgram(const QString& program, const QStringList& arguments, const CliSetup& setup)
{
    QProcess process;
    startProgram(process, program, arguments, setup);
    return finishProgram(process, setup.timeoutMs);
}

#ifdef TOVLIN_CLI_PATH
// The command-line tests' one way to run tovlin-cli.
inline CliRun runCli(const QStringList& arguments, const CliSetup& setup)
{
    return runProgram(QStringLiteral(TOVLIN_CLI_PATH), arguments, setup);
}

inline CliRun runCli(const QString& home, const QStringList& arguments, const QString& layout = QStringLiteral("macos"))
{
    return runCli(arguments, CliSetup{.home = home, .layout = layout});
}

// Starts tovlin-cli for a test that talks to it while it runs; finishProgram ends it.
inline void startCli(QProcess& process, const QString& home, const QStringList& arguments,
                     const QString& layout = QStringLiteral("macos"))
{
    startProgram(process, QStringLiteral(TOVLIN_CLI_PATH), arguments, CliSetup{.home = home, .layout = layout});
}
#endif

}  // namespace tovlin::test
