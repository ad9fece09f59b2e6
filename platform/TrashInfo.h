#pragma once

#include "FileError.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace tovlin {

// One ".trashinfo" record: where a trashed item came from and when it was trashed, in
// the freedesktop.org format ("[Trash Info]", Path= percent-encoded, DeletionDate= local
// time without a zone).
struct TrashInfo {
    QString originalPath;
    QDateTime deletionDate;  // invalid when the record has none or an unreadable one

    QByteArray serialized() const;
    // nullopt for text that is not a record or names no absolute path.
    static std::optional<TrashInfo> parse(const QByteArray& text);
};

// The folder of records beside a Trash: "<name>.trashinfo" describes the item "<name>"
// of the Trash. Records are created exclusively, so a name is taken in both folders
// by whoever creates its record first.
class TrashRecords {
public:
    explicit TrashRecords(QString folder) : m_folder(std::move(folder)) {}

    // The longest item name whose record name ("<name>.trashinfo") is still a valid file
    // name (255 bytes).
    static constexpr qsizetype longestItemName = 255 - 10;

    const QString& folder() const { return m_folder; }
    QString recordPath(const QString& name) const;

    // Creates the record of name, written and flushed to disk before it returns. False
    // when a record of that name exists already; throws FileError for anything else.
    bool create(const QString& name, const TrashInfo& info) const;
    // Removes the record of name; a record already gone is fine.
    void remove(const QString& name) const;
    std::optional<TrashInfo> read(const QString& name) const;

    struct Entry {
        QString name;  // the item's name in the Trash
        TrashInfo info;
    };
    // Every readable record, in listing order.
    std::vector<Entry> list() const;

private:
    QString m_folder;
};

}  // namespace tovlin
