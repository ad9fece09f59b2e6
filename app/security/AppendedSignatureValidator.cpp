/*
 * Checks appended Ed25519 signatures on a program file or on a bundle's main executable. validate
 * turns a directory into the executable named by its Info.plist through bundleExecutable, then
 * opens the result as a regular file. It then tries each trusted key in turn and maps the first
 * decisive answer to a code-signing status.
 */
#include "AppendedSignatureValidator.h"

#include "BoundedFile.h"
#include "SystemAccess.h"
#include "FileSystem.h"
#include "PosixPath.h"
#include "PropertyList.h"

namespace tovlin {

AppendedSignatureValidator::AppendedSignatureValidator(std::vector<Ed25519PublicKey> trustedKeys)
    : m_keys(std::move(trustedKeys))
{
}

std::optional<QString> AppendedSignatureValidator::bundleExecutable(const QString& bundlePath)
{
    const QString contents = joinPath(bundlePath, QStringLiteral("Contents"));
    const plist::Limits limits;
    const RegularFileContent file = readRegularFile(joinPath(contents, QStringLiteral("Info.plist")), limits.maxBytes);
    // A missing, unreadable or unparsable Info.plist means the bundle has no executable we accept.
    if (!file.ok())
        return std::nullopt;
    QVariant info;
    try {
        info = plist::parse(file.bytes, limits);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const QVariant name = info.toMap().value(QStringLiteral("CFBundleExecutable"));
    if (name.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString executable = name.toString();
    // A name that is not one plain component could point anywhere on the disk.
    if (executable.isEmpty() || executable == QLatin1String(".") || executable == QLatin1String("..")
        || executable.contains(QLatin1Char('/')) || executable.contains(QChar(0)))
        return std::nullopt;
    const QString path = joinPath(joinPath(contents, QStringLiteral("MacOS")), executable);
    // Contents or MacOS may themselves be links, so the resolved path must still lie inside the
    // bundle.
    if (!security::isContainedEntry(bundlePath, path))
        return std::nullopt;
    return path;
}

std::optional<int> AppendedSignatureValidator::validate(const QString& path, unsigned /*flags*/) const
{
    QString target = path;
    if (isDirectoryFollowingLinks(path)) {
        const auto executable = bundleExecutable(path);
        if (!executable)
            return std::nullopt;
        target = *executable;
    }
    // A FIFO in place of a program cannot stall the scan: it is refused at the open.
    const OpenedRegularFile program = openRegularFile(target);
    if (!program)
        return std::nullopt;
    // The starting value stands when every key reports SignatureInvalid, and also when the key
    // list is empty.
    std::optional<int> status = codesignstatus::signatureFailed;
    for (const Ed25519PublicKey& key : m_keys) {
        const SignatureCheck check = verifyCodeSignature(program.fd.get(), key);
        switch (check.status) {
        case SignatureStatus::Valid: status = codesignstatus::success; break;
        case SignatureStatus::Unsigned: status = codesignstatus::unsignedCode; break;
        case SignatureStatus::ContentModified: status = codesignstatus::badResource; break;
        // An unreadable signature ends the loop with nullopt, as if no code object could be made.
        case SignatureStatus::Unreadable: status = std::nullopt; break;
        // continue moves on to the next key; every other case reaches the break and ends the loop.
        case SignatureStatus::SignatureInvalid: continue;  // perhaps another trusted key made it
        }
        break;
    }
    return status;
}

}  // namespace tovlin
