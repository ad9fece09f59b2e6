/*
 * Converts the threat model's enums to and from the strings that name their cases, maps
 * code-signing statuses to signature results, and gives findings a signature and a hash. Each
 * fromRawValue walks its allCases array and compares against rawValue, so a case left out of
 * allCases or of the switch can never be parsed back. The finding's hash mixes the same fields
 * that the defaulted equality compares.
 */
#include "ThreatModel.h"

namespace tovlin {

namespace securitymoduleid {

QString rawValue(SecurityModuleID id)
{
    switch (id) {
    case SecurityModuleID::malwareScan: return QStringLiteral("malwareScan");
    }
    // Reached only for a value outside the declared cases, such as one cast from an integer.
    return {};
}

std::optional<SecurityModuleID> fromRawValue(const QString& raw)
{
    // A linear search over allCases; any text that is not exactly "malwareScan" (the comparison is
    // case-sensitive) gives nullopt.
    for (SecurityModuleID id : allCases) {
        if (rawValue(id) == raw)
            return id;
    }
    return std::nullopt;
}

}  // namespace securitymoduleid

namespace threatseverity {

QString rawValue(ThreatSeverity severity)
{
    switch (severity) {
    case ThreatSeverity::info: return QStringLiteral("info");
    case ThreatSeverity::warning: return QStringLiteral("warning");
    case ThreatSeverity::critical: return QStringLiteral("critical");
    }
    return {};
}

std::optional<ThreatSeverity> fromRawValue(const QString& raw)
{
    for (ThreatSeverity severity : allCases) {
        if (rawValue(severity) == raw)
            return severity;
    }
    return std::nullopt;
}

}  // namespace threatseverity

namespace threatcategory {

QString rawValue(ThreatCategory category)
{
    switch (category) {
    case ThreatCategory::launchAgent: return QStringLiteral("launchAgent");
    case ThreatCategory::launchDaemon: return QStringLiteral("launchDaemon");
    case ThreatCategory::appSignature: return QStringLiteral("appSignature");
    case ThreatCategory::browserExtension: return QStringLiteral("browserExtension");
    case ThreatCategory::browserHomepage: return QStringLiteral("browserHomepage");
    case ThreatCategory::configProfile: return QStringLiteral("configProfile");
    case ThreatCategory::behavioralAnomaly: return QStringLiteral("behavioralAnomaly");
    }
    return {};
}

std::optional<ThreatCategory> fromRawValue(const QString& raw)
{
    // At most seven comparisons, one for each category; unknown text gives nullopt.
    for (ThreatCategory category : allCases) {
        if (rawValue(category) == raw)
            return category;
    }
    return std::nullopt;
}

}  // namespace threatcategory

namespace signatureresult {

QString text(SignatureResult result)
{
    switch (result) {
    case SignatureResult::valid: return QStringLiteral("valid");
    case SignatureResult::unsignedCode: return QStringLiteral("unsigned");
    case SignatureResult::badResource: return QStringLiteral("badResource");
    case SignatureResult::cryptoFailure: return QStringLiteral("cryptoFailure");
    case SignatureResult::revoked: return QStringLiteral("revoked");
    case SignatureResult::invalid: return QStringLiteral("invalid");
    }
    return {};
}

// Only five statuses map to a result; SignatureResult::invalid is never produced here, and any
// other status gives nullopt.
std::optional<SignatureResult> fromStatus(int status)
{
    switch (status) {
    case codesignstatus::success: return SignatureResult::valid;
    case codesignstatus::unsignedCode: return SignatureResult::unsignedCode;
    case codesignstatus::badResource: return SignatureResult::badResource;
    case codesignstatus::signatureFailed: return SignatureResult::cryptoFailure;
    case codesignstatus::revokedNotarization: return SignatureResult::revoked;
    default: return std::nullopt;
    }
}

}  // namespace signatureresult

QString ThreatFinding::signature() const
{
    if (affectedPath)
        return affectedPath->isLocalFile() ? affectedPath->toLocalFile() : affectedPath->path();
    // Without a path, category browserHomepage and title "Changed" give "browserHomepage:Changed".
    return threatcategory::rawValue(category) + QLatin1Char(':') + title;
}

size_t qHash(const ThreatFinding& f, size_t seed) noexcept
{
    QtPrivate::QHashCombine combine;
    // Every field the defaulted operator== compares is mixed in, so equal findings hash equally;
    // the enums enter through their raw strings.
    seed = combine(seed, f.id);
    seed = combine(seed, threatseverity::rawValue(f.severity));
    seed = combine(seed, threatcategory::rawValue(f.category));
    seed = combine(seed, f.title);
    seed = combine(seed, f.detail);
    seed = combine(seed, f.affectedPath ? f.affectedPath->toString() : QString());
    // An absent URL and an empty one both add an empty string, so the flag is mixed separately to
    // tell them apart, as equality does.
    seed = combine(seed, f.affectedPath.has_value());
    seed = combine(seed, f.canRemediate);
    seed = combine(seed, f.remediationHint ? *f.remediationHint : QString());
    seed = combine(seed, f.remediationHint.has_value());
    return seed;
}

}  // namespace tovlin
