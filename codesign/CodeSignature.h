#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace tovlin {

// Appended code signatures.
//
// A signed file is its original bytes followed by one signature block:
//
//   content (N bytes) | entitlements (E bytes, compact JSON object)
//   | SHA-256 of content (32) | Ed25519 signature (64)
//   | footer: N (u64 LE), E (u32 LE), format version (u32 LE), magic (16)
//
// The signature covers a fixed domain string, the footer's numbers, the content digest
// and the entitlements, so every byte before the signature and the entitlements that
// grant rights are bound to the team's key. The kernel ignores bytes after an ELF
// image's segments, so a signed program still runs.

using Ed25519PublicKey = std::array<unsigned char, 32>;

enum class SignatureStatus {
    Valid,             // made with the key, content unchanged since signing
    Unsigned,          // no signature block
    SignatureInvalid,  // a block is there but does not verify with the key
    ContentModified,   // the block verifies but the signed bytes changed (or bytes follow it)
    Unreadable,        // the file could not be read
};

struct SignatureCheck {
    SignatureStatus status = SignatureStatus::Unreadable;
    QJsonObject entitlements;  // the signed entitlements; empty unless status is Valid
    int posixError = 0;        // the read failure when status is Unreadable

    bool isValid() const { return status == SignatureStatus::Valid; }
};

// Entitlements larger than this are not accepted when verifying (nor written when signing).
inline constexpr quint32 kMaxEntitlementsSize = 64 * 1024;

// The key of the team the product is signed by, compiled in at build time.
const Ed25519PublicKey& teamPublicKey();

// Checks the file open on fd (read with pread; the offset is not moved).
SignatureCheck verifyCodeSignature(int fd, const Ed25519PublicKey& key);
SignatureCheck verifyCodeSignature(const QString& path, const Ed25519PublicKey& key = teamPublicKey());

// The signed entitlements of a validly signed file; nullopt for any other status.
std::optional<QJsonObject> readEntitlements(const QString& path,
                                            const Ed25519PublicKey& key = teamPublicKey());

// An Ed25519 private key.
class SigningKey {
public:
    SigningKey(SigningKey&&) noexcept;
    SigningKey& operator=(SigningKey&&) noexcept;
    ~SigningKey();

    static SigningKey generate();
    static std::optional<SigningKey> fromPem(const QByteArray& pem);
    static std::optional<SigningKey> fromPemFile(const QString& path, QString* error = nullptr);

    Ed25519PublicKey publicKey() const;
    QByteArray toPem() const;
    QByteArray sign(const QByteArray& message) const;

private:
    struct Impl;
    explicit SigningKey(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

// A public key from a PEM file holding either a public or a private Ed25519 key.
std::optional<Ed25519PublicKey> readPublicKeyFile(const QString& path, QString* error = nullptr);

// The signature block for content with these entitlements.
QByteArray makeSignatureBlock(const QByteArray& contentDigest, quint64 contentLength,
                              const QJsonObject& entitlements, const SigningKey& key);

// Signs the file in place: an existing signature block at its end is replaced, so signing
// twice leaves one block. The new file is written beside it and renamed over it, keeping
// its permissions. false with *error set when it cannot.
bool signFile(const QString& path, const QJsonObject& entitlements, const SigningKey& key,
              QString* error = nullptr);

// Removes the signature block at the end of the file, leaving the content as it was
// before signing. A file without one is left alone. false with *error set when it cannot.
bool stripCodeSignature(const QString& path, QString* error = nullptr);

// The text of a status, for the signing tool and diagnostics.
QString signatureStatusName(SignatureStatus status);

}  // namespace tovlin
