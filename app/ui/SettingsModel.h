#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tovlin {
class AppSettings;
}

namespace tovlin::ui {

// The settings screen's own state and edits: the language picker with its restart
// notice, the texts of the permission and helper rows, and the excluded folders.
class SettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tovlin::AppSettings* settings READ settings WRITE setSettings NOTIFY settingsChanged)
    // The picker's entries in order: maps of code and label.
    Q_PROPERTY(QVariantList languageOptions READ languageOptions CONSTANT)
    Q_PROPERTY(QString selectedLanguage READ selectedLanguage NOTIFY selectedLanguageChanged)
    Q_PROPERTY(int selectedLanguageIndex READ selectedLanguageIndex NOTIFY selectedLanguageChanged)
    // A language was chosen: it takes effect once the application starts again.
    Q_PROPERTY(bool needsRestart READ needsRestart NOTIFY needsRestartChanged)

public:
    explicit SettingsModel(QObject* parent = nullptr);

    AppSettings* settings() const { return m_settings; }
    void setSettings(AppSettings* settings);

    static QVariantList languageOptions();
    const QString& selectedLanguage() const { return m_selectedLanguage; }
    int selectedLanguageIndex() const;
    bool needsRestart() const { return m_needsRestart; }

    // The screen came on screen: the picker shows the stored language.
    Q_INVOKABLE void appear();
    // The user picked the entry at index: it is stored, and a restart is needed.
    Q_INVOKABLE void chooseLanguage(int index);

    // The status text of the photo row for a photo authorisation status.
    Q_INVOKABLE static QString photosStatusText(int status);
    // A helper registration failure as the settings screen shows it.
    Q_INVOKABLE static QString helperErrorText(const QString& message);

    // Adds the chosen folder unless an equal path is already listed.
    Q_INVOKABLE void addFolder(const QUrl& folder);
    // Removes every entry equal to path.
    Q_INVOKABLE void removeFolder(const QString& path);

Q_SIGNALS:
    void settingsChanged();
    void selectedLanguageChanged();
    void needsRestartChanged();

private:
    QPointer<AppSettings> m_settings;
    QString m_selectedLanguage;
    bool m_needsRestart = false;
};

}  // namespace tovlin::ui
