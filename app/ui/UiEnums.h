#pragma once

#include "ModuleID.h"
#include "ScanState.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The enumerations the window's QML uses, by name rather than by number. Each mirrors one
// of the application's own enumerations and takes its values from it.
namespace tovlin::ui {

namespace Module {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    junk = int(ModuleID::junk),
    duplicates = int(ModuleID::duplicates),
    appUninstaller = int(ModuleID::appUninstaller),
    photoLibrary = int(ModuleID::photoLibrary),
    mail = int(ModuleID::mail),
    dmg = int(ModuleID::dmg),
    trash = int(ModuleID::trash),
    devCache = int(ModuleID::devCache),
    screenshots = int(ModuleID::screenshots),
    browserCache = int(ModuleID::browserCache),
    none = -1,
};
Q_ENUM_NS(Value)
}  // namespace Module

namespace ScanPhase {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    idle = int(ScanState::Kind::idle),
    scanning = int(ScanState::Kind::scanning),
    results = int(ScanState::Kind::results),
    cleaning = int(ScanState::Kind::cleaning),
    complete = int(ScanState::Kind::complete),
};
Q_ENUM_NS(Value)
}  // namespace ScanPhase

namespace Permission {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    fullDiskAccess = int(PermissionRequirement::fullDiskAccess),
    photosAccess = int(PermissionRequirement::photosAccess),
    privilegedHelper = int(PermissionRequirement::privilegedHelper),
};
Q_ENUM_NS(Value)
}  // namespace Permission

namespace Chip {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    success = int(ChipStyle::success),
    caution = int(ChipStyle::caution),
    info = int(ChipStyle::info),
};
Q_ENUM_NS(Value)
}  // namespace Chip

// What the detail area shows: the sidebar's selection.
namespace Destination {
Q_NAMESPACE
QML_ELEMENT
enum Value { dashboard, module, security };
Q_ENUM_NS(Value)
}  // namespace Destination

// The results list's orders, in the order the list offers them.
namespace ResultSort {
Q_NAMESPACE
QML_ELEMENT
enum Value { nameAsc, nameDesc, sizeDesc, sizeAsc };
Q_ENUM_NS(Value)
}  // namespace ResultSort

}  // namespace tovlin::ui
