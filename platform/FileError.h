#pragma once

#include "Error.h"

#include <QString>

namespace tovlin {

// The file-system error of the platform, with the Cocoa error code the rest of the
// program (and the user-facing texts) reason about. errno is mapped once, here.
class FileError final : public Error {
public:
    enum Code : int {
        ReadUnknown = 256,
        ReadNoPermission = 257,
        ReadNoSuchFile = 260,
        WriteUnknown = 512,
        WriteNoPermission = 513,
        WriteFileExists = 516,
        WriteOutOfSpace = 640,
        WriteVolumeReadOnly = 642,
    };
    enum class Access { Read, Write };

    FileError(int code, int posixError, QString path);

    // Maps an errno value from a read (listing, stat, open for reading) or a write
    // (create, move, remove) on path to its Cocoa code.
    static FileError fromErrno(int posixError, Access access, const QString& path);

    int code() const { return m_code; }
    int posixError() const { return m_posixError; }
    const QString& path() const { return m_path; }
    QString localizedDescription() const override;
    // The cause alone, without the file's name: the same words for every file that
    // failed for the same reason, so that many failures can be told as one.
    QString localizedReason() const;

private:
    int m_code;
    int m_posixError;
    QString m_path;
};

}  // namespace tovlin
