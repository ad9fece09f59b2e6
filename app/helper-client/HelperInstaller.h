#pragma once

#include "HelperRegistration.h"
#include "ItemStream.h"

#include <QObject>
#include <QString>

namespace tovlin {

// What a screen knows about the helper: whether it is installed, and the installation it
// started from there. Registration waits for an administrator to answer the system's
// password request and the status check runs launchctl, so both run on a worker; their
// results are applied here, on the main thread, and the window never waits for them.
class HelperInstaller : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool installed READ isInstalled NOTIFY installedChanged)
    Q_PROPERTY(bool installing READ isInstalling NOTIFY installingChanged)
    // The last failure as the screen words it (see MessageStyle); empty when there is none.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)

public:
    // How a failure is written: the module screen adds " code=<code>" to the error's
    // description, the settings screen " (domain=<domain> code=<code>)".
    enum class MessageStyle { moduleScreen, settingsScreen };
    Q_ENUM(MessageStyle)

    HelperInstaller(HelperInstallation installation, MessageStyle style, QObject* parent = nullptr);

    bool isInstalled() const { return m_installed; }
    bool isInstalling() const { return m_installing; }
    const QString& errorMessage() const { return m_errorMessage; }

    // Asks again whether the helper is installed.
    Q_INVOKABLE void refresh();
    // Clears the last failure and registers the helper; afterwards the status is asked
    // again. Does nothing while an installation is under way.
    Q_INVOKABLE void install();

    static QString failureMessage(const RegistrationError& error, MessageStyle style);

Q_SIGNALS:
    void installedChanged();
    void installingChanged();
    void errorMessageChanged();
    // A status check has been applied (for callers that wait on it).
    void refreshed();

private:
    void setInstalled(bool installed);
    void setInstalling(bool installing);
    void setErrorMessage(const QString& message);

    HelperInstallation m_installation;
    MessageStyle m_style;
    bool m_installed = false;
    bool m_installing = false;
    QString m_errorMessage;
    ItemStream<bool> m_statusTask;
    ItemStream<QString> m_installTask;  // yields the failure message, empty on success
};

}  // namespace tovlin
