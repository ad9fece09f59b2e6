#pragma once

#include "CodeSignature.h"
#include "CodeSignatureValidator.h"

#include <vector>

namespace tovlin {

// The code-signature validator of this platform: the appended Ed25519 signatures the team
// signs its programs with. A file without a signature block is unsigned (-67062); a block
// that no trusted key verifies is a signature failure (-67061); a block that verifies over
// bytes that have changed since is a bad resource (-67054); a valid one is 0.
//
// An application bundle is judged by its main executable, Contents/MacOS/ + the
// CFBundleExecutable of Contents/Info.plist. No code object can be made (nullopt) for a path
// that is missing or unreadable, not a regular file or a bundle, or a bundle whose
// executable is not named by a single path component or resolves outside the bundle.
// The flags change nothing: there is no network check and one architecture per file.
class AppendedSignatureValidator final : public CodeSignatureValidator {
public:
    explicit AppendedSignatureValidator(std::vector<Ed25519PublicKey> trustedKeys = {teamPublicKey()});

    std::optional<int> validate(const QString& path, unsigned flags) const override;

    // The main executable of the bundle at bundlePath; nullopt when it has none we accept.
    static std::optional<QString> bundleExecutable(const QString& bundlePath);

private:
    std::vector<Ed25519PublicKey> m_keys;
};

}  // namespace tovlin
