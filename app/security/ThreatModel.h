#pragma once

#include "CodeSignatureValidator.h"
#include "ItemStream.h"

#include <QHashFunctions>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <array>
#include <optional>

namespace tovlin {

// The identifier of a family of security checks.
enum class SecurityModuleID { malwareScan };

namespace securitymoduleid {
inline constexpr std::array allCases = {SecurityModuleID::malwareScan};
QString rawValue(SecurityModuleID id);
std::optional<SecurityModuleID> fromRawValue(const QString& raw);
}  // namespace securitymoduleid

// Declaration order is the order under comparison: info < warning < critical.
enum class ThreatSeverity { info, warning, critical };

namespace threatseverity {
inline constexpr std::array allCases = {ThreatSeverity::info, ThreatSeverity::warning, ThreatSeverity::critical};
QString rawValue(ThreatSeverity severity);
std::optional<ThreatSeverity> fromRawValue(const QString& raw);
}  // namespace threatseverity

enum class ThreatCategory {
    launchAgent,
    launchDaemon,
    appSignature,
    browserExtension,
    browserHomepage,
    configProfile,
    behavioralAnomaly,
};

namespace threatcategory {
inline constexpr std::array allCases = {
    ThreatCategory::launchAgent,      ThreatCategory::launchDaemon,    ThreatCategory::appSignature,
    ThreatCategory::browserExtension, ThreatCategory::browserHomepage, ThreatCategory::configProfile,
    ThreatCategory::behavioralAnomaly,
};
QString rawValue(ThreatCategory category);
std::optional<ThreatCategory> fromRawValue(const QString& raw);
}  // namespace threatcategory

// Outcome of a static code-signature check. `unsignedCode` reads "unsigned" (a C++ keyword).
enum class SignatureResult { valid, unsignedCode, badResource, cryptoFailure, revoked, invalid };

namespace signatureresult {
// The text used inside findings: the case name ("valid", "unsigned", "badResource", ...).
QString text(SignatureResult result);
// The result for a code-signing status; nullopt for a status that yields no finding.
std::optional<SignatureResult> fromStatus(int status);
}  // namespace signatureresult

// One finding of a security scan. Equality is over all eight fields, id included.
struct ThreatFinding {
    QUuid id = QUuid::createUuid();
    ThreatSeverity severity = ThreatSeverity::info;
    ThreatCategory category = ThreatCategory::launchAgent;
    QString title;
    QString detail;
    std::optional<QUrl> affectedPath;
    bool canRemediate = false;
    std::optional<QString> remediationHint;

    // What an ignored finding is remembered by: the affected file's path, or, for findings
    // about system state, the category's raw value, ":" and the title.
    QString signature() const;

    bool operator==(const ThreatFinding&) const = default;
};

size_t qHash(const ThreatFinding& finding, size_t seed = 0) noexcept;

// A family of security checks. scan() starts a producer at once; the stream yields
// findings as they are made and ends Cancelled when the consumer cancels between checks.
class SecurityModule {
public:
    virtual ~SecurityModule() = default;
    virtual SecurityModuleID id() const = 0;
    virtual ItemStream<ThreatFinding> scan() = 0;
};

}  // namespace tovlin
