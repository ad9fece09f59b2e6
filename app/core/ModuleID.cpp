/*
 * Maps each cleanup module to its fixed raw value, icon name, translation keys, required
 * permissions and information chips, and maps permissions and chip styles to their names. Raw
 * values and icons come from one table indexed by the enum's value. Chips come from a per-module
 * list of icon, translation key and style, and are localised and given fresh identifiers each time
 * they are asked for.
 */
#include "ModuleID.h"

#include <QCoreApplication>

namespace tovlin {

namespace {

struct ModuleRow {
    ModuleID id;
    const char* raw;
    const char* icon;
};

// row() indexes this table by the enum's numeric value, so the rows must stay in the enum's
// declaration order and the size must match its member count.
constexpr std::array<ModuleRow, 10> moduleRows = {{
    {ModuleID::junk, "junk", "sparkles"},
    {ModuleID::duplicates, "duplicates", "doc.on.doc"},
    {ModuleID::appUninstaller, "appUninstaller", "square.stack.3d.up"},
    {ModuleID::photoLibrary, "photoLibrary", "photo.on.rectangle"},
    {ModuleID::mail, "mail", "envelope"},
    {ModuleID::dmg, "dmg", "opticaldisc"},
    {ModuleID::trash, "trash", "trash.fill"},
    {ModuleID::devCache, "devCache", "hammer"},
    {ModuleID::screenshots, "screenshots", "camera.viewfinder"},
    {ModuleID::browserCache, "browserCache", "globe"},
}};

const ModuleRow& row(ModuleID id) { return moduleRows[static_cast<std::size_t>(id)]; }

struct ChipRow {
    const char* icon;
    const char* labelKey;
    ChipStyle style;
};

QList<ChipRow> chipRows(ModuleID id)
{
    // The removal chip leads each module's list: permanent for modules whose items are removed for
    // good, restorable for those whose items go to the Trash.
    const ChipRow permanentlyDeleted{"trash", "chip.permanentlyDeleted", ChipStyle::caution};
    const ChipRow restorable{"arrow.uturn.backward.circle.fill", "chip.restorableFromTrash", ChipStyle::success};
    switch (id) {
    case ModuleID::junk:
        return {permanentlyDeleted, {"arrow.counterclockwise", "chip.autoRegenerated", ChipStyle::info}};
    case ModuleID::duplicates:
        return {permanentlyDeleted,
                {"doc.on.doc", "chip.compareContent", ChipStyle::info},
                {"folder", "chip.scansDocumentsEtc", ChipStyle::info},
                {"line.3.horizontal.decrease", "chip.onlyLargeFiles", ChipStyle::info}};
    case ModuleID::appUninstaller:
        return {permanentlyDeleted};
    case ModuleID::photoLibrary:
        return {permanentlyDeleted, {"xmark.circle", "chip.noUndeletePhotos", ChipStyle::caution}};
    case ModuleID::mail:
        return {restorable, {"envelope", "chip.scansMailAttachments", ChipStyle::info}};
    case ModuleID::dmg:
        return {restorable, {"folder", "chip.scansHomeRecursive", ChipStyle::info}};
    case ModuleID::trash:
        return {permanentlyDeleted, {"xmark.circle", "chip.alreadyInTrashNote", ChipStyle::info}};
    // The developer-cache module moves files to the Trash but prunes Docker space for good, so it
    // gets one chip for each way instead of a shared removal chip.
    case ModuleID::devCache:
        return {{"arrow.uturn.backward.circle.fill", "chip.fileCachesRestorable", ChipStyle::success},
                {"trash", "chip.dockerPruned", ChipStyle::caution}};
    case ModuleID::screenshots:
        return {restorable, {"camera.viewfinder", "chip.scansDesktopEtc", ChipStyle::info}};
    case ModuleID::browserCache:
        return {restorable, {"xmark.circle", "chip.safariNotSupported", ChipStyle::caution}};
    }
    // Reached only for a value outside the enum's members; such a value gets no chips.
    return {};
}

// The translation key itself is the message identifier, passed as UTF-8.
QString localized(const QString& key) { return qtTrId(key.toUtf8().constData()); }

}  // namespace

namespace moduleid {

QString rawValue(ModuleID id) { return QString::fromLatin1(row(id).raw); }

// A linear scan of the table; the raw values are all distinct, so at most one row can match.
std::optional<ModuleID> fromRawValue(const QString& raw)
{
    for (const auto& r : moduleRows) {
        if (raw == QLatin1String(r.raw))
            return r.id;
    }
    return std::nullopt;
}

// For example devCache gives "module.devCache.name" and "module.devCache.description".
QString nameKey(ModuleID id) { return QStringLiteral("module.%1.name").arg(rawValue(id)); }
QString descriptionKey(ModuleID id) { return QStringLiteral("module.%1.description").arg(rawValue(id)); }
QString localizedName(ModuleID id) { return localized(nameKey(id)); }
QString localizedDescription(ModuleID id) { return localized(descriptionKey(id)); }
QString iconName(ModuleID id) { return QString::fromLatin1(row(id).icon); }

// Modules not listed here need no permission and get an empty list.
QList<PermissionRequirement> requiredPermissions(ModuleID id)
{
    switch (id) {
    case ModuleID::appUninstaller:
        return {PermissionRequirement::privilegedHelper, PermissionRequirement::fullDiskAccess};
    case ModuleID::photoLibrary:
        return {PermissionRequirement::photosAccess};
    case ModuleID::mail:
    case ModuleID::trash:
        return {PermissionRequirement::fullDiskAccess};
    default:
        return {};
    }
}

QList<InfoChip> infoChips(ModuleID id)
{
    QList<InfoChip> chips;
    // Each chip gets a new random identifier, so chips from two calls for the same module differ
    // by identifier.
    for (const ChipRow& r : chipRows(id))
        chips.append({QUuid::createUuid(), QString::fromLatin1(r.icon), localized(QString::fromLatin1(r.labelKey)), r.style});
    return chips;
}

}  // namespace moduleid

namespace permission {

QString labelKey(PermissionRequirement requirement)
{
    // For example photosAccess gives "permission.photosAccess.label", since the raw value is the
    // enum member's name.
    return QStringLiteral("permission.%1.label").arg(rawValue(requirement));
}

QString localizedLabel(PermissionRequirement requirement) { return localized(labelKey(requirement)); }

QString iconName(PermissionRequirement requirement)
{
    switch (requirement) {
    case PermissionRequirement::fullDiskAccess: return QStringLiteral("lock.shield");
    case PermissionRequirement::photosAccess: return QStringLiteral("photo");
    case PermissionRequirement::privilegedHelper: return QStringLiteral("wrench.and.screwdriver");
    }
    // The trailing empty returns here and below cover values outside the enums' members, where no
    // case matches.
    return {};
}

QString rawValue(PermissionRequirement requirement)
{
    switch (requirement) {
    case PermissionRequirement::fullDiskAccess: return QStringLiteral("fullDiskAccess");
    case PermissionRequirement::photosAccess: return QStringLiteral("photosAccess");
    case PermissionRequirement::privilegedHelper: return QStringLiteral("privilegedHelper");
    }
    return {};
}

}  // namespace permission

QString chipStyleName(ChipStyle style)
{
    switch (style) {
    case ChipStyle::success: return QStringLiteral("success");
    case ChipStyle::caution: return QStringLiteral("caution");
    case ChipStyle::info: return QStringLiteral("info");
    }
    return {};
}

}  // namespace tovlin
