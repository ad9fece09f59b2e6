#pragma once

#include "XPCTimeoutError.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <exception>
#include <functional>
#include <memory>

namespace tovlin {

// How one helper call ended: its value, or the error it ended with. Errors are the
// helper's own (rethrown unchanged as BridgedError), HelperError::callerNotAuthorized when
// no connection to the helper could be made, XPCTimeoutError from withTimeout, or a
// transport failure.
template <typename T>
struct HelperOutcome {
    T value{};
    std::exception_ptr error;

    static HelperOutcome success(T v) { return HelperOutcome{std::move(v), nullptr}; }
    static HelperOutcome failure(std::exception_ptr e) { return HelperOutcome{T{}, std::move(e)}; }

    bool succeeded() const { return !error; }
    // The value, or the error thrown.
    const T& get() const
    {
        if (error)
            std::rethrow_exception(error);
        return value;
    }
};

template <typename T>
using HelperCompletion = std::function<void(HelperOutcome<T>)>;

// The application's view of the privileged helper: its six operations as asynchronous
// calls. Every call ends exactly once, and its completion runs on the main thread, never
// inside the call itself. A call made while the helper cannot be reached still ends.
class HelperConnecting {
public:
    virtual ~HelperConnecting() = default;

    // Removes each allowed path; ends with the bytes freed, or with the error the helper
    // reported (a partial byte count that came with an error is not passed on).
    virtual void deleteItems(const QStringList& paths, HelperCompletion<qint64> completion) = 0;
    // Total size of the regular files below the caller's own Trash folder.
    virtual void trashSize(const QString& trashPath, HelperCompletion<qint64> completion) = 0;
    // Removes every entry directly inside the caller's own Trash folder.
    virtual void emptyTrash(const QString& trashPath, HelperCompletion<qint64> completion) = 0;
    // The helper's version string.
    virtual void getVersion(HelperCompletion<QString> completion) = 0;
    // Unloads a launch item as root. Never fails: whatever happens, completion runs once.
    virtual void unloadLaunchAgent(const QString& plistPath, std::function<void()> completion) = 0;
    // The same as deleteItems on the one path.
    virtual void deletePrivilegedHelper(const QString& path, HelperCompletion<qint64> completion) = 0;
};

// Runs operation under a time limit. completion gets the operation's outcome if it ends
// first, or XPCTimeoutError once `seconds` have passed; whichever comes second is ignored.
// Call on the main thread; completion runs there.
template <typename T>
void withTimeout(double seconds, std::function<void(HelperCompletion<T>)> operation,
                 HelperCompletion<T> completion)
{
    // The timer owns the state until the call ends either way; then the timer goes,
    // and with it the state (a late outcome finds `ended` and is dropped).
    struct State {
        bool ended = false;
        HelperCompletion<T> completion;
        QTimer* timer = nullptr;

        void finish(HelperOutcome<T> outcome)
        {
            if (ended)
                return;
            ended = true;
            timer->stop();
            timer->deleteLater();
            auto done = std::move(completion);
            done(std::move(outcome));
        }
    };
    auto state = std::make_shared<State>();
    state->completion = std::move(completion);
    state->timer = new QTimer;
    state->timer->setSingleShot(true);
    state->timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(state->timer, &QTimer::timeout, state->timer, [state] {
        state->finish(HelperOutcome<T>::failure(std::make_exception_ptr(XPCTimeoutError())));
    });
    state->timer->start(std::max(0, int(seconds * 1000.0)));
    operation([state](HelperOutcome<T> outcome) { state->finish(std::move(outcome)); });
}

}  // namespace tovlin
