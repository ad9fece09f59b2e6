/*
 * Stands in for the helper client in store tests. Each call is logged in calls and answered later
 * by a single-shot timer, never before the call returns. Public fields steer the answers. reach
 * decides whether getVersion answers, fails as not authorized or never answers; Unreachable also
 * fails every delete. refusedPaths makes deletes of those paths fail, deleteDelayMs delays
 * deleteItems, and reportedBytes is what a successful delete reports. Tests set these fields
 * between calls and read calls afterwards.
 */
#pragma once

#include "HelperConnecting.h"
#include "HelperError.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

namespace tovlin::test {

// A helper client that answers from the event loop like the real one (never inside the
// call) and records what it was asked. It removes nothing itself.
class FakeHelper final : public HelperConnecting {
public:
    enum class Reach { Answers, Silent, Unreachable };

    Reach reach = Reach::Answers;
    QSet<QString> refusedPaths;  // deleting these ends with the helper's error
    int deleteDelayMs = 0;
    qint64 reportedBytes = 999;  // what a successful delete claims to have freed

    QStringList calls;  // "unload PATH", "deletePrivileged PATH", "deleteItems PATHS", "version"
    // Runs synchronously inside unloadLaunchAgent, before the completion is scheduled. A test can
    // therefore look at the file system at the moment of the unload.
    std::function<void(const QString& plistPath)> onUnload;

    void deleteItems(const QStringList& paths, HelperCompletion<qint64> completion) override
    {
        calls << QStringLiteral("deleteItems ") + paths.join(QLatin1Char(','));
        // Only the first path decides refusal, and a whole batch gets one outcome. An empty list
        // gives an empty path.
        answerDelete(paths.value(0), deleteDelayMs, std::move(completion));
    }
    void trashSize(const QString&, HelperCompletion<qint64> completion) override
    {
        // Trash calls are not logged and always report zero bytes.
        later(0, [completion] { completion(HelperOutcome<qint64>::success(0)); });
    }
    void emptyTrash(const QString&, HelperCompletion<qint64> completion) override
    {
        later(0, [completion] { completion(HelperOutcome<qint64>::success(0)); });
    }
    void getVersion(HelperCompletion<QString> completion) override
    {
        calls << QStringLiteral("version");
        // With Silent no timer is started and the completion is dropped, so only a timeout on the
        // caller's side can end the wait.
        if (reach == Reach::Silent)
            return;  // never answers
        // reach is read when the timer fires, not when the call is made, so a test can change it
        // in between.
        later(0, [this, completion] {
            if (reach == Reach::Unreachable)
                completion(HelperOutcome<QString>::failure(std::make_exception_ptr(HelperError::callerNotAuthorized())));
            else
                completion(HelperOutcome<QString>::success(QStringLiteral("1.0")));
        });
    }
    void unloadLaunchAgent(const QString& plistPath, std::function<void()> completion) override
    {
        calls << QStringLiteral("unload ") + plistPath;
        if (onUnload)
            onUnload(plistPath);
        // An unload always succeeds, whatever reach is.
        later(0, std::move(completion));
    }
    void deletePrivilegedHelper(const QString& path, HelperCompletion<qint64> completion) override
    {
        calls << QStringLiteral("deletePrivileged ") + path;
        answerDelete(path, 0, std::move(completion));
    }

private:
    void answerDelete(const QString& path, int delayMs, HelperCompletion<qint64> completion)
    {
        // The outcome is decided when the timer fires. An Unreachable reach takes precedence over
        // a refused path.
        later(delayMs, [this, path, completion] {
            if (reach == Reach::Unreachable)
                completion(HelperOutcome<qint64>::failure(std::make_exception_ptr(HelperError::callerNotAuthorized())));
            else if (refusedPaths.contains(path))
                completion(HelperOutcome<qint64>::failure(
                    std::make_exception_ptr(HelperError::deletionFailed(path, QStringLiteral("refused")))));
            else
                completion(HelperOutcome<qint64>::success(reportedBytes));
        });
    }
    // Timers are bound to m_context, so pending answers are dropped when the fake is destroyed
    // instead of touching freed members.
    void later(int ms, std::function<void()> fn) { QTimer::singleShot(ms, &m_context, std::move(fn)); }

    QObject m_context;
};

}  // namespace tovlin::test
