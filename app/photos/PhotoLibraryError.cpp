/*
 * Turns a photo-library error into the sentence shown to the user, choosing the text by the
 * error's kind and filling in the subject wherever the text has room for it.
 */
#include "PhotoLibraryError.h"

namespace tovlin {

PhotoLibraryError::PhotoLibraryError(Kind kind, QString subject) : m_kind(kind), m_subject(std::move(subject)) {}

QString PhotoLibraryError::localizedDescription() const
{
    // Only libraryMissing, catalogueMissing, unsupportedVersion and failed use the subject. failed
    // breaks out of the switch to the general text below, which also serves any value outside the
    // listed kinds.
    switch (m_kind) {
    case Kind::libraryMissing:
        return QStringLiteral("No photo library was found at \u201c%1\u201d.").arg(m_subject);
    case Kind::catalogueMissing:
        return QStringLiteral("The photo library at \u201c%1\u201d has no catalogue.").arg(m_subject);
    case Kind::locked:
        return QStringLiteral("The photo library is in use by another program. Try again when it has finished.");
    case Kind::corrupt:
        return QStringLiteral("The photo library\u2019s catalogue is damaged and cannot be read.");
    case Kind::unsupportedVersion:
        return QStringLiteral("The photo library\u2019s catalogue has version %1, which this version of Tovlin "
                              "cannot read.")
            .arg(m_subject);
    case Kind::notAuthorized:
        return QStringLiteral("Tovlin is not allowed to change the photo library.");
    case Kind::failed:
        break;
    }
    return QStringLiteral("The photo library could not be changed: %1.").arg(m_subject);
}

}  // namespace tovlin
