#pragma once

#include "CodeSignature.h"
#include "UniqueFd.h"

#include <optional>
#include <sys/types.h>
#include <vector>

namespace tovlin::helper {

// Who may talk to the helper.
struct AuthorizationPolicy {
    Ed25519PublicKey teamKey = teamPublicKey();
    // Besides root, only members of this group (the group the socket belongs to) pass.
    std::optional<gid_t> allowedGroup;
    // Test build only: wait this long before looking at the peer, so a test can change
    // what the peer is in between.
    int delayMs = 0;
};

// The peer as the kernel describes it at accept time. The pidfd pins the very process
// that connected: if it exits, its number can be reused, but the pidfd never refers to the
// newcomer.
struct PeerIdentity {
    pid_t pid = 0;
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;   // supplementary groups
    UniqueFd pidfd;              // from SO_PEERPIDFD, or pidfd_open on older kernels
    bool pidfdFromSocket = false;
    quint64 acceptedAtTicks = 0;  // clock ticks since boot, for the older-kernel check
};

// Reads the peer's credentials of an accepted Unix socket. nullopt when the kernel has
// none to give (the connection is then refused).
std::optional<PeerIdentity> capturePeer(int socketFd);

enum class Refusal {
    None,
    NotInGroup,          // neither root nor a member of the socket's group
    ProcessGone,         // the connecting process exited (its number may be someone else's now)
    ExecutableUnreadable,
    NotValidlySigned,    // unsigned, another key, or changed since signing
    WrongTeam,           // signed, but the team identifier entitlement is missing or differs
    ForeignCode,         // runs code from a file that someone other than root could have written
};

// The caller check: group membership, then the signature of the executable of the very
// process that connected, then its team identifier, compared byte for byte, then the code
// the process runs: every executable mapping must be the signed executable itself or a
// file that only root (or the helper's own account) can change. A signed program with a
// library preloaded from someone's home folder runs that library's code as its own.
Refusal authorizePeer(const PeerIdentity& peer, const AuthorizationPolicy& policy);

// Clock ticks since boot now, in the unit of /proc/<pid>/stat's start time.
quint64 bootTicksNow();

}  // namespace tovlin::helper
