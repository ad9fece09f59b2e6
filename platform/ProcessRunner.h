#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <stop_token>

namespace tovlin {

// The one way the program runs another program and reads what it prints.
struct ProcessOptions {
    // When stop is requested, or the time limit passes, the child and everything it started
    // (its process group) get SIGTERM, and SIGKILL if they are still there after killGrace.
    std::stop_token stop{};
    std::optional<std::chrono::milliseconds> timeLimit{};
    std::chrono::milliseconds killGrace{2000};
    // Output beyond this stops the child the same way; what was read is kept.
    qint64 maxOutputBytes = 64 * 1024 * 1024;
};

struct ProcessOutput {
    enum class End {
        exited,       // the child ended by itself (exitCode / crashed tell how)
        cancelled,    // stop was requested
        timedOut,     // the time limit passed
        outputLimit,  // it printed more than maxOutputBytes
    };
    QByteArray standardOutput;
    int exitCode = -1;
    bool crashed = false;
    End end = End::exited;

    bool complete() const { return end == End::exited; }
};

// Runs executable with arguments, inheriting the environment and working folder, and
// waits for it to end or be stopped as options say. Standard output is drained while the
// child runs so a chatty child never blocks on a full pipe; standard input is empty and
// standard error is discarded. nullopt when the child cannot be started.
std::optional<ProcessOutput> runProcess(const QString& executable, const QStringList& arguments,
                                        const ProcessOptions& options = {});

// Standard output of a child that ran to its end, decoded as UTF-8; nullopt when the child
// cannot be started, was stopped, or its output is not valid UTF-8. The exit status is not
// examined.
std::optional<QString> runCLI(const QString& executable, const QStringList& arguments,
                              const ProcessOptions& options = {});

}  // namespace tovlin
