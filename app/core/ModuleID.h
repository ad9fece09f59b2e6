#pragma once

#include <QList>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>

namespace tovlin {

// The closed set of cleanup modules, in their declaration order.
enum class ModuleID {
    junk,
    duplicates,
    appUninstaller,
    photoLibrary,
    mail,
    dmg,
    trash,
    devCache,
    screenshots,
    browserCache,
};

enum class PermissionRequirement { fullDiskAccess, photosAccess, privilegedHelper };

enum class ChipStyle {
    success,  // the removal can be undone
    caution,  // the removal is permanent or has a limit the user must know
    info,     // a neutral fact about what is scanned
};

struct InfoChip {
    QUuid id;
    QString icon;
    QString label;  // already localised
    ChipStyle style;
};

namespace moduleid {

inline constexpr std::array<ModuleID, 10> allCases = {
    ModuleID::junk, ModuleID::duplicates, ModuleID::appUninstaller, ModuleID::photoLibrary, ModuleID::mail,
    ModuleID::dmg, ModuleID::trash, ModuleID::devCache, ModuleID::screenshots, ModuleID::browserCache,
};

QString rawValue(ModuleID id);
// Exact, case-sensitive match of one of the ten raw values.
std::optional<ModuleID> fromRawValue(const QString& raw);

QString nameKey(ModuleID id);
QString descriptionKey(ModuleID id);
QString localizedName(ModuleID id);
QString localizedDescription(ModuleID id);
QString iconName(ModuleID id);
QList<PermissionRequirement> requiredPermissions(ModuleID id);
// Fresh chips, with fresh identifiers, on every call.
QList<InfoChip> infoChips(ModuleID id);

}  // namespace moduleid

namespace permission {

inline constexpr std::array<PermissionRequirement, 3> allCases = {
    PermissionRequirement::fullDiskAccess, PermissionRequirement::photosAccess,
    PermissionRequirement::privilegedHelper,
};

QString labelKey(PermissionRequirement requirement);
QString localizedLabel(PermissionRequirement requirement);
QString iconName(PermissionRequirement requirement);
QString rawValue(PermissionRequirement requirement);

}  // namespace permission

QString chipStyleName(ChipStyle style);

inline size_t qHash(ModuleID id, size_t seed = 0) noexcept { return ::qHash(static_cast<int>(id), seed); }

}  // namespace tovlin
