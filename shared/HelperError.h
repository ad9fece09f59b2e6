#pragma once

#include "Error.h"

#include <QString>

namespace tovlin {

class FileError;

// An error as it crosses between the helper and the application: the platform error
// object's domain, code and description. The client rethrows what the helper sent as one
// of these, unchanged.
class BridgedError final : public Error {
public:
    BridgedError(QString domain, qint64 code, QString description);

    const QString& domain() const { return m_domain; }
    qint64 code() const { return m_code; }
    QString localizedDescription() const override { return m_description; }

    bool operator==(const BridgedError& other) const
    {
        return m_domain == other.m_domain && m_code == other.m_code && m_description == other.m_description;
    }

private:
    QString m_domain;
    qint64 m_code;
    QString m_description;
};

// The error both programs declare for the helper's operations.
class HelperError final : public Error {
public:
    // In declaration order; the value is the bridged error code.
    enum Kind : int {
        PathNotAllowed = 0,
        DeletionFailed = 1,
        LaunchctlFailed = 2,
        CallerNotAuthorized = 3,
    };

    // The domain the bridged form carries.
    static const QString& errorDomain();

    static HelperError pathNotAllowed(const QString& path);
    // underlying: the default textual description of the error the file operation raised.
    static HelperError deletionFailed(const QString& path, const QString& underlying);
    static HelperError deletionFailed(const QString& path, const FileError& underlying);
    static HelperError launchctlFailed(int status);
    static HelperError callerNotAuthorized();

    Kind kind() const { return m_kind; }
    const QString& path() const { return m_path; }
    const QString& underlying() const { return m_underlying; }
    int status() const { return m_status; }

    QString localizedDescription() const override;
    BridgedError bridged() const;

private:
    explicit HelperError(Kind kind) : m_kind(kind) {}
    Kind m_kind;
    QString m_path;
    QString m_underlying;
    int m_status = 0;
};

// The platform's default textual description of a file error, as it appears inside
// "Failed to delete …: …".
QString defaultDescription(const FileError& error);

}  // namespace tovlin
