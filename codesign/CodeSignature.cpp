/*
 * Signs a file by appending a block to it, and checks such blocks with an Ed25519 public key. The
 * block holds the entitlements JSON, a SHA-256 digest of the content before the block, an Ed25519
 * signature, and a 32-byte footer of little-endian lengths and version followed by the magic. The
 * signature covers a domain-tagged message built from the footer numbers, digest and entitlements.
 * Verification finds the footer at the end of the file or searches back for one, checks the
 * signature, and only then compares lengths and digest with the file. SigningKey wraps the OpenSSL
 * private key that makeSignatureBlock and signFile use.
 */
#include "CodeSignature.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include "Crypto.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovlin {

namespace {

// 16 bytes of magic end every block; the array keeps room for the terminating NUL, which is never
// written.
constexpr char kMagic[17] = "~TovlinSigned1~\n";
constexpr qsizetype kMagicSize = 16;
constexpr quint32 kFormatVersion = 1;
constexpr qsizetype kDigestSize = 32;
constexpr qsizetype kSignatureSize = 64;
// The footer holds an 8-byte content length, a 4-byte entitlements length and a 4-byte version,
// then the magic: 32 bytes in all. The fixed part of a block is therefore 32 + 64 + 32 = 128
// bytes.
constexpr qsizetype kFooterSize = 8 + 4 + 4 + kMagicSize;
// Everything of a block except the entitlements.
constexpr qsizetype kFixedBlockSize = kDigestSize + kSignatureSize + kFooterSize;
// How far from the end a block followed by extra bytes is still looked for.
constexpr qint64 kTrailingSearchWindow = 1024 * 1024;
// Prefixed to every signed message so that a signature made for this format cannot be taken for
// one over other data.
constexpr char kDomain[] = "tovlin-codesign-v1";

struct Footer {
    quint64 contentLength = 0;
    quint32 entitlementsLength = 0;
    quint32 version = 0;
};

// Appends the low bytes of value, least significant first: putLE(out, 0x0102, 2) appends 0x02 then
// 0x01.
void putLE(QByteArray& out, quint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// Reads little-endian by walking from the last byte down: bytes 02 01 give 0x0102.
quint64 getLE(const char* data, int bytes)
{
    quint64 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | quint8(data[i]);
    return value;
}

// The 16 number bytes of the footer, in the same order in the block and in the signed message.
QByteArray footerNumbers(const Footer& footer)
{
    QByteArray out;
    putLE(out, footer.contentLength, 8);
    putLE(out, footer.entitlementsLength, 4);
    putLE(out, footer.version, 4);
    return out;
}

// The message that is signed and verified: the domain with its NUL (19 bytes), the 16 footer
// numbers, the 32-byte digest, then the entitlements. Because the footer numbers are inside it,
// the lengths and version cannot change without breaking the signature.
QByteArray signedMessage(const Footer& footer, const QByteArray& digest, const QByteArray& entitlements)
{
    QByteArray message(kDomain, sizeof kDomain);  // the terminating NUL separates the domain
    message += footerNumbers(footer);
    message += digest;
    message += entitlements;
    return message;
}

// Reads exactly length bytes at offset, retrying after signals and short reads; returns false with
// errno set on failure.
bool preadAll(int fd, char* buffer, qint64 length, qint64 offset)
{
    while (length > 0) {
        const ssize_t n = ::pread(fd, buffer, size_t(length), offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;  // the file shrank under us
            return false;
        }
        buffer += n;
        length -= n;
        offset += n;
    }
    return true;
}

// SHA-256 of the first length bytes of fd.
std::optional<QByteArray> digestPrefix(int fd, qint64 length)
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(crypto::EVP_MD_CTX_new(), crypto::EVP_MD_CTX_free);
    // A context that cannot be made or started gives nullopt, which callers report as unreadable.
    if (!ctx || crypto::EVP_DigestInit_ex(ctx.get(), crypto::EVP_sha256(), nullptr) != 1)
        return std::nullopt;
    // Reads in 1 MiB chunks so large files are digested without being loaded whole; a length of 0
    // yields the digest of empty input.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 offset = 0;
    while (offset < length) {
        const qint64 chunk = std::min<qint64>(buffer.size(), length - offset);
        if (!preadAll(fd, buffer.data(), chunk, offset))
            return std::nullopt;
        crypto::EVP_DigestUpdate(ctx.get(), buffer.constData(), size_t(chunk));
        offset += chunk;
    }
    QByteArray digest(kDigestSize, Qt::Uninitialized);
    unsigned int size = 0;
    if (crypto::EVP_DigestFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(digest.data()), &size) != 1)
        return std::nullopt;
    return digest;
}

bool verifyEd25519(const Ed25519PublicKey& key, const QByteArray& message, const QByteArray& signature)
{
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        crypto::EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()), crypto::EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(crypto::EVP_MD_CTX_new(), crypto::EVP_MD_CTX_free);
    // A signature of any length other than 64 bytes is rejected before OpenSSL sees it.
    if (!pkey || !ctx || signature.size() != kSignatureSize)
        return false;
    if (crypto::EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
        return false;
    return crypto::EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            size_t(signature.size()),
                            reinterpret_cast<const unsigned char*>(message.constData()),
                            size_t(message.size()))
        == 1;
}

// A block whose footer starts at footerStart (an offset in the file).
struct LocatedBlock {
    Footer footer;
    qint64 blockStart = 0;  // offset of the entitlements
    qint64 footerEnd = 0;
};

// data must hold 32 bytes. The magic at offset 16 is checked before any number is read, and the
// numbers are returned unchecked.
std::optional<Footer> parseFooter(const char* data)
{
    if (std::memcmp(data + 16, kMagic, kMagicSize) != 0)
        return std::nullopt;
    Footer footer;
    footer.contentLength = getLE(data, 8);
    footer.entitlementsLength = quint32(getLE(data + 8, 4));
    footer.version = quint32(getLE(data + 12, 4));
    return footer;
}

SignatureCheck unreadable()
{
    SignatureCheck check;
    check.status = SignatureStatus::Unreadable;
    // Keeps the errno left by the failing call, falling back to EIO when errno is 0, so a failure
    // never reports 0.
    check.posixError = errno ? errno : EIO;
    return check;
}

SignatureCheck withStatus(SignatureStatus status)
{
    SignatureCheck check;
    check.status = status;
    return check;
}

}  // namespace

SignatureCheck verifyCodeSignature(int fd, const Ed25519PublicKey& key)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return unreadable();
    // Anything but a regular file counts as unreadable with EINVAL, not as unsigned.
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return unreadable();
    }
    const qint64 size = st.st_size;
    // A file shorter than the 128-byte fixed part cannot hold a block.
    if (size < kFixedBlockSize)
        return withStatus(SignatureStatus::Unsigned);

    // The block normally ends the file. When it does not, look for one a little before the
    // end: bytes appended after a signature are a change to signed content, not "unsigned".
    std::optional<LocatedBlock> located;
    bool atEnd = false;
    {
        char footerBytes[kFooterSize];
        // The last 32 bytes are tried first as the footer of a block that ends the file.
        if (!preadAll(fd, footerBytes, kFooterSize, size - kFooterSize))
            return unreadable();
        if (const auto footer = parseFooter(footerBytes)) {
            // blockStart is worked out after the checks below.
            located = LocatedBlock{*footer, 0, size};
            atEnd = true;
        }
    }
    if (!located) {
        // The search covers the last MiB, or the whole file when it is smaller. Occurrences of the
        // magic are tried from the last one backwards.
        const qint64 window = std::min(size, kTrailingSearchWindow);
        QByteArray tail(window, Qt::Uninitialized);
        if (!preadAll(fd, tail.data(), window, size - window))
            return unreadable();
        const QByteArray magic(kMagic, kMagicSize);
        for (qsizetype at = tail.lastIndexOf(magic); at >= 0;
             at = at > 0 ? tail.lastIndexOf(magic, at - 1) : -1) {
            const qsizetype footerStart = at - (kFooterSize - kMagicSize);
            // A magic this close to the start of the window has its footer outside it, and every
            // earlier occurrence would too, so the search stops.
            if (footerStart < 0)
                break;
            const auto footer = parseFooter(tail.constData() + footerStart);
            if (!footer)
                continue;
            // For example, in a 2,000,000-byte file the window is 1,048,576 bytes; a footer at
            // 900,000 in the window ends at 2,000,000 − 1,048,576 + 900,000 + 32 = 1,851,456 in
            // the file.
            const qint64 footerEnd = size - window + footerStart + kFooterSize;
            // Only a block consistent with its own position counts; a stray copy of the
            // magic inside data does not.
            if (footer->entitlementsLength <= kMaxEntitlementsSize
                && footer->contentLength + footer->entitlementsLength + kFixedBlockSize == quint64(footerEnd)) {
                located = LocatedBlock{*footer, 0, footerEnd};
                break;
            }
        }
        if (!located)
            return withStatus(SignatureStatus::Unsigned);
    }

    LocatedBlock& block = *located;
    const Footer& footer = block.footer;
    // These checks hold for both ways of finding the block: the known version, the entitlements
    // limit, and a block that fits before the footer's end. Failing any of them means an invalid
    // signature rather than an unsigned file.
    if (footer.version != kFormatVersion || footer.entitlementsLength > kMaxEntitlementsSize
        || qint64(footer.entitlementsLength) + kFixedBlockSize > block.footerEnd)
        return withStatus(SignatureStatus::SignatureInvalid);
    // For example, with content of 1000 bytes and entitlements of 20 bytes the file is 1148 bytes,
    // and blockStart = 1148 − 128 − 20 = 1000.
    block.blockStart = block.footerEnd - kFixedBlockSize - footer.entitlementsLength;

    // Entitlements, digest and signature are read in one go, in block order.
    QByteArray rest(footer.entitlementsLength + kDigestSize + kSignatureSize, Qt::Uninitialized);
    if (!preadAll(fd, rest.data(), rest.size(), block.blockStart))
        return unreadable();
    const QByteArray entitlements = rest.left(footer.entitlementsLength);
    const QByteArray digest = rest.mid(footer.entitlementsLength, kDigestSize);
    const QByteArray signature = rest.right(kSignatureSize);

    // The signature is checked before the content, so an altered block is reported as invalid even
    // when the content has changed too.
    if (!verifyEd25519(key, signedMessage(footer, digest, entitlements), signature))
        return withStatus(SignatureStatus::SignatureInvalid);

    // The signed fields are genuine; now compare them with what the file holds.
    if (!atEnd || footer.contentLength != quint64(block.blockStart))
        return withStatus(SignatureStatus::ContentModified);
    // The digest is recomputed only over the bytes before the block, which the check above makes
    // exactly contentLength long.
    const auto actual = digestPrefix(fd, block.blockStart);
    if (!actual)
        return unreadable();
    if (*actual != digest)
        return withStatus(SignatureStatus::ContentModified);

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(entitlements, &parseError);
    // Entitlements must parse as a JSON object; anything else, though signed, counts as an invalid
    // signature.
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return withStatus(SignatureStatus::SignatureInvalid);
    SignatureCheck check;
    check.status = SignatureStatus::Valid;
    check.entitlements = document.object();
    return check;
}

SignatureCheck verifyCodeSignature(const QString& path, const Ed25519PublicKey& key)
{
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK keeps the open from waiting on a FIFO or device; such files are then refused by
    // the regular-file check.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return unreadable();
    // The descriptor is closed once the check returns; the result holds nothing that refers to it.
    SignatureCheck check = verifyCodeSignature(fd, key);
    ::close(fd);
    return check;
}

std::optional<QJsonObject> readEntitlements(const QString& path, const Ed25519PublicKey& key)
{
    SignatureCheck check = verifyCodeSignature(path, key);
    // Entitlements come back only from a Valid check; every other status yields nothing.
    if (!check.isValid())
        return std::nullopt;
    return check.entitlements;
}

// --- keys -------------------------------------------------------------------------------

struct SigningKey::Impl {
    // The owned OpenSSL key is freed with the Impl. SigningKey is move-only through its
    // unique_ptr, and its methods use m_impl->key directly.
    EVP_PKEY* key = nullptr;
    ~Impl() { crypto::EVP_PKEY_free(key); }
};

SigningKey::SigningKey(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
SigningKey::SigningKey(SigningKey&&) noexcept = default;
SigningKey& SigningKey::operator=(SigningKey&&) noexcept = default;
SigningKey::~SigningKey() = default;

SigningKey SigningKey::generate()
{
    auto impl = std::make_unique<Impl>();
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
        crypto::EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), crypto::EVP_PKEY_CTX_free);
    // A failure to generate throws rather than returning an empty key.
    if (!ctx || crypto::EVP_PKEY_keygen_init(ctx.get()) != 1 || crypto::EVP_PKEY_keygen(ctx.get(), &impl->key) != 1)
        throw std::runtime_error("Ed25519 key generation failed");
    return SigningKey(std::move(impl));
}

std::optional<SigningKey> SigningKey::fromPem(const QByteArray& pem)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(crypto::BIO_new_mem_buf(pem.constData(), int(pem.size())), crypto::BIO_free);
    if (!bio)
        return std::nullopt;
    EVP_PKEY* key = crypto::PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr);
    if (!key)
        return std::nullopt;
    // Any private key type is parsed; one that is not Ed25519 is freed and refused.
    if (crypto::EVP_PKEY_id(key) != EVP_PKEY_ED25519) {
        crypto::EVP_PKEY_free(key);
        return std::nullopt;
    }
    auto impl = std::make_unique<Impl>();
    impl->key = key;
    return SigningKey(std::move(impl));
}

std::optional<SigningKey> SigningKey::fromPemFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // At most 64 KiB of the file is read as PEM text.
    auto key = fromPem(file.read(64 * 1024));
    if (!key && error)
        *error = QStringLiteral("%1 does not hold an Ed25519 private key in PEM form").arg(path);
    return key;
}

Ed25519PublicKey SigningKey::publicKey() const
{
    Ed25519PublicKey raw{};
    size_t length = raw.size();
    crypto::EVP_PKEY_get_raw_public_key(m_impl->key, raw.data(), &length);
    return raw;
}

QByteArray SigningKey::toPem() const
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(crypto::BIO_new(crypto::BIO_s_mem()), crypto::BIO_free);
    // No cipher is given, so the private key is written as unencrypted PEM.
    crypto::PEM_write_bio_PrivateKey(bio.get(), m_impl->key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    // data points into the BIO's own buffer, so it is copied into the QByteArray before the BIO is
    // freed on return.
    const long length = crypto::BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, int(length));
}

QByteArray SigningKey::sign(const QByteArray& message) const
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(crypto::EVP_MD_CTX_new(), crypto::EVP_MD_CTX_free);
    QByteArray signature(kSignatureSize, Qt::Uninitialized);
    size_t length = size_t(signature.size());
    // Any failure, or a signature that is not 64 bytes long, throws instead of returning a short
    // signature.
    if (!ctx || crypto::EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, m_impl->key) != 1
        || crypto::EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                          reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()))
            != 1
        || length != size_t(kSignatureSize))
        throw std::runtime_error("Ed25519 signing failed");
    return signature;
}

std::optional<Ed25519PublicKey> readPublicKeyFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray pem = file.read(64 * 1024);
    // A private-key PEM is accepted as well, and its public half is used; only otherwise is the
    // text read as a public key.
    if (auto key = SigningKey::fromPem(pem))
        return key->publicKey();
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(crypto::BIO_new_mem_buf(pem.constData(), int(pem.size())), crypto::BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        crypto::PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), crypto::EVP_PKEY_free);
    if (!key || crypto::EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) {
        if (error)
            *error = QStringLiteral("%1 does not hold an Ed25519 key in PEM form").arg(path);
        return std::nullopt;
    }
    Ed25519PublicKey raw{};
    size_t length = raw.size();
    crypto::EVP_PKEY_get_raw_public_key(key.get(), raw.data(), &length);
    return raw;
}

// --- signing ----------------------------------------------------------------------------

QByteArray makeSignatureBlock(const QByteArray& contentDigest, quint64 contentLength,
                              const QJsonObject& entitlements, const SigningKey& key)
{
    // Entitlements are stored as compact JSON and limited in bytes by the same
    // kMaxEntitlementsSize that verification enforces.
    const QByteArray entitlementBytes = QJsonDocument(entitlements).toJson(QJsonDocument::Compact);
    if (entitlementBytes.size() > qsizetype(kMaxEntitlementsSize))
        throw std::length_error("entitlements too large");
    Footer footer;
    footer.contentLength = contentLength;
    footer.entitlementsLength = quint32(entitlementBytes.size());
    footer.version = kFormatVersion;
    const QByteArray signature = key.sign(signedMessage(footer, contentDigest, entitlementBytes));
    // Block order is entitlements, digest, signature, footer numbers, magic; verification reads it
    // back from the end.
    QByteArray block = entitlementBytes;
    block += contentDigest;
    block += signature;
    block += footerNumbers(footer);
    block.append(kMagic, kMagicSize);
    return block;
}

namespace {

// The length of the content before a well-formed block that ends the file; the whole size
// when there is none.
qint64 contentLengthBeforeBlock(int fd, qint64 size)
{
    if (size < kFixedBlockSize)
        return size;
    char footerBytes[kFooterSize];
    // A read failure counts as no block, leaving the whole file as content.
    if (!preadAll(fd, footerBytes, kFooterSize, size - kFooterSize))
        return size;
    const auto footer = parseFooter(footerBytes);
    // Only a self-consistent block that ends the file is recognised, with lengths adding up
    // exactly to the file size. The signature is not checked here, so a block made with any key is
    // found.
    if (footer && footer->entitlementsLength <= kMaxEntitlementsSize
        && footer->contentLength + footer->entitlementsLength + kFixedBlockSize == quint64(size))
        return qint64(footer->contentLength);
    return size;
}

}  // namespace

bool stripCodeSignature(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        if (error)
            *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    const qint64 content = contentLengthBeforeBlock(file.handle(), file.size());
    // A file without a block at its end is left unchanged and still counts as success.
    if (content != file.size() && !file.resize(content)) {
        if (error)
            *error = QStringLiteral("cannot shorten %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool signFile(const QString& path, const QJsonObject& entitlements, const SigningKey& key, QString* error)
{
    auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(path, input.errorString()));
    const int fd = input.handle();
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return fail(QStringLiteral("%1 is not a regular file").arg(path));

    // An existing block at the end (from any key) is dropped: the content is what precedes it.
    const qint64 contentLength = contentLengthBeforeBlock(fd, st.st_size);
    // The digest covers only the content, so re-signing a signed file digests the same bytes as
    // signing it unsigned.
    const auto digest = digestPrefix(fd, contentLength);
    if (!digest)
        return fail(QStringLiteral("cannot read %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    QByteArray block;
    try {
        block = makeSignatureBlock(*digest, quint64(contentLength), entitlements, key);
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }

    // QSaveFile writes to a temporary file and replaces path only on commit, so a failure part-way
    // leaves the original in place. The input stays open for reading meanwhile.
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(path, output.errorString()));
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    // The content is copied from the still-open original in 1 MiB chunks, and the block is
    // appended after it.
    for (qint64 offset = 0; offset < contentLength;) {
        const qint64 chunk = std::min<qint64>(buffer.size(), contentLength - offset);
        if (!preadAll(fd, buffer.data(), chunk, offset))
            return fail(QStringLiteral("cannot read %1").arg(path));
        if (output.write(buffer.constData(), chunk) != chunk)
            return fail(QStringLiteral("cannot write %1: %2").arg(path, output.errorString()));
        offset += chunk;
    }
    if (output.write(block) != block.size())
        return fail(QStringLiteral("cannot write %1: %2").arg(path, output.errorString()));
    if (!output.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(path, output.errorString()));
    // The replacement is a new file: give it the mode the signed program had.
    if (::chmod(QFile::encodeName(path).constData(), st.st_mode & 07777) != 0)
        return fail(QStringLiteral("cannot set the mode of %1").arg(path));
    return true;
}

QString signatureStatusName(SignatureStatus status)
{
    switch (status) {
    case SignatureStatus::Valid:
        return QStringLiteral("valid");
    case SignatureStatus::Unsigned:
        return QStringLiteral("unsigned");
    case SignatureStatus::SignatureInvalid:
        return QStringLiteral("signature does not verify");
    case SignatureStatus::ContentModified:
        return QStringLiteral("signed content changed");
    case SignatureStatus::Unreadable:
        return QStringLiteral("unreadable");
    }
    // Reached only with a value outside the enumerators, giving an empty name.
    return {};
}

}  // namespace tovlin
