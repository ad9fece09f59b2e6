#include "ProcessRunner.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStringDecoder>

#include <csignal>
#include <unistd.h>

namespace tovlin {

namespace {

// How long one wait for output lasts: the longest a stop request goes unnoticed.
constexpr int pollMilliseconds = 50;

void signalGroup(const QProcess& process, int signal)
{
    const qint64 pid = process.processId();
    if (pid > 0)
        ::kill(-pid_t(pid), signal);  // the child leads its own group
}

// SIGTERM to the child's group, then SIGKILL when it lingers past the grace period.
void stopChild(QProcess& process, std::chrono::milliseconds grace)
{
    signalGroup(process, SIGTERM);
    if (!process.waitForFinished(int(grace.count()))) {
        signalGroup(process, SIGKILL);
        process.waitForFinished(-1);
    }
    // Children of the child that ignored SIGTERM go with the group.
    signalGroup(process, SIGKILL);
}

}  // namespace

std::optional<ProcessOutput> runProcess(const QString& executable, const QStringList& arguments,
                                        const ProcessOptions& options)
{
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    // A group of its own, so that stopping it reaches what it started too.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1))
        return std::nullopt;

    const QDeadlineTimer deadline = options.timeLimit ? QDeadlineTimer(options.timeLimit->count())
                                                      : QDeadlineTimer(QDeadlineTimer::Forever);
    ProcessOutput output;
    auto stopWith = [&](ProcessOutput::End end) {
        stopChild(process, options.killGrace);
        output.standardOutput += process.readAllStandardOutput();
        output.end = end;
    };
    while (process.state() != QProcess::NotRunning) {
        if (options.stop.stop_requested()) {
            stopWith(ProcessOutput::End::cancelled);
            return output;
        }
        if (deadline.hasExpired()) {
            stopWith(ProcessOutput::End::timedOut);
            return output;
        }
        process.waitForReadyRead(pollMilliseconds);
        output.standardOutput += process.readAllStandardOutput();
        if (output.standardOutput.size() > options.maxOutputBytes) {
            stopWith(ProcessOutput::End::outputLimit);
            return output;
        }
    }
    output.standardOutput += process.readAllStandardOutput();
    if (output.standardOutput.size() > options.maxOutputBytes)
        output.end = ProcessOutput::End::outputLimit;
    output.exitCode = process.exitCode();
    output.crashed = process.exitStatus() == QProcess::CrashExit;
    return output;
}

std::optional<QString> runCLI(const QString& executable, const QStringList& arguments, const ProcessOptions& options)
{
    const auto output = runProcess(executable, arguments, options);
    if (!output || !output->complete())
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(output->standardOutput);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

}  // namespace tovlin
