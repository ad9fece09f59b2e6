#pragma once

#include <QString>

#include <optional>

namespace tovlin {

// Code-signing status codes a validator returns.
namespace codesignstatus {
inline constexpr int success = 0;
inline constexpr int unsignedCode = -67062;
inline constexpr int badResource = -67054;
inline constexpr int signatureFailed = -67061;
inline constexpr int revokedNotarization = -66992;
}  // namespace codesignstatus

// Validation flags, with the values the checks pass.
namespace codesignflags {
inline constexpr unsigned checkAllArchitectures = 0x1;
inline constexpr unsigned strictValidate = 0x10;
inline constexpr unsigned noNetworkAccess = 0x20000000;
}  // namespace codesignflags

// Static code-signature validation of a file or an application bundle.
class CodeSignatureValidator {
public:
    virtual ~CodeSignatureValidator() = default;
    // nullopt when no code object can be made for path (nothing there, unreadable, not
    // something that can carry a signature); otherwise 0 for a valid signature or one of
    // the codesignstatus codes.
    virtual std::optional<int> validate(const QString& path, unsigned flags) const = 0;
};

}  // namespace tovlin
