#pragma once

#include "ModuleID.h"

#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QUuid>

namespace tovlin {

// What a cleanup moved to the Trash, kept in memory so it can be put back.
struct DeletedItemRecord {
    QUuid id;  // the identifier of the item it was made from
    QString displayName;
    QUrl originalURL;
    QUrl trashURL;  // where the Trash put it
    qint64 size = 0;
    ModuleID moduleID = ModuleID::junk;

    friend bool operator==(const DeletedItemRecord&, const DeletedItemRecord&) = default;
};

}  // namespace tovlin

Q_DECLARE_METATYPE(tovlin::DeletedItemRecord)
