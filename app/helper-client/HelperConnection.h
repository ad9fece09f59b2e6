#pragma once

#include "HelperConnecting.h"
#include "HelperWire.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>
#include <vector>

namespace tovlin {

class UnixSocketStream;

// The application's client of the privileged helper. Lives on the main thread; every
// method must be called there, and every completion runs there, later, never inside the
// call that started it.
//
// The connection is opened on demand by the first call and kept; it is dropped when the
// helper closes it, when it breaks, or when the helper sends anything malformed, and the
// next call opens a new one. Whenever it is dropped, every call still waiting on it ends
// at once: the deleting calls and the others with an error, unloadLaunchAgent silently.
// A call therefore always ends exactly once, with or without a reply; a reply that could
// still arrive afterwards has no connection to arrive on.
//
// The helper speaks first once it has admitted the caller. A connection that closes
// before that was refused (or there is no helper): its calls end with
// HelperError::callerNotAuthorized. One that breaks after it ends its calls with the
// platform's "connection interrupted" error (NSCocoaErrorDomain 4097).
class HelperConnection final : public QObject, public HelperConnecting {
    Q_OBJECT

public:
    explicit HelperConnection(QString socketPath, QObject* parent = nullptr);
    ~HelperConnection() override;

    // The Mach service name the helper is known by.
    const QString& helperBundleID() const { return m_helperBundleID; }
    const QString& socketPath() const { return m_socketPath; }
    // True while a connection is open (or opening).
    bool hasConnection() const { return m_connection != nullptr; }

    void deleteItems(const QStringList& paths, HelperCompletion<qint64> completion) override;
    void trashSize(const QString& trashPath, HelperCompletion<qint64> completion) override;
    void emptyTrash(const QString& trashPath, HelperCompletion<qint64> completion) override;
    void getVersion(HelperCompletion<QString> completion) override;
    void unloadLaunchAgent(const QString& plistPath, std::function<void()> completion) override;
    void deletePrivilegedHelper(const QString& path, HelperCompletion<qint64> completion) override;

private:
    struct Pending {
        // Called once with the reply, or with the error the call ends with.
        std::function<void(const helper::Reply*, std::exception_ptr)> finish;
    };

    UnixSocketStream* proxy();
    void openConnection();
    void send(helper::Operation operation, const QStringList& paths,
              std::function<void(const helper::Reply*, std::exception_ptr)> finish);
    void sendBytesCall(helper::Operation operation, const QStringList& paths, HelperCompletion<qint64> completion);
    void onReadyRead();
    void dropConnection(std::exception_ptr reason);
    void deliver(std::function<void()> work);

    QString m_socketPath;
    QString m_helperBundleID;
    UnixSocketStream* m_connection = nullptr;
    bool m_admitted = false;
    quint64 m_nextId = 1;
    std::map<quint64, Pending> m_pending;
    std::vector<QByteArray> m_unsent;  // requests made before the helper's hello
    QByteArray m_buffer;
};

}  // namespace tovlin
