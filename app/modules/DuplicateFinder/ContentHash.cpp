/*
 * Computes the SHA-256 of a file through the crypto EVP interface: the file is opened with
 * openFileToHash and fed to the digest in 1 MiB chunks. The URL form accepts only local-file URLs.
 */
#include "ContentHash.h"

#include "DuplicateSearch.h"
#include "PathBytes.h"

#include "Crypto.h"

#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace tovlin {

std::optional<QString> contentHash(const QString& path)
{
    const int fd = duplicates::openFileToHash(encodePath(path));
    if (fd < 0)
        return std::nullopt;
    constexpr size_t chunk = 1 << 20;
    std::unique_ptr<char[]> buffer(new char[chunk]);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(crypto::EVP_MD_CTX_new(), crypto::EVP_MD_CTX_free);
    bool ok = context && crypto::EVP_DigestInit_ex(context.get(), crypto::EVP_sha256(), nullptr) == 1;
    // A read shorter than a full chunk ends the loop as end of file. An empty file reads 0 at once
    // and yields the digest of no bytes.
    while (ok) {
        const ssize_t n = duplicates::readFully(fd, buffer.get(), chunk);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n > 0)
            ok = crypto::EVP_DigestUpdate(context.get(), buffer.get(), size_t(n)) == 1;
        if (size_t(n) < chunk)
            break;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Any digest length other than SHA-256's 32 bytes counts as failure before hexDigest formats
    // the digest.
    if (ok)
        ok = crypto::EVP_DigestFinal_ex(context.get(), digest, &length) == 1 && length == 32;
    ::close(fd);  // nothing was written: an error closing changes nothing
    if (!ok)
        return std::nullopt;
    return duplicates::hexDigest(digest);
}

std::optional<QString> contentHash(const QUrl& url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    return contentHash(url.toLocalFile());
}

}  // namespace tovlin
