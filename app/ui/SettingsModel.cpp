/*
 * Connects the settings screen to an AppSettings object held through a QPointer. setSettings swaps
 * that object and re-reads its stored language through appear, and chooseLanguage writes a pick
 * back and raises the restart flag, which only ever goes on. The other calls turn photo statuses
 * and helper errors into display texts, or pass excluded-folder edits through. While no settings
 * object is attached, every edit is dropped.
 */
#include "SettingsModel.h"

#include "AppSettings.h"
#include "HelperRegistration.h"
#include "PhotoLibraryPort.h"

#include <QDir>

namespace tovlin::ui {

SettingsModel::SettingsModel(QObject* parent) : QObject(parent) {}

void SettingsModel::setSettings(AppSettings* settings)
{
    // Attaching the same object again emits nothing and leaves the picker as it is.
    if (settings == m_settings)
        return;
    m_settings = settings;
    Q_EMIT settingsChanged();
    // appear runs after the signal so the picker switches to the new object's stored language, or
    // to an empty selection when the object is null.
    appear();
}

QVariantList SettingsModel::languageOptions()
{
    QVariantList options;
    for (const LanguageOption& option : AppSettings::languageOptions())
        options.append(QVariantMap{{QStringLiteral("code"), option.code}, {QStringLiteral("label"), option.localizedLabel()}});
    return options;
}

int SettingsModel::selectedLanguageIndex() const
{
    const QList<LanguageOption> options = AppSettings::languageOptions();
    // The index is a position in AppSettings::languageOptions(), the same list and order the
    // languageOptions property gives the picker, so the two stay aligned.
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (options[i].code == m_selectedLanguage)
            return int(i);
    }
    return 0;  // a language stored by hand that the picker does not offer: the system's
}

void SettingsModel::appear()
{
    const QString stored = m_settings ? m_settings->preferredLanguage() : QString();
    // Emitting only on a real difference keeps calls made on each visit to the screen from
    // disturbing bindings.
    if (stored != m_selectedLanguage) {
        m_selectedLanguage = stored;
        Q_EMIT selectedLanguageChanged();
    }
}

void SettingsModel::chooseLanguage(int index)
{
    const QList<LanguageOption> options = AppSettings::languageOptions();
    // A missing settings object, an index outside the list and a re-pick of the current entry are
    // all ignored, so none of them stores anything or raises needsRestart.
    if (!m_settings || index < 0 || index >= options.size() || options[index].code == m_selectedLanguage)
        return;
    m_selectedLanguage = options[index].code;
    m_settings->setPreferredLanguage(m_selectedLanguage);
    Q_EMIT selectedLanguageChanged();
    // needsRestart is never cleared, even if the user picks the original language again, and its
    // signal fires only on the first change.
    if (!m_needsRestart) {
        m_needsRestart = true;
        Q_EMIT needsRestartChanged();
    }
}

QString SettingsModel::photosStatusText(int status)
{
    // The status arrives as a plain int from QML, so a number matching no case falls out of the
    // switch to the unknown text.
    switch (PhotoAuthorizationStatus(status)) {
    case PhotoAuthorizationStatus::notDetermined: return qtTrId("settings.photos.status.required");
    case PhotoAuthorizationStatus::restricted: return qtTrId("settings.photos.status.restricted");
    case PhotoAuthorizationStatus::denied: return qtTrId("settings.photos.status.denied");
    case PhotoAuthorizationStatus::authorized: return qtTrId("settings.photos.status.granted");
    case PhotoAuthorizationStatus::limited: return qtTrId("settings.photos.status.limited");
    }
    return qtTrId("settings.photos.status.unknown");
}

QString SettingsModel::helperErrorText(const QString& message)
{
    return helperErrorKey(message, "settings.helper.error.notFound", "settings.helper.error.notAllowed");
}

void SettingsModel::addFolder(const QUrl& folder)
{
    // URLs that are not local files are ignored, since only a local path can be excluded.
    if (!m_settings || !folder.isLocalFile())
        return;
    // The chooser gives "/home/me/Work/"; the list keeps "/home/me/Work".
    const QString path = QDir::cleanPath(folder.toLocalFile());
    // An empty result is not stored.
    if (!path.isEmpty())
        m_settings->addExcludedFolder(path);
}

void SettingsModel::removeFolder(const QString& path)
{
    if (m_settings)
        m_settings->removeExcludedFolder(path);
}

}  // namespace tovlin::ui
