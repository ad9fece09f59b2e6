/*
 * Answers QML's questions about modules and permission requirements by integer value, such as
 * names, descriptions, symbols, info chips and required permissions. Each entry point first
 * converts the int into its enum through module or requirement. Any value outside the range gives
 * an empty string or an empty list instead of a bad enum.
 */
#include "ModuleCatalog.h"

#include "ModuleID.h"

#include <QQmlEngine>
#include <QVariantMap>

#include <optional>

namespace tovlin::ui {

namespace {

// Treats module values as indexes 0 to allCases.size() - 1. For example, with N cases, both -1 and
// N give nullopt.
std::optional<ModuleID> module(int value)
{
    if (value < 0 || value >= int(moduleid::allCases.size()))
        return std::nullopt;
    return ModuleID(value);
}

// Permission values are checked the same way against permission::allCases.
std::optional<PermissionRequirement> requirement(int value)
{
    if (value < 0 || value >= int(permission::allCases.size()))
        return std::nullopt;
    return PermissionRequirement(value);
}

}  // namespace

ModuleCatalog* ModuleCatalog::create(QQmlEngine* engine, QJSEngine*) { return new ModuleCatalog(engine); }

QString ModuleCatalog::name(int moduleID)
{
    const auto id = module(moduleID);
    return id ? moduleid::localizedName(*id) : QString();
}

QString ModuleCatalog::description(int moduleID)
{
    const auto id = module(moduleID);
    return id ? moduleid::localizedDescription(*id) : QString();
}

QString ModuleCatalog::symbol(int moduleID)
{
    const auto id = module(moduleID);
    return id ? moduleid::iconName(*id) : QString();
}

QVariantList ModuleCatalog::chips(int moduleID)
{
    QVariantList chips;
    if (const auto id = module(moduleID)) {
        for (const InfoChip& chip : moduleid::infoChips(*id))
            chips << QVariantMap{{"symbol", chip.icon}, {"label", chip.label}, {"style", int(chip.style)}};
    }
    return chips;
}

QVariantList ModuleCatalog::permissions(int moduleID)
{
    QVariantList permissions;
    if (const auto id = module(moduleID)) {
        for (PermissionRequirement requirement : moduleid::requiredPermissions(*id))
            permissions << int(requirement);
    }
    return permissions;
}

QString ModuleCatalog::permissionLabel(int value)
{
    const auto r = requirement(value);
    return r ? permission::localizedLabel(*r) : QString();
}

QString ModuleCatalog::permissionSymbol(int value)
{
    const auto r = requirement(value);
    return r ? permission::iconName(*r) : QString();
}

}  // namespace tovlin::ui
