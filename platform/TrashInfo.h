#pragma once

#include "FileError.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace tovlin {

struct ParsedTrashInfo;

// One ".trashinfo" record: where a trashed item came from and when it was trashed, in
// the freedesktop.org format ("[Trash Info]", Path= percent-encoded, DeletionDate= local
// time without a zone).
struct TrashInfo {
    QString originalPath;
    QDateTime deletionDate;  // invalid when the record has none or an unreadable one

    QByteArray serialized() const;
    // The record in text, read strictly: any other program (or person) may have written
    // it, and its Path decides where a restore writes.
    static ParsedTrashInfo parse(const QByteArray& text);
};

// A record as read: its content, or why it is refused (one line of English, saying what
// is wrong with it).
struct ParsedTrashInfo {
    std::optional<TrashInfo> info;
    QString refusal;
    explicit operator bool() const { return info.has_value(); }
};

// The folder of records beside a Trash, held open (see TrashFolders): "<name>.trashinfo"
// describes the item "<name>" of the Trash. Records are created exclusively, so a name is
// taken in both folders by whoever creates its record first. Nothing here follows a link.
class TrashRecords {
public:
    // folderFd is borrowed; display is the folder's path, for errors.
    TrashRecords(int folderFd, QString display) : m_fd(folderFd), m_display(std::move(display)) {}

    // The longest item name whose record name ("<name>.trashinfo") is still a valid file
    // name (255 bytes).
    static constexpr qsizetype longestItemName = 255 - 10;

    static QByteArray recordName(const QString& name);
    QString recordPath(const QString& name) const;

    // Creates the record of name, written and flushed to disk before it returns. False
    // when a record of that name exists already; throws FileError for anything else.
    bool create(const QString& name, const TrashInfo& info) const;
    // Removes the record of name; a record already gone is fine.
    void remove(const QString& name) const;
    // The record of name; nullopt when there is none (or it is no regular file).
    std::optional<ParsedTrashInfo> read(const QString& name) const;

    struct Entry {
        QString name;  // the item's name in the Trash
        ParsedTrashInfo record;
    };
    // Every record, in listing order, refused ones with their reason.
    std::vector<Entry> list() const;

private:
    int m_fd;
    QString m_display;
};

}  // namespace tovlin
