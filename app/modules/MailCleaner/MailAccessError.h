#pragma once

#include "Error.h"

namespace tovlin {

// The Mail data folder could not be listed: without Full Disk Access (or without any
// Mail folder) there is nothing the module can look at.
class MailAccessError final : public Error {
public:
    QString localizedDescription() const override;
};

// The desktop has no mail client whose attachment folder the module knows, so there is
// nothing to look at (rather than an access the user could grant).
class MailFolderUnknownError final : public Error {
public:
    QString localizedDescription() const override;
};

}  // namespace tovlin
