#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tovlin {

struct ProcessOutput {
    QByteArray standardOutput;
    int exitCode = -1;
    bool crashed = false;
};

// Runs executable with arguments, inheriting the environment and working folder, and
// waits for it to end with no time limit. Standard output is drained while the child
// runs so a chatty child never blocks on a full pipe; standard error is discarded.
// nullopt when the child cannot be started.
std::optional<ProcessOutput> runProcess(const QString& executable, const QStringList& arguments);

// Standard output of the child decoded as UTF-8; nullopt when the child cannot be
// started or its output is not valid UTF-8. The exit status is not examined.
std::optional<QString> runCLI(const QString& executable, const QStringList& arguments);

}  // namespace tovlin
