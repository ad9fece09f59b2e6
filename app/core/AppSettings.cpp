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

qint64 integerOrZero(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::Double: {
        // A real is still a number; its integer part, clamped, is what an integer read gives.
        const double real = value.toDouble();
        if (std::isnan(real))
            return 0;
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
    return labelIsKey ? qtTrId(label.toUtf8().constData()) : label;
}

AppSettings::AppSettings(DefaultsDatabase& defaults, QObject* parent) : QObject(parent), m_defaults(defaults)
{
    const QVariant date = m_defaults.object(keyOf(lastScanDateKey));
    if (date.typeId() == QMetaType::QDateTime && date.toDateTime().isValid())
        m_lastScanDate = date.toDateTime();
    store(lastScanDateKey, m_lastScanDate ? QVariant(*m_lastScanDate) : QVariant());

    m_lastFreedSize = integerOrZero(m_defaults.object(keyOf(lastFreedSizeKey)));
    store(lastFreedSizeKey, m_lastFreedSize);

    m_lastScanTotalSize = integerOrZero(m_defaults.object(keyOf(lastScanTotalSizeKey)));
    store(lastScanTotalSizeKey, m_lastScanTotalSize);

    m_excludedFolders = stringArray(m_defaults.object(keyOf(excludedFoldersKey))).value_or(QStringList());
    store(excludedFoldersKey, toVariantList(m_excludedFolders));

    const QVariant onboarding = m_defaults.object(keyOf(isOnboardingCompleteKey));
    m_isOnboardingComplete = onboarding.typeId() == QMetaType::Bool && onboarding.toBool();
    store(isOnboardingCompleteKey, m_isOnboardingComplete);

    const QStringList signatures =
        stringArray(m_defaults.object(keyOf(ignoredThreatSignaturesKey))).value_or(QStringList());
    m_ignoredThreatSignatures = QSet<QString>(signatures.begin(), signatures.end());
    storeIgnoredThreatSignatures();
}

void AppSettings::store(const char* key, const QVariant& value)
{
    try {
        m_defaults.setObject(keyOf(key), value);
    } catch (const Error&) {
        // The value stays in memory; the next successful write of the key persists it.
    }
}

void AppSettings::storeIgnoredThreatSignatures()
{
    store(ignoredThreatSignaturesKey, toVariantList(ignoredThreatSignatureList()));
}

QStringList AppSettings::ignoredThreatSignatureList() const
{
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
    storeIgnoredThreatSignatures();
}

void AppSettings::insertIgnoredThreatSignature(const QString& signature)
{
    if (m_ignoredThreatSignatures.contains(signature))
        return;
    QSet<QString> signatures = m_ignoredThreatSignatures;
    signatures.insert(signature);
    setIgnoredThreatSignatures(signatures);
}

void AppSettings::removeIgnoredThreatSignature(const QString& signature)
{
    if (!m_ignoredThreatSignatures.contains(signature))
        return;
    QSet<QString> signatures = m_ignoredThreatSignatures;
    signatures.remove(signature);
    setIgnoredThreatSignatures(signatures);
}

void AppSettings::setLastScanDate(const std::optional<QDateTime>& date)
{
    std::optional<QDateTime> value = date;
    if (value && !value->isValid())
        value.reset();
    if (value == m_lastScanDate)
        return;
    m_lastScanDate = value;
    Q_EMIT lastScanDateChanged();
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
    if (folder.isEmpty() || m_excludedFolders.contains(folder))
        return false;
    setExcludedFolders(m_excludedFolders + QStringList{folder});
    return true;
}

bool AppSettings::removeExcludedFolder(const QString& folder)
{
    QStringList folders = m_excludedFolders;
    if (folders.removeAll(folder) == 0)
        return false;
    setExcludedFolders(folders);
    return true;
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
    const auto languages = stringArray(m_defaults.object(keyOf(appleLanguagesKey)));
    return languages && !languages->isEmpty() ? languages->first() : QString();
}

void AppSettings::setPreferredLanguage(const QString& code)
{
    Q_EMIT preferredLanguageChanged();
    store(appleLanguagesKey, code.isEmpty() ? QVariant() : QVariant(QVariantList{code}));
}

QList<LanguageOption> AppSettings::languageOptions()
{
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
