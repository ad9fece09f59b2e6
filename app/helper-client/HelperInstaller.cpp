/*
 * Runs the helper's status check and its registration as ItemStream tasks and applies what they
 * yield to the installed, installing and errorMessage properties, with this object as the
 * consumers' context. install clears the old failure, marks the installation under way, turns a
 * RegistrationError into a styled message, and ends by refreshing the status. Each setter emits
 * its change signal only when the value really changes.
 */
#include "HelperInstaller.h"

#include "Error.h"

#include <memory>
#include <optional>

namespace tovlin {

HelperInstaller::HelperInstaller(HelperInstallation installation, MessageStyle style, QObject* parent)
    : QObject(parent), m_installation(std::move(installation)), m_style(style)
{
}

QString HelperInstaller::failureMessage(const RegistrationError& error, MessageStyle style)
{
    // For code 2, moduleScreen gives "<description> code=2" and settingsScreen gives
    // "<description> (domain=SMAppServiceErrorDomain code=2)".
    const QString code = QString::number(error.code());
    if (style == MessageStyle::moduleScreen)
        return error.localizedDescription() + QStringLiteral(" code=") + code;
    return error.localizedDescription() + QStringLiteral(" (domain=") + error.domain() + QStringLiteral(" code=") + code
        + QLatin1Char(')');
}

void HelperInstaller::refresh()
{
    // A newer check replaces one still running; the replaced answer is dropped.
    m_statusTask = ItemStream<bool>::run([installation = m_installation](StreamSink<bool>& sink) {
        // One answer per check; the consumer applies the last one it receives.
        sink.yield(helperInstalled(installation));
    });
    m_statusTask.consume(
        this, [this](std::vector<bool>&& answers) { setInstalled(answers.back()); },
        [this](const StreamEnd& end) {
            // A check replaced by a newer one ends cancelled, so only checks that were not
            // replaced announce refreshed.
            if (!end.cancelled())
                Q_EMIT refreshed();
        });
}

void HelperInstaller::install()
{
    if (m_installing)
        return;
    setErrorMessage({});
    setInstalling(true);
    m_installTask = ItemStream<QString>::run([installation = m_installation, style = m_style](StreamSink<QString>& sink) {
        try {
            registerHelper(installation);
            // An empty message stands for success, so the consumer can tell it from a failure
            // message.
            sink.yield(QString());
        } catch (const RegistrationError& error) {
            sink.yield(failureMessage(error, style));
        }
    });
    // Shared by both callbacks; it stays unset when nothing was yielded.
    auto failure = std::make_shared<std::optional<QString>>();
    m_installTask.consume(
        this, [failure](std::vector<QString>&& results) { *failure = results.back(); },
        [this, failure](const StreamEnd& end) {
            if (end.failed())  // anything but a registration error: its own description
                *failure = end.errorDescription();
            // Set and empty means success, and non-empty means a failure to show; unset without a
            // failure changes neither property.
            if (*failure && (*failure)->isEmpty())
                setInstalled(true);
            else if (*failure)
                setErrorMessage(**failure);
            setInstalling(false);
            // Installing is cleared first, then the status is asked again, so installed reflects
            // the system even after a failure.
            refresh();
        });
}

void HelperInstaller::setInstalled(bool installed)
{
    if (installed == m_installed)
        return;
    m_installed = installed;
    Q_EMIT installedChanged();
}

void HelperInstaller::setInstalling(bool installing)
{
    if (installing == m_installing)
        return;
    m_installing = installing;
    Q_EMIT installingChanged();
}

void HelperInstaller::setErrorMessage(const QString& message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    Q_EMIT errorMessageChanged();
}

}  // namespace tovlin
