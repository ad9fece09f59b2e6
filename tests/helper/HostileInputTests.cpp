/*
 * Checks that a running helper process withstands malformed byte streams on its socket. The first
 * test sends each malformed frame over a fresh connection and expects that connection to close.
 * After each case, a separate GetVersion call must still be answered. At the end the canary file
 * must still exist and resident memory must stay under 64 MiB. The second test keeps fifty silent
 * connections and one half-sent frame open, and a real DeleteItems request must still finish
 * within two seconds.
 */
#include "HelperFixture.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

using namespace tovlin;
using namespace tovlin::helper;
using namespace tovlin::test;

namespace {

// Builds an encoded request with id 1, wrapping each path in a WirePath with an empty second
// field. The result is not framed: cases pass it through frame() themselves, or cut it first, as
// the truncated case does with valid.
QByteArray requestWithPaths(const std::vector<QByteArray>& paths, Operation op = Operation::DeleteItems)
{
    Request request;
    request.id = 1;
    request.operation = op;
    for (const QByteArray& path : paths)
        request.paths.push_back(WirePath{path, QString()});
    return encodeRequest(request);
}

}  // namespace

// Each malformed message makes the helper drop that connection, keeps its memory bounded,
// leaves the canary alone, and the next client is served as usual.
TEST(HostileInput, MalformedMessagesCloseTheConnectionOnly)
{
    TempTree tree;
    HelperProcess helperProcess(tree);
    ASSERT_TRUE(helperProcess.started());
    // The truncated and trailing-bytes cases are built from a request naming this 10-byte file, so
    // the existence check after the loop shows none of them was carried out as a deletion.
    const QByteArray canary = QFile::encodeName(tree.writeFile(QStringLiteral("Applications/canary"), 10));
    const QByteArray valid = requestWithPaths({canary});
    std::vector<QByteArray> hundredThousand(100000, QByteArray("/a"));

    // The first three entries are raw bytes that start with their own length header and skip
    // frame(). All the others are wrapped by frame(), so only their body is malformed.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"length header of 4 GiB", QByteArray("\xff\xff\xff\xff", 4) + QByteArray(64, 'x')},
        {"length header just over the limit", QByteArray::fromHex("00100001") + QByteArray(64, 'x')},
        {"zero length", QByteArray(4, '\0')},
        {"100,000 paths", frame(requestWithPaths(hundredThousand))},
        {"NUL inside a path", frame(requestWithPaths({canary + QByteArray("\0/x", 3)}))},
        {"empty path", frame(requestWithPaths({QByteArray()}))},
        {"component over 255 bytes", frame(requestWithPaths({"/Applications/" + QByteArray(256, 'a')}))},
        {"path over 4096 bytes", frame(requestWithPaths({"/" + QByteArray(4097, 'a')}))},
        {"truncated CBOR", frame(valid.left(valid.size() - 3))},
        {"trailing bytes", frame(valid + QByteArray("\x00", 1))},
        {"array count larger than the message", frame(QByteArray::fromHex("a362696401626f70016570617468739a7fffffff"))},
        {"indefinite-length map", frame(QByteArray::fromHex("bf62696401626f7004ff"))},
        {"unknown operation", frame(QByteArray::fromHex("a262696401626f7009"))},
        {"not a map", frame(QByteArray::fromHex("83010203"))},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Each case gets a new client because the helper is expected to close the previous one.
        BlockingHelperClient attacker;
        ASSERT_EQ(connectClient(attacker, helperProcess.socket()), BlockingHelperClient::Status::Ok);
        attacker.sendRaw(bytes);
        // Three seconds are allowed; a helper that keeps waiting for the rest of a partial or
        // oversized frame fails here.
        EXPECT_TRUE(attacker.waitForClose(3000));

        // callOnce opens its own connection, so this shows other clients are still served after
        // the bad one was dropped.
        const Reply version = callOnce(helperProcess.socket(), Operation::GetVersion, {});
        EXPECT_EQ(version.version, QStringLiteral("1.0.0"));
    }
    EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(canary)));
    // The bound 64 * 1024 KiB is 64 MiB; the EXPECT_GT rejects a reading of 0.
    const qint64 rss = helperProcess.residentKiB();
    EXPECT_GT(rss, 0);
    EXPECT_LT(rss, 64 * 1024) << "resident KiB";
}

// Idle and stalling peers take no turn away from a real client.
TEST(HostileInput, IdleAndStallingClientsDoNotBlockOthers)
{
    TempTree tree;
    HelperProcess helperProcess(tree);
    ASSERT_TRUE(helperProcess.started());
    std::vector<std::unique_ptr<BlockingHelperClient>> idle;
    // Fifty connections that never send anything, owned by the vector so they stay open for the
    // whole test.
    for (int i = 0; i < 50; ++i) {
        auto client = std::make_unique<BlockingHelperClient>();
        ASSERT_EQ(connectClient(*client, helperProcess.socket()), BlockingHelperClient::Status::Ok);
        idle.push_back(std::move(client));
    }
    BlockingHelperClient stalling;
    ASSERT_EQ(connectClient(stalling, helperProcess.socket()), BlockingHelperClient::Status::Ok);
    const QByteArray half = frame(requestWithPaths({"/Applications/x"}));
    // Half of a valid frame leaves this peer mid-message; a helper that blocked reading it to the
    // end would delay the request below past its limit.
    stalling.sendRaw(half.left(half.size() / 2));

    // The timer starts before the file is written, so the 2000 ms bound covers writing, sending
    // and the reply.
    QElapsedTimer clock;
    clock.start();
    const QString file = tree.writeFile(QStringLiteral("Applications/served"), 3);
    const Reply reply = callOnce(helperProcess.socket(), Operation::DeleteItems, {file});
    EXPECT_LT(clock.elapsed(), 2000);
    // The reported byte count matches the 3-byte file, so the deletion really ran for this
    // request.
    EXPECT_EQ(reply.bytes, 3);
    EXPECT_FALSE(QFileInfo::exists(file));
}
