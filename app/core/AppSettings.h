#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVariant>

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace tovlin {

class DefaultsDatabase;

// One entry of the Settings screen's language picker.
struct LanguageOption {
    QString code;   // empty for the system language
    QString label;  // a catalogue key for the system entry, else the language's own name
    bool labelIsKey = false;
    QString localizedLabel() const;
};

// The values that survive a restart: last scan and cleanup totals, excluded folders,
// ignored security findings, the first-run flag and the interface language. Loaded once
// from the defaults database when built; every assignment notifies, then stores.
// Stores happen on a writer thread of the store's own, one at a time in the order they
// were made, so the window never waits for the disk; the store's values change at once.
// Adding to or removing from a list changes the list as it is stored then, so that other
// processes' changes made since loading are kept (and taken up once written). A write
// that fails keeps the value for this run and is published in writeError for the window
// to show. Destroying the store waits for the writes still pending.
// Main thread only.
class AppSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList ignoredThreatSignatures READ ignoredThreatSignatureList NOTIFY ignoredThreatSignaturesChanged)
    Q_PROPERTY(QDateTime lastScanDate READ lastScanDateValue NOTIFY lastScanDateChanged)
    Q_PROPERTY(qint64 lastFreedSize READ lastFreedSize WRITE setLastFreedSize NOTIFY lastFreedSizeChanged)
    Q_PROPERTY(qint64 lastScanTotalSize READ lastScanTotalSize WRITE setLastScanTotalSize NOTIFY lastScanTotalSizeChanged)
    Q_PROPERTY(QStringList excludedFolders READ excludedFolders WRITE setExcludedFolders NOTIFY excludedFoldersChanged)
    Q_PROPERTY(bool isOnboardingComplete READ isOnboardingComplete WRITE setOnboardingComplete NOTIFY isOnboardingCompleteChanged)
    Q_PROPERTY(QString preferredLanguage READ preferredLanguage WRITE setPreferredLanguage NOTIFY preferredLanguageChanged)
    // Why the last write of a setting failed; empty when it succeeded.
    Q_PROPERTY(QString writeError READ writeError NOTIFY writeErrorChanged)
    // Where a copy of a settings file that could not be used as it was has been kept
    // (unreadable, or with entries of the wrong type that were dropped); empty when none.
    Q_PROPERTY(QString setAsideFile READ setAsideFile NOTIFY setAsideFileChanged)

public:
    static constexpr const char* ignoredThreatSignaturesKey = "ignoredThreatSignatures";
    static constexpr const char* lastScanDateKey = "lastScanDate";
    static constexpr const char* lastFreedSizeKey = "lastFreedSize";
    static constexpr const char* lastScanTotalSizeKey = "lastScanTotalSize";
    static constexpr const char* excludedFoldersKey = "excludedFolders";
    static constexpr const char* isOnboardingCompleteKey = "isOnboardingComplete";
    static constexpr const char* appleLanguagesKey = "AppleLanguages";

    enum class Loading {
        writeBack,  // a value missing or stored in another form is written back at once
        readOnly,   // nothing is written while loading (commands that only read)
    };

    // Loads every value from defaults (which must outlive the store); writes back, in one
    // write, the values that are missing or stored in another form.
    explicit AppSettings(DefaultsDatabase& defaults, QObject* parent = nullptr);
    AppSettings(DefaultsDatabase& defaults, Loading loading, QObject* parent = nullptr);
    ~AppSettings() override;

    // Waits until every change made so far is stored (or failed to be), and publishes what
    // the writes found: writeError, and the lists as stored. For a command about to report
    // the outcome, and for tests.
    void finishWrites();

    const QSet<QString>& ignoredThreatSignatures() const { return m_ignoredThreatSignatures; }
    QStringList ignoredThreatSignatureList() const;  // sorted
    void setIgnoredThreatSignatures(const QSet<QString>& signatures);
    void insertIgnoredThreatSignature(const QString& signature);
    void removeIgnoredThreatSignature(const QString& signature);

    const std::optional<QDateTime>& lastScanDate() const { return m_lastScanDate; }
    QDateTime lastScanDateValue() const { return m_lastScanDate.value_or(QDateTime()); }
    void setLastScanDate(const std::optional<QDateTime>& date);

    qint64 lastFreedSize() const { return m_lastFreedSize; }
    void setLastFreedSize(qint64 size);

    qint64 lastScanTotalSize() const { return m_lastScanTotalSize; }
    void setLastScanTotalSize(qint64 size);

    const QStringList& excludedFolders() const { return m_excludedFolders; }
    void setExcludedFolders(const QStringList& folders);
    // The Settings screen's rules: a folder is added only when it is not listed yet;
    // removing drops every equal entry. Each returns whether the list as this store knows
    // it changed.
    bool addExcludedFolder(const QString& folder);
    bool removeExcludedFolder(const QString& folder);

    bool isOnboardingComplete() const { return m_isOnboardingComplete; }
    void setOnboardingComplete(bool complete);

    // Read from and written to the database on every call, never cached: the value takes
    // effect at the next launch.
    QString preferredLanguage() const;
    void setPreferredLanguage(const QString& code);

    static QList<LanguageOption> languageOptions();

    const QString& writeError() const { return m_writeError; }
    const QString& setAsideFile() const { return m_setAsideFile; }

Q_SIGNALS:
    void ignoredThreatSignaturesChanged();
    void lastScanDateChanged();
    void lastFreedSizeChanged();
    void lastScanTotalSizeChanged();
    void excludedFoldersChanged();
    void isOnboardingCompleteChanged();
    void preferredLanguageChanged();
    void writeErrorChanged();
    void setAsideFileChanged();

private:
    // A write the writer thread has done, waiting to be published on this thread.
    struct FinishedWrite {
        QString key;
        quint64 ticket = 0;
        QString error;  // empty when it succeeded
        std::function<void()> then;
    };

    void load(Loading loading);
    // Runs one write now, on this thread (while loading); a failure keeps the value in
    // memory for this run only and is published in writeError. Returns whether it succeeded.
    bool writeNow(const std::function<void()>& operation);
    // Hands a write of key to the writer thread. Its outcome is published in writeError
    // once done; then runs on this thread after that, unless a later write of the same key
    // was made meanwhile (its own outcome supersedes this one's).
    void writeLater(const char* key, std::function<void()> operation, std::function<void()> then = {});
    void publishFinishedWrites();
    void setWriteError(const QString& error);
    void store(const char* key, const QVariant& value);
    void storeIgnoredThreatSignatures();
    // Applies change to the string list stored under key, as it is stored when the writer
    // gets to it; adopt then receives the list as stored.
    void changeStoredList(const char* key, std::function<void(QStringList&)> change,
                          std::function<void(const QStringList&)> adopt);
    // The two changes the lists know: item added when it is not listed yet, and every
    // entry equal to item removed.
    void addToStoredList(const char* key, const QString& item, std::function<void(const QStringList&)> adopt);
    void removeFromStoredList(const char* key, const QString& item, std::function<void(const QStringList&)> adopt);
    void noteSetAside();
    void setExcludedFoldersInMemory(const QStringList& folders);
    void setIgnoredThreatSignaturesInMemory(const QStringList& signatures);

    DefaultsDatabase& m_defaults;
    QSet<QString> m_ignoredThreatSignatures;
    std::optional<QDateTime> m_lastScanDate;
    qint64 m_lastFreedSize = 0;
    qint64 m_lastScanTotalSize = 0;
    QStringList m_excludedFolders;
    bool m_isOnboardingComplete = false;
    QString m_writeError;
    QString m_setAsideFile;

    // Values stored but not written yet, by key (an invalid value: the key is removed).
    QHash<QString, QVariant> m_unwritten;
    // The number of the latest write handed to the writer, by key.
    QHash<QString, quint64> m_writeTickets;
    std::mutex m_finishedMutex;
    std::vector<FinishedWrite> m_finished;  // guarded by m_finishedMutex
    QThreadPool m_writer;  // one thread: writes land in the order they were made
};

}  // namespace tovlin
