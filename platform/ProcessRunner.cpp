#include "ProcessRunner.h"

#include <QProcess>
#include <QStringDecoder>

namespace tovlin {

std::optional<ProcessOutput> runProcess(const QString& executable, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1))
        return std::nullopt;

    ProcessOutput output;
    // waitForReadyRead drains the pipe as the child writes; no time limit by design.
    while (process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(-1);
        output.standardOutput += process.readAllStandardOutput();
    }
    output.standardOutput += process.readAllStandardOutput();
    output.exitCode = process.exitCode();
    output.crashed = process.exitStatus() == QProcess::CrashExit;
    return output;
}

std::optional<QString> runCLI(const QString& executable, const QStringList& arguments)
{
    const auto output = runProcess(executable, arguments);
    if (!output)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(output->standardOutput);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

}  // namespace tovlin
