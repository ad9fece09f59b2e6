#pragma once

#include "ModuleID.h"
#include "PhotoLibraryPort.h"
#include "ScanState.h"
#include "Updater.h"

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

// The photo library's authorisation for read-write access.
namespace PhotoAccess {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    notDetermined = int(PhotoAuthorizationStatus::notDetermined),
    restricted = int(PhotoAuthorizationStatus::restricted),
    denied = int(PhotoAuthorizationStatus::denied),
    authorized = int(PhotoAuthorizationStatus::authorized),
    limited = int(PhotoAuthorizationStatus::limited),
};
Q_ENUM_NS(Value)
}  // namespace PhotoAccess

// Where the last check for updates stands.
namespace UpdateOutcome {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    none = int(Updater::Outcome::none),
    checking = int(Updater::Outcome::checking),
    upToDate = int(Updater::Outcome::upToDate),
    available = int(Updater::Outcome::available),
    failed = int(Updater::Outcome::failed),
};
Q_ENUM_NS(Value)
}  // namespace UpdateOutcome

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
