/*
 * Checks an appcast feed for a release newer than the running version. start() creates the network
 * manager and, one event-loop turn later, enables checking. checkForUpdates() rejects non-HTTPS
 * feeds, sends one size-capped GET, and finish() or fail() turns the reply into the published
 * outcome. newestRelease picks the highest-versioned item, and compareVersions orders dotted
 * numbers. canCheck is false from a check's start until its outcome is emitted, so at most one
 * request runs at a time. A checkForUpdates before start() returns at once because canCheck is
 * still false.
 */
#include "Updater.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QXmlStreamReader>

namespace tovlin {

namespace {
constexpr int kTimeoutMs = 30000;
// The feed cap: a download passing this many bytes is aborted, and finish reads no more than this.
constexpr qint64 kMaxFeedBytes = 4 * 1024 * 1024;
}  // namespace

QUrl Updater::productionFeed() { return QUrl(QStringLiteral("https://updates.tovlinsoft.com/tovlin/appcast.xml")); }

Updater::Updater(QUrl feed, QString currentVersion, QObject* parent)
    : QObject(parent)
    , m_feed(std::move(feed))
    , m_currentVersion(std::move(currentVersion))
{
}

Updater::~Updater() = default;

void Updater::start()
{
    // A second call is a no-op, so the single manager and the first enabling notification are
    // kept.
    if (m_started)
        return;
    m_started = true;
    m_network = new QNetworkAccessManager(this);
    // Hosts that sent Strict-Transport-Security have later plain-HTTP requests upgraded to HTTPS.
    m_network->setStrictTransportSecurityEnabled(true);
    // The first notification of a started updater arrives asynchronously.
    QTimer::singleShot(0, this, [this] { setCanCheck(m_outcome != Outcome::checking); });
}

void Updater::setCanCheck(bool can)
{
    // No signal when nothing changes, so listeners see only real transitions.
    if (can == m_canCheck)
        return;
    m_canCheck = can;
    Q_EMIT canCheckForUpdatesChanged();
}

void Updater::checkForUpdates()
{
    // Also blocks a second check while one is running.
    if (!m_canCheck)
        return;
    setCanCheck(false);
    // The state is set and the old error cleared before the signal, so listeners read a consistent
    // checking state.
    m_outcome = Outcome::checking;
    m_error.clear();
    Q_EMIT outcomeChanged();
    if (m_feed.scheme() != QLatin1String("https")) {
        // Updates are only ever read over a checked TLS connection.
        QTimer::singleShot(0, this, [this] { fail(QStringLiteral("The update feed is not an HTTPS address.")); });
        return;
    }
    QNetworkRequest request(m_feed);
    // The system defaults unless setSslConfiguration replaced them.
    request.setSslConfiguration(m_ssl);
    request.setTransferTimeout(kTimeoutMs);
    // Redirects are followed, but never from HTTPS down to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Tovlin/%1").arg(m_currentVersion));
    QNetworkReply* reply = m_network->get(request);
    // The reply is the context, so this handler goes away with it; abort() ends the reply with an
    // error, which finish reports through fail.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxFeedBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void Updater::finish(QNetworkReply* reply)
{
    // deleteLater keeps the reply valid for the rest of this function.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString());
        return;
    }
    // A missing status reads as 0 and is reported as "answered 0".
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200) {
        fail(QStringLiteral("The update server answered %1.").arg(status));
        return;
    }
    const Release newest = newestRelease(reply->read(kMaxFeedBytes));
    if (newest.version.isEmpty()) {
        fail(QStringLiteral("The update feed lists no version."));
        return;
    }
    m_latestVersion = newest.version;
    m_downloadLink = newest.link;
    // Only a strictly newer version counts as available: feed "1.10" against current "1.9" gives
    // available, equal versions give upToDate.
    m_outcome = compareVersions(newest.version, m_currentVersion) > 0 ? Outcome::available : Outcome::upToDate;
    Q_EMIT outcomeChanged();
    setCanCheck(true);
}

void Updater::fail(const QString& error)
{
    // The latest version and link from an earlier successful check stay as they were.
    m_error = error;
    m_outcome = Outcome::failed;
    Q_EMIT outcomeChanged();
    setCanCheck(true);
}

Updater::Release Updater::newestRelease(const QByteArray& appcast)
{
    Release newest;
    QXmlStreamReader xml(appcast);
    Release current;
    bool inItem = false;
    // Only a strictly greater version replaces the best so far, so the first of equal versions
    // wins; items without a version are skipped.
    const auto consider = [&newest](const Release& release) {
        if (!release.version.isEmpty() && (newest.version.isEmpty() || compareVersions(release.version, newest.version) > 0))
            newest = release;
    };
    // Stops at the first XML error; only items whose end tag was read have been considered.
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isStartElement()) {
            if (name == QLatin1String("item")) {
                inItem = true;
                // Reset at each item so nothing carries over from the previous one.
                current = {};
            } else if (inItem && name == QLatin1String("enclosure")) {
                const auto attributes = xml.attributes();
                for (const auto& attribute : attributes) {
                    // name() is the local name, so a namespace prefix is ignored.
                    // shortVersionString always wins; version only fills an empty version.
                    if (attribute.name() == QLatin1String("shortVersionString")
                        || (attribute.name() == QLatin1String("version") && current.version.isEmpty()))
                        current.version = attribute.value().toString().trimmed();
                }
                // The enclosure url always sets the link, and a later link element is then
                // skipped, so the enclosure wins in either order.
                if (attributes.hasAttribute(QLatin1String("url")))
                    current.link = QUrl(attributes.value(QLatin1String("url")).toString());
            } else if (inItem && (name == QLatin1String("shortVersionString") || name == QLatin1String("version"))) {
                // readElementText consumes the element through its end tag.
                const QString text = xml.readElementText().trimmed();
                if (name == QLatin1String("shortVersionString") || current.version.isEmpty())
                    current.version = text;
            } else if (inItem && name == QLatin1String("link") && current.link.isEmpty()) {
                current.link = QUrl(xml.readElementText().trimmed());
            }
        } else if (xml.isEndElement() && name == QLatin1String("item")) {
            inItem = false;
            consider(current);
        }
    }
    return newest;
}

int Updater::compareVersions(const QString& a, const QString& b)
{
    // Each part goes through toLongLong; a non-numeric part reads as 0 and a missing part counts
    // as 0. Example: "1.10" against "1.9" ties at 1, then 10 > 9 gives 1.
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const qlonglong x = i < left.size() ? left[i].toLongLong() : 0;
        const qlonglong y = i < right.size() ? right[i].toLongLong() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace tovlin
