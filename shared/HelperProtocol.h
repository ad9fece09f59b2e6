#pragma once

#include <QString>

namespace tovlin::helper {

// Names and values both programs must agree on.
inline constexpr char kServiceName[] = "com.tovlinsoft.tovlin.helper";
// Where the installed helper listens (its systemd socket unit names the same path).
inline constexpr char kSocketPath[] = "/run/com.tovlinsoft.tovlin.helper";
inline constexpr char kJobTarget[] = "system/com.tovlinsoft.tovlin.helper";
inline constexpr char kDaemonPlistName[] = "launchd.plist";
inline constexpr char kBundleName[] = "TovlinHelper";
inline constexpr char kShortVersion[] = "1.0.0";
inline constexpr char kBuildNumber[] = "1";
inline constexpr char kMinimumSystemVersion[] = "13.0";
inline constexpr char kTeamIdentifier[] = "Q7TW4M9XZP";
inline constexpr char kTeamIdentifierEntitlement[] = "com.apple.developer.team-identifier";
inline constexpr char kApplicationIdentifier[] = "Q7TW4M9XZP.com.tovlinsoft.tovlin.helper";

// The six operations, in declaration order; the value is the operation's number on the wire.
enum class Operation : int {
    DeleteItems = 1,
    TrashSize = 2,
    EmptyTrash = 3,
    GetVersion = 4,
    UnloadLaunchAgent = 5,
    DeletePrivilegedHelper = 6,
};

}  // namespace tovlin::helper
