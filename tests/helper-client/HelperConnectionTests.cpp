/*
 * Tests the application's helper client against the real helper process and against
 * ScriptedHelper, a local socket server that sends a framed hello on connect and replies to each
 * decoded request as the test's answer function says. Each call gets a completion from record that
 * counts its invocations into a shared Result. waitFor turns the event loop until the first one
 * lands, and seen turns the stored exception into a domain, code and text to compare. Cases cover
 * success, a partly failed delete, refused or absent helpers, a dropped connection and reconnect,
 * a timeout, and a request larger than a socket buffer.
 */
#include "HelperConnection.h"
#include "HelperError.h"
#include "CodeSignature.h"
#include "HelperFixture.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>

using namespace tovlin;
using namespace tovlin::helper;
using namespace tovlin::test;

namespace {

// Shared between a test and its completion; calls lets a test check that a completion ran exactly
// once, not just at least once.
template <typename T>
struct Result {
    int calls = 0;
    HelperOutcome<T> outcome;
};

// Each invocation bumps the count and overwrites the outcome, so after a second call only the
// latest outcome is kept. The completion holds its own copy of the shared pointer.
template <typename T>
HelperCompletion<T> record(std::shared_ptr<Result<T>> result)
{
    return [result](HelperOutcome<T> outcome) {
        ++result->calls;
        result->outcome = std::move(outcome);
    };
}

// Runs the Qt event loop for up to 10000 ms and returns false if no completion arrived by then.
template <typename T>
bool waitFor(const std::shared_ptr<Result<T>>& result)
{
    return QTest::qWaitFor([&] { return result->calls > 0; }, 10000);
}

// The error a call ended with, as the domain, code and text the application sees.
struct Seen {
    QString domain;
    qint64 code = -1;
    QString text;
};
// The first matching handler wins; an exception that is not a std::exception is not caught here
// and leaves the function.
Seen seen(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const BridgedError& e) {
        return {e.domain(), e.code(), e.localizedDescription()};
    } catch (const HelperError& e) {
        return {HelperError::errorDomain(), e.kind(), e.localizedDescription()};
    } catch (const std::exception& e) {
        return {QStringLiteral("other"), -1, QString::fromUtf8(e.what())};
    }
}

// A stand-in helper for the client's side of the protocol: admits everyone and answers
// each request with whatever the test says.
class ScriptedHelper : public QObject {
public:
    // Each accepted connection is counted and immediately sent a framed hello before anything is
    // read. The newest socket replaces m_socket, so connections also counts reconnects.
    explicit ScriptedHelper(const QString& path)
    {
        m_server.listen(path);
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = m_server.nextPendingConnection()) {
                m_socket = socket;
                ++connections;
                socket->write(frame(encodeHello(Hello{QStringLiteral("svc"), QStringLiteral("1.0.0")})));
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onRead(socket); });
            }
        });
    }
    // Given a request, the reply to send, or nullopt to close the connection instead.
    std::function<std::optional<Reply>(const Request&)> answer;
    int connections = 0;
    int requests = 0;

private:
    // Frames are a 4-byte length followed by that many payload bytes; bytes are buffered across
    // readyRead signals until whole frames are present.
    void onRead(QLocalSocket* socket)
    {
        m_buffer += socket->readAll();
        while (m_buffer.size() >= 4) {
            const quint32 length = *frameLength(m_buffer.constData());
            // For example, a length of 20 needs 24 buffered bytes; with only 10 the loop returns
            // and waits for more data.
            if (m_buffer.size() < 4 + qsizetype(length))
                return;
            const auto request = decodeRequest(m_buffer.mid(4, length));
            m_buffer.remove(0, 4 + length);
            // Counted even when no answer is set, so a test can see how many requests arrived.
            ++requests;
            if (!answer)
                continue;  // sit on it
            const auto reply = answer(*request);
            // Disconnecting also drops any frames still buffered, so requests behind this one get
            // no reply.
            if (!reply) {
                socket->disconnectFromServer();
                m_buffer.clear();
                return;
            }
            Reply numbered = *reply;
            // The reply takes the request's id so the client can match it to the waiting call.
            numbered.id = request->id;
            socket->write(frame(encodeReply(numbered)));
        }
    }
    QLocalServer m_server;
    QLocalSocket* m_socket = nullptr;
    QByteArray m_buffer;
};

}  // namespace

// Runs the real helper over a temporary tree: version, a single delete that returns the file's 640
// bytes, a delete where one path lies outside the allowlist, and an agent unload.
TEST(HelperConnection, TalksToTheRealHelper)
{
    TempTree tree;
    HelperProcess helperProcess(tree);
    ASSERT_TRUE(helperProcess.started());
    HelperConnection connection(helperProcess.socket());
    EXPECT_EQ(connection.helperBundleID(), QStringLiteral("com.tovlinsoft.tovlin.helper"));

    auto version = std::make_shared<Result<QString>>();
    connection.getVersion(record(version));
    ASSERT_TRUE(waitFor(version));
    EXPECT_EQ(version->outcome.get(), QStringLiteral("1.0.0"));

    const QString tool = tree.writeFile(QStringLiteral("Applications/Tool"), 640);
    auto deleted = std::make_shared<Result<qint64>>();
    connection.deletePrivilegedHelper(tool, record(deleted));
    ASSERT_TRUE(waitFor(deleted));
    EXPECT_EQ(deleted->outcome.get(), 640);

    // Some bytes were freed, but an error came with them: the call fails with that error,
    // as the helper described it.
    const QString removable = tree.writeFile(QStringLiteral("Applications/Other"), 1000);
    const QString outside = tree.writeFile(QStringLiteral("canary/file"), 5);
    auto partial = std::make_shared<Result<qint64>>();
    connection.deleteItems({removable, outside}, record(partial));
    ASSERT_TRUE(waitFor(partial));
    ASSERT_FALSE(partial->outcome.succeeded());
    const Seen error = seen(partial->outcome.error);
    EXPECT_EQ(error.domain, HelperError::errorDomain());
    EXPECT_EQ(error.code, HelperError::PathNotAllowed);
    EXPECT_EQ(error.text, QStringLiteral("Path not in allowlist: ") + outside);
    EXPECT_EQ(partial->calls, 1);
    // The allowed file was still removed even though the call as a whole failed.
    EXPECT_FALSE(QFile::exists(removable));

    bool unloaded = false;
    // This completion carries no outcome; the test only waits for it to run.
    connection.unloadLaunchAgent(tree.path(QStringLiteral("Library/LaunchAgents/x.plist")), [&] { unloaded = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return unloaded; }, 10000));
}

// Runs the same calls once against a helper that rejects this program's key and once against a
// socket path nobody listens on; both must end with the same text.
TEST(HelperConnection, RefusedOrMissingHelperEndsEveryCall)
{
    TempTree tree;
    HelperProcess::Options options;
    // A helper that trusts another team's key refuses this (correctly signed) program.
    options.publicKeyFile = tree.writeFile(QStringLiteral("other.pem"), SigningKey::generate().toPem());
    HelperProcess helperProcess(tree, options);
    const QString victim = tree.writeFile(QStringLiteral("Applications/victim"), 10);

    for (const QString& socket : {helperProcess.socket(), tree.path(QStringLiteral("no-helper.sock"))}) {
        SCOPED_TRACE(qPrintable(socket));
        HelperConnection connection(socket);
        auto deleted = std::make_shared<Result<qint64>>();
        bool unloaded = false;
        int unloadCalls = 0;
        connection.deleteItems({victim}, record(deleted));
        connection.unloadLaunchAgent(victim, [&] {
            unloaded = true;
            ++unloadCalls;
        });
        EXPECT_EQ(deleted->calls, 0);  // never inside the call itself
        ASSERT_TRUE(waitFor(deleted));
        ASSERT_TRUE(QTest::qWaitFor([&] { return unloaded; }, 10000));
        const Seen error = seen(deleted->outcome.error);
        EXPECT_EQ(error.text, QStringLiteral("XPC caller is not authorized"));
        EXPECT_FALSE(connection.hasConnection());
        // Waiting a little longer shows that neither completion runs a second time.
        QTest::qWait(100);
        EXPECT_EQ(deleted->calls, 1);
        EXPECT_EQ(unloadCalls, 1);
    }
    // Neither refused route deleted the file.
    EXPECT_TRUE(QFile::exists(victim));
}

// Each scripted answer is installed before the call it affects, since the helper reads it when
// each request arrives.
TEST(HelperConnection, BrokenConnectionEndsPendingCallsAndTheNextCallReconnects)
{
    TempTree tree;
    ScriptedHelper scripted(tree.path(QStringLiteral("scripted.sock")));
    HelperConnection connection(tree.path(QStringLiteral("scripted.sock")));

    // The helper's reply carries both a byte count and an error: only the error counts.
    scripted.answer = [](const Request&) {
        Reply reply;
        reply.bytes = 1000;
        reply.error = WireError{QStringLiteral("TovlinShared.HelperError"), 1, QStringLiteral("Failed to delete /x: no")};
        return reply;
    };
    auto partial = std::make_shared<Result<qint64>>();
    connection.deleteItems({QStringLiteral("/x")}, record(partial));
    ASSERT_TRUE(waitFor(partial));
    EXPECT_EQ(seen(partial->outcome.error).text, QStringLiteral("Failed to delete /x: no"));
    // A reply that carries an error yields no value: the 1000 bytes are discarded and the value
    // stays 0.
    EXPECT_EQ(partial->outcome.value, 0);

    // The connection breaks while calls wait for their replies: they all end.
    scripted.answer = [](const Request&) { return std::optional<Reply>(); };
    auto pending = std::make_shared<Result<qint64>>();
    bool unloaded = false;
    connection.deleteItems({QStringLiteral("/y")}, record(pending));
    connection.unloadLaunchAgent(QStringLiteral("/z"), [&] { unloaded = true; });
    ASSERT_TRUE(waitFor(pending));
    ASSERT_TRUE(QTest::qWaitFor([&] { return unloaded; }, 10000));
    const Seen error = seen(pending->outcome.error);
    // The dropped connection reaches the application as this fixed domain and code rather than a
    // helper error.
    EXPECT_EQ(error.domain, QStringLiteral("NSCocoaErrorDomain"));
    EXPECT_EQ(error.code, 4097);
    EXPECT_FALSE(connection.hasConnection());

    // The next call opens a new connection.
    scripted.answer = [](const Request&) {
        Reply reply;
        reply.bytes = 42;
        return std::optional<Reply>(reply);
    };
    auto next = std::make_shared<Result<qint64>>();
    connection.deleteItems({QStringLiteral("/w")}, record(next));
    ASSERT_TRUE(waitFor(next));
    EXPECT_EQ(next->outcome.get(), 42);
    // Two connections: the dropped one and the new one opened by this call.
    EXPECT_EQ(scripted.connections, 2);
}

// The uninstaller's limit on a helper that never answers.
TEST(HelperConnection, TimeoutEndsACallTheHelperNeverAnswers)
{
    TempTree tree;
    ScriptedHelper scripted(tree.path(QStringLiteral("silent.sock")));
    HelperConnection connection(tree.path(QStringLiteral("silent.sock")));  // the helper sits on every request
    auto result = std::make_shared<Result<qint64>>();
    // No answer function is set, so the helper never replies and only the 0.3 limit given to
    // withTimeout can end the call.
    withTimeout<qint64>(
        0.3,
        [&connection](HelperCompletion<qint64> done) {
            connection.deleteItems({QStringLiteral("/Applications/Big.app")}, std::move(done));
        },
        record(result));
    ASSERT_TRUE(waitFor(result));
    EXPECT_EQ(seen(result->outcome.error).text,
              QStringLiteral("Helper not responding \u2014 install the helper from Onboarding."));
}

// A request larger than the socket's buffer goes out whole, in pieces as the helper reads,
// while calls queued behind it keep their order.
TEST(HelperConnection, ARequestLargerThanTheSocketBufferIsSentWhole)
{
    TempTree tree;
    ScriptedHelper scripted(tree.path(QStringLiteral("large.sock")));
    HelperConnection connection(tree.path(QStringLiteral("large.sock")));
    // Each reply reports how many paths its request held, which shows whether a request arrived
    // whole.
    scripted.answer = [](const Request& request) {
        Reply reply;
        reply.bytes = qint64(request.paths.size());
        return std::optional<Reply>(reply);
    };
    QStringList paths;
    for (int i = 0; i < 9000; ++i)
        paths << QStringLiteral("/Applications/%1/").arg(i) + QString(90, QLatin1Char('p'));  // ~900 KB in all
    auto large = std::make_shared<Result<qint64>>();
    auto small = std::make_shared<Result<qint64>>();
    connection.deleteItems(paths, record(large));
    connection.deleteItems({QStringLiteral("/a"), QStringLiteral("/b")}, record(small));
    ASSERT_TRUE(waitFor(large));
    ASSERT_TRUE(waitFor(small));
    EXPECT_EQ(large->outcome.get(), 9000);
    EXPECT_EQ(small->outcome.get(), 2);
    // Exactly two requests over one connection show that the large request was not split into
    // several and that nothing was sent again on a new connection.
    EXPECT_EQ(scripted.requests, 2);
    EXPECT_EQ(scripted.connections, 1);
}
