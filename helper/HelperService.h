#pragma once

#include "HelperWire.h"
#include "PathRules.h"

#include <QString>

#include <sys/types.h>

namespace tovlin::helper {

// What the helper was built or started with. Production values are fixed; only the test
// build of the helper lets a command line change them.
struct ServiceSettings {
    PathRules rules = PathRules::production();
    // The replacement launchctl the installer puts beside the helper.
    QString launchctl = QStringLiteral("/usr/local/libexec/tovlin/launchctl");
    // When set, every caller's home folder is taken to be this (tests point it into a
    // temporary folder); otherwise the caller's account home from the user database.
    QString homeOverride;
};

// The admitted caller of one connection, as the kernel reported it at connect time.
struct Caller {
    uid_t uid = 0;
    gid_t gid = 0;
    pid_t pid = 0;
};

// Path lookups one request may cost in all: a request of the largest size, of ordinary
// paths, stays well below it; one built of link chains is stopped after about a second.
inline constexpr qint64 kMaxRequestResolutionSteps = 256 * 1024;

// The six operations. Every message gets exactly one reply; nothing is kept between
// messages.
class HelperService {
public:
    HelperService(const ServiceSettings& settings, const Caller& caller);

    Reply handle(const Request& request) const;

    // The operations themselves (each returns the reply minus its id).
    Reply deleteItems(const std::vector<WirePath>& paths) const;
    Reply trashSize(const WirePath& trashPath) const;
    Reply emptyTrash(const WirePath& trashPath) const;
    Reply getVersion() const;
    Reply unloadLaunchAgent(const WirePath& plistPath) const;
    Reply deletePrivilegedHelper(const WirePath& path) const;

    // The caller's home folder: the settings' override, else the account's home; empty
    // when the account has none.
    QString callerHome() const;

private:
    // The resolved form of one path of the current request, its steps drawn both from the
    // path's own budget and from what is left of the request's.
    Resolution resolve(const QString& path) const;
    // The error for a path that could not be resolved (or nullopt when it was).
    std::optional<WireError> resolutionError(const Resolution& resolution, const QString& path) const;

    const ServiceSettings& m_settings;
    Caller m_caller;
    // Path lookups the rest of this request may still cost (one service object serves
    // one request).
    mutable qint64 m_requestSteps = kMaxRequestResolutionSteps;
};

}  // namespace tovlin::helper
