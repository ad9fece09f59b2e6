#pragma once

#include <QSet>
#include <QString>

namespace tovlin {

// The persisted list of ignored finding signatures, as the security store sees it.
class ThreatIgnoreList {
public:
    virtual ~ThreatIgnoreList() = default;
    virtual QSet<QString> ignoredThreatSignatures() const = 0;
    // Adds signature to the list, which persists itself.
    virtual void ignoreThreatSignature(const QString& signature) = 0;
};

// Moves an item to the user's Trash. Called on a worker thread; throws an Error when the
// item cannot be moved (it then stays where it is).
class ThreatTrash {
public:
    virtual ~ThreatTrash() = default;
    virtual void moveToTrash(const QString& path) const = 0;
};

}  // namespace tovlin
