/*
 * Keeps the settings in memory, loaded once from a DefaultsDatabase dictionary at construction and
 * written back on a one-thread pool. Loading tolerates wrong types, treating them as missing or
 * dropping bad elements. Unless it is read-only, it rewrites the file into the stored forms and
 * first sets a copy aside when entries would be lost. Each setter changes memory and emits before
 * it queues its write. Finished writes are published on the object's thread, where per-key tickets
 * decide which write is still the latest. List edits are read-modify-write on the file's current
 * contents, so entries added by other processes survive.
 */
#include "AppSettings.h"

#include "DefaultsDatabase.h"
#include "Error.h"

#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovlin {

namespace {

QString keyOf(const char* key) { return QString::fromLatin1(key); }

// A key holding a value of another type than expected counts as missing.
std::optional<QStringList> stringArray(const QVariant& value)
{
    // Unlike stringsOf, one element of another type rejects the whole array.
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QStringList strings;
    for (const QVariant& element : value.toList()) {
        if (element.typeId() != QMetaType::QString)
            return std::nullopt;
        strings << element.toString();
    }
    return strings;
}

// The strings of an array, passing over elements of another type (a hand-edited file
// must not cost the user the whole list); dropped tells whether any were.
QStringList stringsOf(const QVariant& value, bool* dropped = nullptr)
{
    QStringList strings;
    if (value.typeId() != QMetaType::QVariantList)
        return strings;
    for (const QVariant& element : value.toList()) {
        if (element.typeId() == QMetaType::QString)
            strings << element.toString();
        else if (dropped)
            *dropped = true;
    }
    return strings;
}

qint64 integerOrZero(const QVariant& value)
{
    // Integers of either width pass through. Any other type, a string of digits included, gives 0.
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::Double: {
        // A real is still a number; its integer part, clamped, is what an integer read gives.
        const double real = value.toDouble();
        // NaN has no integer part, so it reads as 0, like a missing key.
        if (std::isnan(real))
            return 0;
        // 9.2233720368547758e18 is 2^63, and a double at or beyond it cannot be cast to qint64, so
        // it clamps. For example, 1e19 gives the maximum, 42.9 gives 42 and -3.7 gives -3.
        if (real >= 9.2233720368547758e18)
            return std::numeric_limits<qint64>::max();
        if (real <= -9.2233720368547758e18)
            return std::numeric_limits<qint64>::min();
        return static_cast<qint64>(real);
    }
    default:
        return 0;
    }
}

QVariantList toVariantList(const QStringList& strings)
{
    QVariantList list;
    list.reserve(strings.size());
    for (const QString& string : strings)
        list << string;
    return list;
}

}  // namespace

QString LanguageOption::localizedLabel() const
{
    // When labelIsKey is set, label is a translation id looked up through qtTrId; otherwise it is
    // shown as written.
    return labelIsKey ? qtTrId(label.toUtf8().constData()) : label;
}

// Delegates with Loading::writeBack, so a plain construction may write to the file.
AppSettings::AppSettings(DefaultsDatabase& defaults, QObject* parent)
    : AppSettings(defaults, Loading::writeBack, parent)
{
}

AppSettings::AppSettings(DefaultsDatabase& defaults, Loading loading, QObject* parent)
    : QObject(parent), m_defaults(defaults)
{
    // One thread, so queued writes run one at a time and never touch the database concurrently.
    m_writer.setMaxThreadCount(1);
    load(loading);
}

AppSettings::~AppSettings()
{
    // A change made just before quitting is not lost.
    m_writer.waitForDone();
}

void AppSettings::finishWrites()
{
    // Publishing here, rather than waiting for the queued calls, makes writeError and every then
    // callback current on return. The queued calls still arrive later and find nothing left.
    m_writer.waitForDone();
    publishFinishedWrites();
}

void AppSettings::load(Loading loading)
{
    // A single snapshot: every later comparison, including the check for changes by other
    // processes, is made against it.
    const QVariantMap stored = m_defaults.dictionary();
    auto value = [&](const char* key) { return stored.value(keyOf(key)); };

    const QVariant date = value(lastScanDateKey);
    // Only a valid QDateTime is taken; anything else leaves the date unset.
    if (date.typeId() == QMetaType::QDateTime && date.toDateTime().isValid())
        m_lastScanDate = date.toDateTime();
    m_lastFreedSize = integerOrZero(value(lastFreedSizeKey));
    m_lastScanTotalSize = integerOrZero(value(lastScanTotalSizeKey));
    bool droppedFolders = false;
    m_excludedFolders = stringsOf(value(excludedFoldersKey), &droppedFolders);
    const QVariant onboarding = value(isOnboardingCompleteKey);
    // Only a stored Bool true counts, so a string "true" reads as not complete.
    m_isOnboardingComplete = onboarding.typeId() == QMetaType::Bool && onboarding.toBool();
    bool droppedSignatures = false;
    const QStringList signatures = stringsOf(value(ignoredThreatSignaturesKey), &droppedSignatures);
    m_ignoredThreatSignatures = QSet<QString>(signatures.begin(), signatures.end());
    const bool droppedEntries = droppedFolders || droppedSignatures;
    // Picks up a copy the database already reports as set aside, before this load might make one.
    noteSetAside();

    // Each value in its stored form; an invalid one means the key is absent.
    const QList<std::pair<const char*, QVariant>> forms = {
        {lastScanDateKey, m_lastScanDate ? QVariant(*m_lastScanDate) : QVariant()},
        {lastFreedSizeKey, QVariant(m_lastFreedSize)},
        {lastScanTotalSizeKey, QVariant(m_lastScanTotalSize)},
        {excludedFoldersKey, toVariantList(m_excludedFolders)},
        {isOnboardingCompleteKey, QVariant(m_isOnboardingComplete)},
        {ignoredThreatSignaturesKey, toVariantList(ignoredThreatSignatureList())},
    };
    QList<std::pair<QString, QVariant>> changes;
    // Each key whose stored value is not exactly its normalized form is collected for rewriting.
    for (const auto& [key, form] : forms) {
        const QString name = keyOf(key);
        const QVariant current = stored.value(name);
        // Type counts as well as value. An Int 5 stored for lastFreedSize differs from its
        // LongLong form, so it is rewritten. A form that is invalid differs only when the key is
        // present, and the key is then removed.
        bool differs = form.isValid() ? current.typeId() != form.typeId() || current != form : stored.contains(name);
        if (key == ignoredThreatSignaturesKey) {
            // A set, stored in no particular order: only its form matters.
            differs = stored.value(name).typeId() != QMetaType::QVariantList || droppedSignatures;
        }
        if (differs)
            changes.append({name, form});
    }
    // Nothing is written and nothing is set aside when read-only or when the file already holds
    // every form.
    if (loading == Loading::readOnly || changes.isEmpty())
        return;
    if (droppedEntries) {
        // The entries of another type are about to be dropped from the file: keep the
        // file as it was for the user first.
        m_defaults.keepCopyAside();
        // Reports the path of the copy just made.
        noteSetAside();
    }
    // Set when any key changed on disk since the snapshot. Such keys are skipped, and the load is
    // then rerun read-only, which writes nothing and so recurses no further.
    bool changedMeanwhile = false;
    // Synchronous, on this thread: its failure sets writeError at once.
    writeNow([&] {
        m_defaults.modify([&](QVariantMap& values) {
            for (const auto& [key, form] : changes) {
                // Another process may have stored this key since it was read: what it
                // stored wins over a value only put in a form here.
                if (values.contains(key) != stored.contains(key) || values.value(key) != stored.value(key)) {
                    changedMeanwhile = true;
                    continue;
                }
                if (form.isValid())
                    values.insert(key, form);
                else
                    values.remove(key);
            }
        });
    });
    // Take up what the other process stored (the store now holds the file as it is).
    if (changedMeanwhile)
        load(Loading::readOnly);
}

void AppSettings::noteSetAside()
{
    // No set-aside file is held as an empty string; the signal fires only on a change.
    const QString aside = m_defaults.setAsidePath().value_or(QString());
    if (aside == m_setAsideFile)
        return;
    m_setAsideFile = aside;
    Q_EMIT setAsideFileChanged();
}

namespace {

// Runs operation; the text of the error it threw, empty when it succeeded.
QString failureOf(const std::function<void()>& operation)
{
    // An Error with an empty description and any std::exception both end in the generic text.
    // Exceptions of other types are not caught here.
    try {
        operation();
        return {};
    } catch (const Error& failure) {
        const QString error = failure.localizedDescription();
        if (!error.isEmpty())
            return error;
    } catch (const std::exception&) {
        // Out of memory and the like: on the writer thread it must not end the program.
    }
    return QStringLiteral("The settings could not be saved.");
}

}  // namespace

void AppSettings::setWriteError(const QString& error)
{
    // The signal fires only on a change, and a successful write passes an empty string, which
    // clears an earlier error.
    if (error == m_writeError)
        return;
    m_writeError = error;
    Q_EMIT writeErrorChanged();
}

bool AppSettings::writeNow(const std::function<void()>& operation)
{
    const QString error = failureOf(operation);
    setWriteError(error);
    return error.isEmpty();
}

void AppSettings::writeLater(const char* key, std::function<void()> operation, std::function<void()> then)
{
    const QString name = keyOf(key);
    // Bumped on the calling thread for each write. For example, two quick stores of one key get
    // tickets 1 and 2, so when ticket 1 publishes the counter already reads 2 and that write is
    // treated as stale.
    const quint64 ticket = ++m_writeTickets[name];
    // The job runs on the writer thread and touches shared state only through operation and
    // m_finished under its mutex.
    m_writer.start([this, name, ticket, operation = std::move(operation), then = std::move(then)]() mutable {
        QString error = failureOf(operation);
        {
            std::lock_guard lock(m_finishedMutex);
            m_finished.push_back({name, ticket, std::move(error), std::move(then)});
        }
        // Dropped with the store if it is destroyed first: it waits for this write, not
        // for the publishing.
        QMetaObject::invokeMethod(this, [this] { publishFinishedWrites(); }, Qt::QueuedConnection);
    });
}

void AppSettings::publishFinishedWrites()
{
    std::vector<FinishedWrite> finished;
    {
        std::lock_guard lock(m_finishedMutex);
        // Swapped out under the lock and handled without it, so a then callback may queue new
        // writes.
        finished.swap(m_finished);
    }
    for (FinishedWrite& write : finished) {
        // Stale writes set the error too, so the write published last decides writeError.
        setWriteError(write.error);
        if (m_writeTickets.value(write.key) != write.ticket)
            continue;
        // The queued value stays readable until the newest write of its key has finished.
        m_unwritten.remove(write.key);
        if (write.then)
            write.then();
    }
}

void AppSettings::store(const char* key, const QVariant& value)
{
    // Lets reads such as preferredLanguage see the value before the writer has stored it.
    m_unwritten.insert(keyOf(key), value);
    writeLater(key, [this, name = keyOf(key), value] { m_defaults.setObject(name, value); });
}

void AppSettings::storeIgnoredThreatSignatures()
{
    store(ignoredThreatSignaturesKey, toVariantList(ignoredThreatSignatureList()));
}

void AppSettings::changeStoredList(const char* key, std::function<void(QStringList&)> change,
                                   std::function<void(const QStringList&)> adopt)
{
    // The change is applied to the list in the file at write time, not to this run's copy, so
    // another process's entries are kept. Elements of another type are dropped here without a copy
    // set aside.
    const QString name = keyOf(key);
    writeLater(
        key,
        [this, name, change = std::move(change)] {
            m_defaults.modify([&](QVariantMap& values) {
                QStringList list = stringsOf(values.value(name));
                change(list);
                values.insert(name, toVariantList(list));
            });
        },
        // As stored, with what other processes added; when the write failed, as this run
        // knows it (the change included).
        [this, name, adopt = std::move(adopt)] { adopt(stringsOf(m_defaults.object(name))); });
}

void AppSettings::addToStoredList(const char* key, const QString& item, std::function<void(const QStringList&)> adopt)
{
    changeStoredList(
        key,
        [item](QStringList& list) {
            // No duplicate is added: adding b to [a, b] leaves [a, b].
            if (!list.contains(item))
                list << item;
        },
        std::move(adopt));
}

void AppSettings::removeFromStoredList(const char* key, const QString& item,
                                       std::function<void(const QStringList&)> adopt)
{
    // removeAll takes out every copy of item.
    changeStoredList(key, [item](QStringList& list) { list.removeAll(item); }, std::move(adopt));
}

QStringList AppSettings::ignoredThreatSignatureList() const
{
    // Sorted so the stored array does not depend on QSet order; load checks this key only by its
    // form for the same reason.
    QStringList list(m_ignoredThreatSignatures.begin(), m_ignoredThreatSignatures.end());
    list.sort();
    return list;
}

void AppSettings::setIgnoredThreatSignatures(const QSet<QString>& signatures)
{
    if (signatures == m_ignoredThreatSignatures)
        return;
    m_ignoredThreatSignatures = signatures;
    Q_EMIT ignoredThreatSignaturesChanged();
    // Writes the whole set over what the file holds, not a change per item.
    storeIgnoredThreatSignatures();
}

void AppSettings::insertIgnoredThreatSignature(const QString& signature)
{
    if (m_ignoredThreatSignatures.contains(signature))
        return;
    m_ignoredThreatSignatures.insert(signature);
    Q_EMIT ignoredThreatSignaturesChanged();
    // After the write, adopt replaces the set with the stored list, which may hold signatures that
    // other processes added.
    addToStoredList(ignoredThreatSignaturesKey, signature,
                    [this](const QStringList& stored) { setIgnoredThreatSignaturesInMemory(stored); });
}

void AppSettings::removeIgnoredThreatSignature(const QString& signature)
{
    if (!m_ignoredThreatSignatures.contains(signature))
        return;
    m_ignoredThreatSignatures.remove(signature);
    Q_EMIT ignoredThreatSignaturesChanged();
    removeFromStoredList(ignoredThreatSignaturesKey, signature,
                         [this](const QStringList& stored) { setIgnoredThreatSignaturesInMemory(stored); });
}

void AppSettings::setIgnoredThreatSignaturesInMemory(const QStringList& signatures)
{
    // Duplicates in the stored list collapse in the set.
    const QSet<QString> set(signatures.begin(), signatures.end());
    if (set == m_ignoredThreatSignatures)
        return;
    m_ignoredThreatSignatures = set;
    Q_EMIT ignoredThreatSignaturesChanged();
}

void AppSettings::setLastScanDate(const std::optional<QDateTime>& date)
{
    std::optional<QDateTime> value = date;
    // An invalid date counts as none, which removes the key.
    if (value && !value->isValid())
        value.reset();
    if (value == m_lastScanDate)
        return;
    m_lastScanDate = value;
    Q_EMIT lastScanDateChanged();
    // Stored in UTC; load reads it back only as a QDateTime.
    store(lastScanDateKey, m_lastScanDate ? QVariant(m_lastScanDate->toUTC()) : QVariant());
}

void AppSettings::setLastFreedSize(qint64 size)
{
    if (size == m_lastFreedSize)
        return;
    m_lastFreedSize = size;
    Q_EMIT lastFreedSizeChanged();
    store(lastFreedSizeKey, m_lastFreedSize);
}

void AppSettings::setLastScanTotalSize(qint64 size)
{
    if (size == m_lastScanTotalSize)
        return;
    m_lastScanTotalSize = size;
    Q_EMIT lastScanTotalSizeChanged();
    store(lastScanTotalSizeKey, m_lastScanTotalSize);
}

void AppSettings::setExcludedFolders(const QStringList& folders)
{
    if (folders == m_excludedFolders)
        return;
    m_excludedFolders = folders;
    Q_EMIT excludedFoldersChanged();
    store(excludedFoldersKey, toVariantList(m_excludedFolders));
}

bool AppSettings::addExcludedFolder(const QString& folder)
{
    // An empty folder is refused without any write.
    if (folder.isEmpty())
        return false;
    const bool added = !m_excludedFolders.contains(folder);
    if (added) {
        m_excludedFolders << folder;
        Q_EMIT excludedFoldersChanged();
    }
    // Stored even when already listed here: the file may have lost it since it was read.
    addToStoredList(excludedFoldersKey, folder,
                    [this](const QStringList& stored) { setExcludedFoldersInMemory(stored); });
    // Tells whether the folder was new in memory, not whether the file changed.
    return added;
}

bool AppSettings::removeExcludedFolder(const QString& folder)
{
    // Every copy of the folder is removed.
    const bool removed = m_excludedFolders.removeAll(folder) > 0;
    if (removed)
        Q_EMIT excludedFoldersChanged();
    // Stored even when not listed here: another process may have added it since.
    removeFromStoredList(excludedFoldersKey, folder,
                         [this](const QStringList& stored) { setExcludedFoldersInMemory(stored); });
    return removed;
}

void AppSettings::setExcludedFoldersInMemory(const QStringList& folders)
{
    if (folders == m_excludedFolders)
        return;
    m_excludedFolders = folders;
    Q_EMIT excludedFoldersChanged();
}

void AppSettings::setOnboardingComplete(bool complete)
{
    if (complete == m_isOnboardingComplete)
        return;
    m_isOnboardingComplete = complete;
    Q_EMIT isOnboardingCompleteChanged();
    store(isOnboardingCompleteKey, m_isOnboardingComplete);
}

QString AppSettings::preferredLanguage() const
{
    // Not held as a member. A value still waiting to be written wins over the file, and only its
    // first element counts. The result is empty when the key is absent, empty or holds any element
    // that is not a string.
    const QString key = keyOf(appleLanguagesKey);
    const auto unwritten = m_unwritten.constFind(key);
    const auto languages = stringArray(unwritten != m_unwritten.cend() ? *unwritten : m_defaults.object(key));
    return languages && !languages->isEmpty() ? languages->first() : QString();
}

void AppSettings::setPreferredLanguage(const QString& code)
{
    // Emits even when the code is unchanged. An empty code stores an invalid value, which selects
    // the system choice.
    Q_EMIT preferredLanguageChanged();
    store(appleLanguagesKey, code.isEmpty() ? QVariant() : QVariant(QVariantList{code}));
}

QList<LanguageOption> AppSettings::languageOptions()
{
    // Only the first entry has an empty code and a label that is a translation id; the others show
    // their names untranslated.
    return {
        {QString(), QStringLiteral("settings.language.system"), true},
        {QStringLiteral("en"), QStringLiteral("English"), false},
        {QStringLiteral("ja"), QStringLiteral("日本語"), false},
        {QStringLiteral("zh-Hans"), QStringLiteral("中文(简体)"), false},
        {QStringLiteral("ko"), QStringLiteral("한국어"), false},
        {QStringLiteral("es"), QStringLiteral("Español"), false},
        {QStringLiteral("de"), QStringLiteral("Deutsch"), false},
        {QStringLiteral("fr"), QStringLiteral("Français"), false},
    };
}

}  // namespace tovlin
