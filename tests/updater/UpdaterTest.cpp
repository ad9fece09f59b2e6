// The updater against a real HTTPS server on the loopback, with a certificate authority
// made for the test.
#include "TempTree.h"
#include "Updater.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace tovlin {
namespace {

// Serves one fixed HTTP answer over TLS to every connection.
class FeedServer {
public:
    // Makes a throwaway self-signed certificate with the openssl command and serves TLS with it on
    // the loopback. If openssl fails, the certificate is null and valid() reports it.
    explicit FeedServer(const test::TempTree& tree)
    {
        const QString key = tree.path("key.pem"), certificate = tree.path("cert.pem");
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", certificate,
                                  "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        openssl.waitForFinished(60000);
        QFile keyFile(key), certificateFile(certificate);
        keyFile.open(QIODevice::ReadOnly);
        certificateFile.open(QIODevice::ReadOnly);
        m_certificate = QSslCertificate(certificateFile.readAll());
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(m_certificate);
        configuration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
        // The server asks nothing of the client's certificate.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(configuration);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // Bytes accumulate until the blank line that ends the headers. The request
                    // itself is never parsed.
                    m_request += socket->readAll();
                    if (!m_request.contains("\r\n\r\n"))
                        return;
                    ++requests;
                    // Content-Length and "Connection: close" tell the client where the body ends
                    // and that the socket closes after this one answer.
                    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/rss+xml\r\nContent-Length: "
                                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                    // m_request is shared by all connections and cleared after each answer.
                    m_request.clear();
                });
            }
        });
        // No port is given, so the system picks a free one, which feed() reads back.
        m_server.listen(QHostAddress::LocalHost);
    }
    bool valid() const { return !m_certificate.isNull() && m_server.isListening(); }
    // The scheme is a parameter so a test can point the updater at plain HTTP on the same port.
    QUrl feed(const char* scheme = "https") const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2/appcast.xml").arg(scheme).arg(m_server.serverPort()));
    }
    // The configuration of a client that trusts this server's certificate.
    QSslConfiguration trusting() const
    {
        // Starts from the defaults and adds only this server's certificate as a trusted authority.
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificate(m_certificate);
        return configuration;
    }

    // Tests set status and body before each check. requests counts the requests answered.
    QByteArray status = "200 OK";
    QByteArray body;
    int requests = 0;

private:
    QSslServer m_server;
    QSslCertificate m_certificate;
    QByteArray m_request;
};

// Builds an RSS feed with one item per version. Each item carries the version as its short version
// string and in its download link. sparkle:version is the same for every item, so the items differ
// only in the short string.
QByteArray appcast(std::initializer_list<const char*> versions)
{
    QByteArray xml = R"(<?xml version="1.0"?><rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle"><channel><title>Tovlin</title>)";
    for (const char* version : versions)
        xml += QByteArray("<item><title>Tovlin ") + version + R"(</title><enclosure url="https://example.invalid/Tovlin-)"
               + version + R"(.deb" sparkle:version="100" sparkle:shortVersionString=")" + version + R"(" length="1"/></item>)";
    return xml + "</channel></rss>";
}

class UpdaterWithServer : public ::testing::Test {
protected:
    // Each fixture test fails at once with a message if the server could not start.
    void SetUp() override { ASSERT_TRUE(server.valid()) << "openssl could not make a certificate"; }
    // Runs a check and waits for its outcome.
    void check(Updater& updater)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return updater.canCheckForUpdates(); }, 2000));
        updater.checkForUpdates();
        // A second check cannot start while one is running.
        EXPECT_FALSE(updater.canCheckForUpdates());  // none while one runs
        EXPECT_EQ(updater.outcome(), Updater::Outcome::checking);
        // A generous limit covering the TLS handshake and the fetch.
        ASSERT_TRUE(QTest::qWaitFor([&] { return updater.outcome() != Updater::Outcome::checking; }, 20000));
        EXPECT_TRUE(updater.canCheckForUpdates());
    }
    test::TempTree tree;
    FeedServer server{tree};
};

TEST(Updater, CannotCheckUntilStartedAndItsFirstNotificationArrived)
{
    Updater updater(QUrl("https://127.0.0.1:9/appcast.xml"), "1.0");
    QSignalSpy spy(&updater, &Updater::canCheckForUpdatesChanged);
    EXPECT_FALSE(updater.canCheckForUpdates());
    updater.checkForUpdates();  // ignored while it cannot check
    EXPECT_EQ(updater.outcome(), Updater::Outcome::none);
    updater.start();
    EXPECT_FALSE(updater.canCheckForUpdates());
    // start alone does not allow checks; they become possible once canCheckForUpdatesChanged
    // fires.
    EXPECT_TRUE(spy.wait(2000));
    EXPECT_TRUE(updater.canCheckForUpdates());
}

TEST_F(UpdaterWithServer, ANewerVersionInTheFeedIsOfferedWithItsLink)
{
    // Parts compare as numbers, so 1.10.0 beats 1.9.2 and is newer than the running 1.2.0.
    server.body = appcast({"1.1.0", "1.10.0", "1.9.2"});
    Updater updater(server.feed(), "1.2.0");
    updater.setSslConfiguration(server.trusting());
    updater.start();
    check(updater);
    EXPECT_EQ(updater.outcome(), Updater::Outcome::available) << updater.error().toStdString();
    EXPECT_EQ(updater.latestVersion(), "1.10.0");
    EXPECT_EQ(updater.downloadLink(), QUrl("https://example.invalid/Tovlin-1.10.0.deb"));
}

TEST_F(UpdaterWithServer, TheSameVersionIsUpToDate)
{
    // 1.2 equals 1.2.0 because missing parts count as zero, so nothing newer is offered.
    server.body = appcast({"0.9", "1.2"});
    Updater updater(server.feed(), "1.2.0");
    updater.setSslConfiguration(server.trusting());
    updater.start();
    check(updater);
    EXPECT_EQ(updater.outcome(), Updater::Outcome::upToDate) << updater.error().toStdString();
}

TEST_F(UpdaterWithServer, FailuresEndInTheErrorOutcome)
{
    const struct {
        const char* name;
        bool trust;
        QByteArray status;
        QByteArray body;
    } cases[] = {
        {"untrusted certificate", false, "200 OK", appcast({"9.0"})},
        {"server error", true, "500 Internal Server Error", ""},
        {"no version", true, "200 OK", "<rss><channel><item><title>x</title></item></channel></rss>"},
        {"not XML", true, "200 OK", "{\"version\": \"9.0\"}"},
    };
    // One server serves every case, with its answer changed before each new updater.
    for (const auto& c : cases) {
        server.status = c.status;
        server.body = c.body;
        Updater updater(server.feed(), "1.0");
        // Without the trusting configuration, the self-signed certificate must be rejected.
        if (c.trust)
            updater.setSslConfiguration(server.trusting());
        updater.start();
        check(updater);
        EXPECT_EQ(updater.outcome(), Updater::Outcome::failed) << c.name;
        EXPECT_FALSE(updater.error().isEmpty()) << c.name;
    }
}

TEST_F(UpdaterWithServer, AFeedThatIsNotHttpsIsNeverRead)
{
    server.body = appcast({"9.0"});
    // The plain-http address is refused before any connection, as requests staying at 0 shows.
    Updater updater(server.feed("http"), "1.0");
    updater.start();
    check(updater);
    EXPECT_EQ(updater.outcome(), Updater::Outcome::failed);
    EXPECT_EQ(server.requests, 0);
}

TEST(Updater, ComparesVersionsNumberByNumber)
{
    // Versions compare part by part as numbers, and a missing part counts as zero.
    EXPECT_GT(Updater::compareVersions("1.10", "1.9"), 0);
    EXPECT_EQ(Updater::compareVersions("1.0", "1"), 0);
    EXPECT_LT(Updater::compareVersions("0.9.9", "1.0"), 0);
    EXPECT_GT(Updater::compareVersions("2", "1.99.99"), 0);
}

}  // namespace
}  // namespace tovlin
