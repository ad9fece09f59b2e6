#pragma once

#include "Error.h"

namespace tovlin {

// The photo library could not be read or changed. Each kind has its own text so the
// user learns what to do (close the other program, restore a backup, ...).
class PhotoLibraryError final : public Error {
public:
    enum class Kind {
        libraryMissing,      // no library folder
        catalogueMissing,    // a folder without a catalogue
        locked,              // another program holds the catalogue
        corrupt,             // not a catalogue, or a damaged one
        unsupportedVersion,  // a catalogue written by another version
        notAuthorized,       // a change without read-write access
        failed,              // anything else the database reports
    };

    PhotoLibraryError(Kind kind, QString subject);

    Kind kind() const { return m_kind; }
    QString localizedDescription() const override;

private:
    Kind m_kind;
    QString m_subject;  // the library's path, the version found or the database's message
};

}  // namespace tovlin
