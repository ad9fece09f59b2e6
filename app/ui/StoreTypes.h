#pragma once

#include "AppSettings.h"
#include "MemoryInfoStore.h"
#include "ScanStore.h"
#include "SecurityStore.h"
#include "SystemStatsStore.h"
#include "UninstallerStore.h"
#include "Updater.h"

#include <QObject>
#include <QtQml/qqml.h>

// The stores' types as QML's tools see them: known by their properties and methods (so
// qmllint and the QML compiler check what the screens use), never creatable from QML.
namespace tovlin::ui::storetypes {

#define TOVLIN_QML_STORE_TYPE(Type)  \
    struct Type##Type {              \
        Q_GADGET                     \
        QML_FOREIGN(tovlin::Type)    \
        QML_ANONYMOUS                \
    }

TOVLIN_QML_STORE_TYPE(ScanStore);
TOVLIN_QML_STORE_TYPE(AppSettings);
TOVLIN_QML_STORE_TYPE(SecurityStore);
TOVLIN_QML_STORE_TYPE(UninstallerStore);
TOVLIN_QML_STORE_TYPE(MemoryInfoStore);
TOVLIN_QML_STORE_TYPE(SystemStatsStore);
TOVLIN_QML_STORE_TYPE(Updater);

#undef TOVLIN_QML_STORE_TYPE

}  // namespace tovlin::ui::storetypes
