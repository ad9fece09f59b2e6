#pragma once

#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace tovlin {

// The software updater: reads the appcast (an RSS feed whose items carry a version and a
// download link) over HTTPS with the system's certificate checks, compares the newest
// version with this one and publishes the outcome for one dialog. Nothing is downloaded
// or installed: the dialog links to the new version.
//
// canCheckForUpdates starts false and becomes true once the updater has started (on the
// next turn of the event loop, as a started updater's first notification arrives); it
// is false again while a check runs. Main thread only.
class Updater : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)
    Q_PROPERTY(Outcome outcome READ outcome NOTIFY outcomeChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY outcomeChanged)
    Q_PROPERTY(QUrl downloadLink READ downloadLink NOTIFY outcomeChanged)
    Q_PROPERTY(QString error READ error NOTIFY outcomeChanged)

public:
    enum class Outcome { none, checking, upToDate, available, failed };
    Q_ENUM(Outcome)

    // The feed the application reads.
    static QUrl productionFeed();

    Updater(QUrl feed, QString currentVersion, QObject* parent = nullptr);
    ~Updater() override;

    // Certificates to trust besides the system's (tests trust their own authority).
    void setSslConfiguration(const QSslConfiguration& configuration) { m_ssl = configuration; }
    // Starts the updater; canCheckForUpdates follows on the event loop.
    void start();

    bool canCheckForUpdates() const { return m_canCheck; }
    Outcome outcome() const { return m_outcome; }
    const QString& currentVersion() const { return m_currentVersion; }
    const QString& latestVersion() const { return m_latestVersion; }
    const QUrl& downloadLink() const { return m_downloadLink; }
    const QString& error() const { return m_error; }

    // Reads the feed once; the outcome arrives on the event loop.
    Q_INVOKABLE void checkForUpdates();

    struct Release {
        QString version;
        QUrl link;
    };
    // The newest release an appcast lists; version empty when it lists none. Throws
    // nothing: malformed XML gives what was read before the fault.
    static Release newestRelease(const QByteArray& appcast);
    // Compares dotted versions number by number ("1.10" > "1.9"; "1.0" == "1").
    static int compareVersions(const QString& a, const QString& b);

Q_SIGNALS:
    void canCheckForUpdatesChanged();
    void outcomeChanged();

private:
    void setCanCheck(bool can);
    void finish(QNetworkReply* reply);
    void fail(const QString& error);

    QUrl m_feed;
    QString m_currentVersion;
    QSslConfiguration m_ssl = QSslConfiguration::defaultConfiguration();
    QNetworkAccessManager* m_network = nullptr;
    bool m_started = false;
    bool m_canCheck = false;
    Outcome m_outcome = Outcome::none;
    QString m_latestVersion;
    QUrl m_downloadLink;
    QString m_error;
};

}  // namespace tovlin
