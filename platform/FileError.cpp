/*
 * Builds file errors from errno values and words them for the user. fromErrno sorts a POSIX error
 * into one of a few codes, depending on whether the access was a read or a write.
 * localizedDescription turns the code into a sentence naming the file, and localizedReason gives
 * the reason alone. Codes with no sentence of their own fall back to the system's strerror text,
 * so an unusual error still says something specific.
 */
#include "FileError.h"

#include "LocalizedText.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace tovlin {

FileError::FileError(int code, int posixError, QString path)
    : m_code(code), m_posixError(posixError), m_path(std::move(path))
{
}

FileError FileError::fromErrno(int posixError, Access access, const QString& path)
{
    // Only the errors listed get their own code. Any other falls to ReadUnknown or WriteUnknown,
    // and the raw errno is kept beside it for the strerror text.
    int code;
    if (access == Access::Read) {
        switch (posixError) {
        case EACCES:
        case EPERM: code = ReadNoPermission; break;
        case ENOENT:
        case ENOTDIR: code = ReadNoSuchFile; break;
        default: code = ReadUnknown; break;
        }
    } else {
        switch (posixError) {
        case EACCES:
        case EPERM: code = WriteNoPermission; break;
        case EROFS: code = WriteVolumeReadOnly; break;
        case EEXIST:
        case ENOTEMPTY: code = WriteFileExists; break;
        case ENOSPC:
        case EDQUOT: code = WriteOutOfSpace; break;
        // A missing item on the write side still gets ReadNoSuchFile, so its text is the read
        // sentence "there is no such file".
        case ENOENT: code = ReadNoSuchFile; break;
        default: code = WriteUnknown; break;
        }
    }
    return FileError(code, posixError, path);
}

QString FileError::localizedDescription() const
{
    // The last path component names the file. When that is empty, as for "/a/b/" or an empty path,
    // the whole path is shown instead.
    const QString name = QFileInfo(m_path).fileName().isEmpty() ? m_path : QFileInfo(m_path).fileName();
    const QString reason = QString::fromLocal8Bit(std::strerror(m_posixError));
    switch (m_code) {
    case ReadNoPermission:
        return localizedText("error.file.read.noPermission",
                             "The file “%1” couldn’t be opened because you don’t have permission to view it.")
            .arg(name);
    case ReadNoSuchFile:
        return localizedText("error.file.read.noSuchFile",
                             "The file “%1” couldn’t be opened because there is no such file.")
            .arg(name);
    case WriteNoPermission:
        return localizedText("error.file.write.noPermission", "You don’t have permission to change “%1”.").arg(name);
    case WriteVolumeReadOnly:
        return localizedText("error.file.write.readOnlyVolume", "“%1” couldn’t be changed because the volume is read only.")
            .arg(name);
    case WriteFileExists:
        return localizedText("error.file.write.exists",
                             "“%1” couldn’t be saved because an item with the same name already exists.")
            .arg(name);
    case WriteOutOfSpace:
        return localizedText("error.file.write.outOfSpace", "“%1” couldn’t be saved because there isn’t enough space.")
            .arg(name);
    case WriteUnknown:
        return localizedText("error.file.write.other", "“%1” couldn’t be changed: %2.").arg(name, reason);
    // ReadUnknown and any code without a case of its own end here, with the strerror text as the
    // reason.
    default:
        return localizedText("error.file.read.other", "The file “%1” couldn’t be opened: %2.").arg(name, reason);
    }
}

QString FileError::localizedReason() const
{
    switch (m_code) {
    case ReadNoPermission:
    case WriteNoPermission:
        return localizedText("error.file.reason.noPermission", "You don’t have permission.");
    case ReadNoSuchFile: return localizedText("error.file.reason.noSuchFile", "There is no such file.");
    case WriteVolumeReadOnly: return localizedText("error.file.reason.readOnlyVolume", "The volume is read only.");
    case WriteFileExists:
        return localizedText("error.file.reason.exists", "An item with the same name already exists.");
    case WriteOutOfSpace: return localizedText("error.file.reason.outOfSpace", "There isn’t enough space on the disk.");
    default: return QString::fromLocal8Bit(std::strerror(m_posixError));
    }
}

}  // namespace tovlin
