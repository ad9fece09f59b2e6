#include "Commands.h"

#include "ByteCountFormatter.h"
#include "PathBytes.h"
#include "PosixPath.h"
#include "Trash.h"

#include <QHash>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <limits>
#include <cerrno>

namespace tovlin::cli {

namespace {

QString dateText(const QDateTime& date)
{
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QStringLiteral("-");
}

// Newest first: what was removed last is what the user most likely wants back.
// Each date is turned into a number once: comparing local date-times converts both on
// every comparison.
std::vector<Trash::TrashedItem> newestFirst(std::vector<Trash::TrashedItem> items)
{
    std::vector<std::pair<qint64, std::size_t>> order;
    order.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QDateTime& date = items[i].deletionDate;
        order.emplace_back(date.isValid() ? date.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min(), i);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Trash::TrashedItem> sorted;
    sorted.reserve(items.size());
    for (const auto& entry : order)
        sorted.push_back(std::move(items[entry.second]));
    return sorted;
}

int list(const OpenTrash& trash, bool json)
{
    qint64 total = 0;
    const auto items = newestFirst(trash.list().items);
    for (const Trash::TrashedItem& item : items) {
        const qint64 size = trash.itemSize(item.name);
        total += size;
        if (json) {
            // Names that are not UTF-8 are shown escaped; the escaped id is accepted back.
            writeJsonLine({{QStringLiteral("id"), displayPath(item.name)},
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

QString reasonFor(const Error& error, const QString& id)
{
    const auto* fileError = dynamic_cast<const FileError*>(&error);
    if (!fileError)
        return error.localizedDescription();
    if (fileError->code() == FileError::WriteFileExists)
        return QStringLiteral("something already exists at %1; nothing was overwritten").arg(fileError->path());
    if (fileError->code() == FileError::ReadNoSuchFile && fileError->path().isEmpty())
        return QStringLiteral("no item '%1' in the Trash (see 'tovlin-cli restore --list')").arg(id);
    if (fileError->posixError() == ELOOP)
        return QStringLiteral("%1 is a symbolic link; the item stays in the Trash").arg(fileError->path());
    return fileError->localizedDescription();
}

// name is the item's name in the Trash when id names one, else empty.
bool restoreOne(const OpenTrash& trash, const QString& id, const QString& name, bool json)
{
    try {
        if (name.isEmpty())
            throw FileError::fromErrno(ENOENT, FileError::Access::Read, QString());
        const QString original = trash.restore(name);
        if (json)
            writeJsonLine({{QStringLiteral("id"), displayPath(id)}, {QStringLiteral("restored"), true},
                           {QStringLiteral("original"), displayPath(original)}});
        else
            out() << "Restored: " << printable(original) << '\n';
        return true;
    } catch (const Error& error) {
        const QString reason = reasonFor(error, id);
        if (json)
            writeJsonLine({{QStringLiteral("id"), displayPath(id)}, {QStringLiteral("restored"), false},
                           {QStringLiteral("error"), displayPath(reason)}});
        // What was put back so far comes first, so the two streams read in order.
        out().flush();
        err() << "tovlin-cli: " << printable(id) << " not restored: " << printable(reason) << '\n';
        err().flush();
        return false;
    }
}

// Puts back the items named by requested (ids as listed), or every item the Trash can put
// back when all is set.
int restore(const OpenTrash& trash, const QStringList& requested, bool all, bool json)
{
    // Only what the Trash has a record of can go back: without one nobody knows where to.
    // Refused records are known too, so that asking for one says why it stays.
    const Trash::Listing contents = trash.list();
    const std::vector<Trash::TrashedItem> items = newestFirst(contents.items);
    // An id is a name as listed: as it is, or as the text listing (control characters and
    // bytes that are not UTF-8 escaped) or the JSON listing (such bytes escaped) shows it.
    // A name as it is wins over another name's escaped form.
    QHash<QString, QString> nameOfId;
    nameOfId.reserve(qsizetype(items.size() + contents.refused.size()) * 2);
    QStringList names;
    for (const Trash::TrashedItem& item : items)
        names << item.name;
    for (const Trash::RefusedRecord& record : contents.refused)
        names << record.name;
    for (const QString& name : names)
        nameOfId.insert(name, name);
    for (const QString& name : names) {
        for (const QString& alias : {displayPath(name), printable(name)}) {
            if (!nameOfId.contains(alias))
                nameOfId.insert(alias, name);
        }
    }
    QStringList ids = requested;
    if (all) {
        for (const Trash::TrashedItem& item : items)
            ids << item.name;
    }
    int failed = 0;
    for (const QString& id : ids)
        failed += restoreOne(trash, id, nameOfId.value(id), json) ? 0 : 1;
    if (!json && all && ids.isEmpty())
        out() << "Nothing to restore.\n";
    if (!json && ids.size() > 1)
        out() << (ids.size() - failed) << " of " << ids.size() << " items restored.\n";
    out().flush();
    return failed > 0 ? ExitFailed : ExitOk;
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

    try {
        const OpenTrash trash = Trash(trashPlaces()).open();
        return listing ? list(trash, json) : restore(trash, all ? QStringList() : positional, all, json);
    } catch (const Error& error) {
        out().flush();
        err() << "tovlin-cli: " << printable(error.localizedDescription()) << '\n';
        err().flush();
        return ExitFailed;
    }
}

}  // namespace tovlin::cli
