/*
 * Prints every module ID in moduleid::allCases, appUninstaller included, either as one JSON object
 * per module or as an indented text block: id and name, description, the permissions it needs and
 * its info chips.
 */
#include "Commands.h"

#include "ModuleID.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tovlin::cli {

int runModules(const CommandLine& commandLine)
{
    const bool json = commandLine.isSet(QStringLiteral("json"));
    for (ModuleID id : moduleid::allCases) {
        QStringList permissions;
        // Text output uses localized permission labels; the JSON below uses the raw permission
        // values instead.
        for (PermissionRequirement requirement : moduleid::requiredPermissions(id))
            permissions << permission::localizedLabel(requirement);
        const QList<InfoChip> chips = moduleid::infoChips(id);
        if (json) {
            QJsonArray chipArray;
            for (const InfoChip& chip : chips)
                chipArray.append(QJsonObject{{QStringLiteral("icon"), chip.icon},
                                             {QStringLiteral("label"), chip.label},
                                             {QStringLiteral("style"), chipStyleName(chip.style)}});
            QJsonArray permissionArray;
            for (PermissionRequirement requirement : moduleid::requiredPermissions(id))
                permissionArray.append(permission::rawValue(requirement));
            printJsonLine({{QStringLiteral("id"), moduleid::rawValue(id)},
                           {QStringLiteral("name"), moduleid::localizedName(id)},
                           {QStringLiteral("description"), moduleid::localizedDescription(id)},
                           {QStringLiteral("icon"), moduleid::iconName(id)},
                           {QStringLiteral("permissions"), permissionArray},
                           {QStringLiteral("chips"), chipArray}});
            // JSON lines skip the text block; both forms share the single flush at the end.
            continue;
        }
        out() << moduleid::rawValue(id) << " — " << moduleid::localizedName(id) << '\n';
        out() << "    " << moduleid::localizedDescription(id) << '\n';
        // A module that needs no permission gets no "needs:" line; each chip prints as "[style]
        // label".
        if (!permissions.isEmpty())
            out() << "    needs: " << permissions.join(QStringLiteral(", ")) << '\n';
        for (const InfoChip& chip : chips)
            out() << "    [" << chipStyleName(chip.style) << "] " << chip.label << '\n';
    }
    out().flush();
    return ExitOk;
}

}  // namespace tovlin::cli
