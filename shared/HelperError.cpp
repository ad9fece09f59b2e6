/*
 * Builds the helper's operation errors and turns them into a domain, code and description triple
 * that can cross to the application. Each factory sets the kind and only the fields that kind
 * uses. localizedDescription formats those fields, and bridged() packs the domain, the kind's
 * numeric value and that text into a BridgedError. defaultDescription renders a FileError in the
 * platform's error-description style so it can serve as a deletion failure's underlying text.
 */
#include "HelperError.h"

#include "FileError.h"
#include "PathBytes.h"

#include <QStringList>

#include <cstring>

namespace tovlin {

BridgedError::BridgedError(QString domain, qint64 code, QString description)
    : m_domain(std::move(domain)), m_code(code), m_description(std::move(description))
{
}

const QString& HelperError::errorDomain()
{
    // A function-local static is built once on first call, and every bridged error after that
    // shares the same QString.
    static const QString domain = QStringLiteral("TovlinShared.HelperError");
    return domain;
}

HelperError HelperError::pathNotAllowed(const QString& path)
{
    HelperError error(PathNotAllowed);
    error.m_path = path;
    return error;
}

HelperError HelperError::deletionFailed(const QString& path, const QString& underlying)
{
    HelperError error(DeletionFailed);
    error.m_path = path;
    error.m_underlying = underlying;
    return error;
}

HelperError HelperError::deletionFailed(const QString& path, const FileError& underlying)
{
    // This overload only turns the FileError into text first, so both deletionFailed overloads
    // store the same kind of string in m_underlying.
    return deletionFailed(path, defaultDescription(underlying));
}

HelperError HelperError::launchctlFailed(int status)
{
    HelperError error(LaunchctlFailed);
    error.m_status = status;
    return error;
}

HelperError HelperError::callerNotAuthorized()
{
    return HelperError(CallerNotAuthorized);
}

QString HelperError::localizedDescription() const
{
    switch (m_kind) {
    case PathNotAllowed:
        return QStringLiteral("Path not in allowlist: ") + displayPath(m_path);
    case DeletionFailed:
        return QStringLiteral("Failed to delete ") + displayPath(m_path) + QStringLiteral(": ") + m_underlying;
    case LaunchctlFailed:
        return QStringLiteral("launchctl unload exited with status ") + QString::number(m_status);
    case CallerNotAuthorized:
        return QStringLiteral("XPC caller is not authorized");
    }
    // Reached only when m_kind holds a value outside the four enumerators; the description is then
    // empty.
    return {};
}

BridgedError HelperError::bridged() const
{
    // The code is the enum value itself, so a DeletionFailed error always bridges with code 1.
    return BridgedError(errorDomain(), m_kind, localizedDescription());
}

QString defaultDescription(const FileError& error)
{
    // Example: a FileError with code 4, description "x", an empty path and POSIX error 0 gives
    // Error Domain=NSCocoaErrorDomain Code=4 "x" with no UserInfo part.
    QString text = QStringLiteral("Error Domain=NSCocoaErrorDomain Code=%1 \"%2\"")
                       .arg(error.code())
                       .arg(error.localizedDescription());
    QStringList info;
    if (!error.path().isEmpty())
        info << QStringLiteral("NSFilePath=") + error.path();
    // A POSIX error of 0 means there is none to report. strerror supplies the system's message,
    // which is decoded with the local 8-bit encoding.
    if (error.posixError() != 0)
        info << QStringLiteral("NSUnderlyingError=Error Domain=NSPOSIXErrorDomain Code=%1 \"%2\"")
                    .arg(error.posixError())
                    .arg(QString::fromLocal8Bit(std::strerror(error.posixError())));
    if (!info.isEmpty())
        text += QStringLiteral(" UserInfo={") + info.join(QStringLiteral(", ")) + QLatin1Char('}');
    return text;
}

}  // namespace tovlin
