#include "Commands.h"

#include "ByteCountFormatter.h"
#include "FileSystem.h"
#include "PathBytes.h"
#include "PosixPath.h"
#include "Trash.h"
#include "TrashEmptier.h"

#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cerrno>

namespace tovlin::cli {

namespace {

qint64 sizeOf(const QString& path)
{
    const std::optional<FileEntry> entry = statEntry(path);
    return entry ? TrashEmptier::trashEntrySize(*entry) : 0;
}

QString dateText(const QDateTime& date)
{
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QStringLiteral("-");
}

// Newest first: what was removed last is what the user most likely wants back.
std::vector<Trash::TrashedItem> newestFirst(std::vector<Trash::TrashedItem> items)
{
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a.deletionDate > b.deletionDate;
    });
    return items;
}

int list(const Trash& trash, bool json)
{
    qint64 total = 0;
    const auto items = newestFirst(trash.trashedItems());
    for (const Trash::TrashedItem& item : items) {
        const qint64 size = sizeOf(item.path);
        total += size;
        if (json) {
            // Names that are not UTF-8 are shown escaped; the escaped id is accepted back.
            printJsonLine({{QStringLiteral("id"), displayPath(item.name)},
                           {QStringLiteral("name"), displayPath(lastPathComponent(item.originalPath))},
                           {QStringLiteral("original"), displayPath(item.originalPath)},
                           {QStringLiteral("size"), size},
                           {QStringLiteral("deletedAt"), item.deletionDate.isValid()
                                                             ? QJsonValue(item.deletionDate.toString(Qt::ISODate))
                                                             : QJsonValue()}});
        } else {
            out() << formatByteCount(size).rightJustified(10) << "  " << dateText(item.deletionDate) << "  "
                  << printable(item.name) << "  \u2190 " << printable(item.originalPath) << '\n';
        }
    }
    if (json) {
        printJsonLine({{QStringLiteral("items"), qint64(items.size())}, {QStringLiteral("totalSize"), total}});
    } else {
        out() << "Total: " << items.size() << (items.size() == 1 ? " item, " : " items, ") << formatByteCount(total)
              << '\n';
        out().flush();
    }
    return ExitOk;
}

// name is the item's name in the Trash when id names one, else empty.
bool restoreOne(const Trash& trash, const QString& id, const QString& name, bool json)
{
    try {
        if (name.isEmpty())
            throw FileError::fromErrno(ENOENT, FileError::Access::Read, QString());
        const QString original = trash.restoreItem(name);
        if (json)
            printJsonLine({{QStringLiteral("id"), displayPath(id)}, {QStringLiteral("restored"), true},
                           {QStringLiteral("original"), displayPath(original)}});
        else
            out() << "Restored: " << printable(original) << '\n';
        out().flush();
        return true;
    } catch (const FileError& error) {
        QString reason;
        if (error.code() == FileError::WriteFileExists)
            reason = QStringLiteral("something already exists at %1; nothing was overwritten").arg(error.path());
        else if (error.code() == FileError::ReadNoSuchFile && error.path().isEmpty())
            reason = QStringLiteral("no item '%1' in the Trash (see 'tovlin-cli restore --list')").arg(id);
        else
            reason = error.localizedDescription();
        if (json)
            printJsonLine({{QStringLiteral("id"), displayPath(id)}, {QStringLiteral("restored"), false},
                           {QStringLiteral("error"), displayPath(reason)}});
        err() << "tovlin-cli: " << printable(id) << " not restored: " << printable(reason) << '\n';
        err().flush();
        return false;
    }
}

}  // namespace

int runRestore(const CommandLine& commandLine)
{
    const bool json = commandLine.isSet(QStringLiteral("json"));
    const bool listing = commandLine.isSet(QStringLiteral("list"));
    const bool all = commandLine.isSet(QStringLiteral("all"));
    const QStringList& positional = commandLine.arguments();
    const int modes = int(listing) + int(all) + int(!positional.isEmpty());
    if (modes == 0)
        return commandLine.usageError(QStringLiteral("give --list, --all or the ids of the items to put back"));
    if (modes > 1)
        return commandLine.usageError(QStringLiteral("--list, --all and ids exclude each other"));

    const Trash trash(trashPlaces());
    if (listing)
        return list(trash, json);

    // Only what the Trash has a record of can go back: without one nobody knows where to.
    QStringList known;
    for (const Trash::TrashedItem& item : newestFirst(trash.trashedItems()))
        known << item.name;
    // An id is a name as listed: as it is, or as the text listing (control characters and
    // bytes that are not UTF-8 escaped) or the JSON listing (such bytes escaped) shows it.
    auto nameFor = [&known](const QString& id) {
        for (const QString& name : known) {
            if (name == id || displayPath(name) == id || printable(name) == id)
                return name;
        }
        return QString();
    };
    QStringList ids;
    for (const QString& name : all ? known : positional)
        ids << name;
    int failed = 0;
    for (const QString& id : ids)
        failed += restoreOne(trash, id, nameFor(id), json) ? 0 : 1;
    if (!json && all && ids.isEmpty())
        out() << "Nothing to restore.\n";
    if (!json && ids.size() > 1)
        out() << (ids.size() - failed) << " of " << ids.size() << " items restored.\n";
    out().flush();
    return failed > 0 ? ExitFailed : ExitOk;
}

}  // namespace tovlin::cli
