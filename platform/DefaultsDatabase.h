#pragma once

#include "Error.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <mutex>
#include <optional>

namespace tovlin {

// The per-user key-value store behind the settings: one property-list dictionary in a
// file (normally ~/Library/Preferences/com.tovlinsoft.tovlin.plist). Values are the
// property-list types of PropertyList.h (QDateTime, qint64, bool, double, QString,
// QByteArray, QVariantList, QVariantMap).
//
// Every write replaces the file atomically (a temporary file in the same folder,
// fsync, rename), so a crash leaves the old or the new file, never a torn one. Writers
// in other threads or processes are serialised by a lock on the folder, and each write
// re-reads the file first so that it changes only its own key. A file that cannot be
// read or parsed is moved aside under a name ending in ".corrupt-<time>" and the store
// starts empty; nothing is discarded silently. A file that is a symbolic link (a dotfiles
// setup) is written through to the link's target; temporary files left by a writer that
// was killed are removed by the next write.
//
// Safe to use from any thread.
class DefaultsDatabase {
public:
    explicit DefaultsDatabase(QString filePath);
    DefaultsDatabase(const DefaultsDatabase&) = delete;
    DefaultsDatabase& operator=(const DefaultsDatabase&) = delete;

    static QString standardPath(const QString& home);

    const QString& filePath() const { return m_path; }

    // The value under key; an invalid QVariant when there is none.
    QVariant object(const QString& key) const;
    // Stores value under key; an invalid value removes the key. Throws FileError or
    // PropertyListError when the file cannot be written (the value is then kept in memory).
    void setObject(const QString& key, const QVariant& value);
    void removeObject(const QString& key) { setObject(key, QVariant()); }
    // Changes the stored dictionary as it is on disk now: under the lock, the file is read
    // again, change is applied to it, and the file is written only if change altered
    // something. Use it for read-modify-write of a value (adding to a list), so that
    // concurrent changes by other processes are kept. Throws as setObject.
    void modify(const std::function<void(QVariantMap& values)>& change);
    QVariantMap dictionary() const;

    // Reads the file again, picking up what other writers stored.
    void reload();

    // From now on every change is kept in memory for this run only and the write throws
    // WritesRefusedError with reason: for a settings file in a home the user may not
    // change (another user's, see PlaceRule.h).
    void refuseWrites(QString reason);

    // Where the last unreadable file was moved to, if one was.
    std::optional<QString> setAsidePath() const;
    // Keeps a copy of the file as it is now beside it, under the same kind of name as an
    // unreadable file; for a file whose values are partly unusable and will be rewritten.
    // Returns the copy's path (also reported by setAsidePath afterwards).
    std::optional<QString> keepCopyAside();

private:
    // Called with m_mutex held (and, for writes, the folder lock).
    // nullopt when the file was unreadable (it has been set aside); empty when missing.
    std::optional<QVariantMap> readLocked();
    void writeLocked(const QVariantMap& values);
    // The file that writes replace: the target of m_path when that is a symbolic link.
    QString writeTarget() const;
    std::optional<QString> asideName(const std::function<bool(const QByteArray&)>& place);

    QString m_path;
    mutable std::mutex m_mutex;
    QVariantMap m_values;
    std::optional<QString> m_setAside;
    QString m_writesRefused;
};

// A change of the settings that was not written because writes are refused.
class WritesRefusedError final : public Error {
public:
    explicit WritesRefusedError(QString reason) : m_reason(std::move(reason)) {}
    QString localizedDescription() const override { return m_reason; }

private:
    QString m_reason;
};

}  // namespace tovlin
