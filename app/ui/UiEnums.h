#pragma once

#include "ModuleID.h"
#include "PhotoLibraryPort.h"
#include "ScanState.h"
#include "Updater.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The enumerations the window's QML uses, by name rather than by number. Each mirrors one
// of the application's own enumerations and takes its values from it. The names start
// with a capital letter because QML reads a lower-case enumerator as undefined.
namespace tovlin::ui {

namespace Module {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    Junk = int(ModuleID::junk),
    Duplicates = int(ModuleID::duplicates),
    AppUninstaller = int(ModuleID::appUninstaller),
    PhotoLibrary = int(ModuleID::photoLibrary),
    Mail = int(ModuleID::mail),
    Dmg = int(ModuleID::dmg),
    Trash = int(ModuleID::trash),
    DevCache = int(ModuleID::devCache),
    Screenshots = int(ModuleID::screenshots),
    BrowserCache = int(ModuleID::browserCache),
    None = -1,
};
Q_ENUM_NS(Value)
}  // namespace Module

namespace ScanPhase {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    Idle = int(ScanState::Kind::idle),
    Scanning = int(ScanState::Kind::scanning),
    Results = int(ScanState::Kind::results),
    Cleaning = int(ScanState::Kind::cleaning),
    Complete = int(ScanState::Kind::complete),
};
Q_ENUM_NS(Value)
}  // namespace ScanPhase

namespace Permission {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    FullDiskAccess = int(PermissionRequirement::fullDiskAccess),
    PhotosAccess = int(PermissionRequirement::photosAccess),
    PrivilegedHelper = int(PermissionRequirement::privilegedHelper),
};
Q_ENUM_NS(Value)
}  // namespace Permission

namespace Chip {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    Success = int(ChipStyle::success),
    Caution = int(ChipStyle::caution),
    Info = int(ChipStyle::info),
};
Q_ENUM_NS(Value)
}  // namespace Chip

// The photo library's authorisation for read-write access.
namespace PhotoAccess {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    NotDetermined = int(PhotoAuthorizationStatus::notDetermined),
    Restricted = int(PhotoAuthorizationStatus::restricted),
    Denied = int(PhotoAuthorizationStatus::denied),
    Authorized = int(PhotoAuthorizationStatus::authorized),
    Limited = int(PhotoAuthorizationStatus::limited),
};
Q_ENUM_NS(Value)
}  // namespace PhotoAccess

// Where the last check for updates stands.
namespace UpdateOutcome {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    None = int(Updater::Outcome::none),
    Checking = int(Updater::Outcome::checking),
    UpToDate = int(Updater::Outcome::upToDate),
    Available = int(Updater::Outcome::available),
    Failed = int(Updater::Outcome::failed),
};
Q_ENUM_NS(Value)
}  // namespace UpdateOutcome

// What the detail area shows: the sidebar's selection.
namespace Destination {
Q_NAMESPACE
QML_ELEMENT
enum Value { Dashboard, Module, Security };
Q_ENUM_NS(Value)
}  // namespace Destination

// The results list's orders, in the order the list offers them.
namespace ResultSort {
Q_NAMESPACE
QML_ELEMENT
enum Value { NameAsc, NameDesc, SizeDesc, SizeAsc };
Q_ENUM_NS(Value)
}  // namespace ResultSort

}  // namespace tovlin::ui
