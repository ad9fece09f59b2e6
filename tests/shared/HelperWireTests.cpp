/*
 * Exercises the helper's wire format: requests, replies and hellos encoded as CBOR maps, the
 * byte-level path rules, the strict request decoder and the 4-byte length frame. A request carries
 * an id, an operation number and paths as byte strings. WirePath pairs those bytes with a text
 * form, and either half may be left empty when encoding. decodeRequest gives a problem string for
 * every refusal, and frameLength bounds a frame from its header alone.
 */
#include "HelperWire.h"
#include "PathBytes.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

#include <gtest/gtest.h>

using namespace tovlin::helper;
using tovlin::encodePath;

namespace {

WirePath wirePath(const QByteArray& bytes)
{
    // The text is decoded from the bytes, so it is lossy for non-UTF-8 input. Tests that need
    // exact bytes build WirePath directly instead.
    return WirePath{bytes, QString::fromUtf8(bytes)};
}

}  // namespace

TEST(HelperWire, RequestsAndRepliesRoundTripAsStandardCbor)
{
    Request request;
    // Larger than any signed 32-bit value, to show the id is not narrowed on the way through.
    request.id = 4000000000ull;
    request.operation = Operation::DeleteItems;
    request.paths = {wirePath("/Applications/Foo.app"), wirePath("/Library/Caches/caf\xc3\xa9")};
    const QByteArray encoded = encodeRequest(request);

    // Any CBOR reader sees the same message.
    const QCborMap asCbor = QCborValue::fromCbor(encoded).toMap();
    EXPECT_EQ(asCbor.value(QStringLiteral("id")).toInteger(), qint64(4000000000ll));
    // DeleteItems travels as operation 1, and each path is a CBOR byte string rather than text.
    EXPECT_EQ(asCbor.value(QStringLiteral("op")).toInteger(), 1);
    EXPECT_EQ(asCbor.value(QStringLiteral("paths")).toArray().at(1).toByteArray(), QByteArray("/Library/Caches/caf\xc3\xa9"));

    const auto decoded = decodeRequest(encoded);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->id, request.id);
    EXPECT_EQ(decoded->operation, Operation::DeleteItems);
    ASSERT_EQ(decoded->paths.size(), 2u);
    EXPECT_EQ(decoded->paths[1].text, QStringLiteral("/Library/Caches/caf\u00e9"));

    for (const Operation op : {Operation::TrashSize, Operation::EmptyTrash, Operation::UnloadLaunchAgent,
                               Operation::DeletePrivilegedHelper, Operation::GetVersion}) {
        Request one;
        one.id = 7;
        one.operation = op;
        // The decoder refuses a GetVersion that carries a path and a DeleteItems that carries
        // none, so the loop gives each operation the shape it accepts.
        if (op != Operation::GetVersion)
            one.paths = {wirePath("/x")};
        const auto back = decodeRequest(encodeRequest(one));
        ASSERT_TRUE(back.has_value()) << int(op);
        EXPECT_EQ(back->operation, op);
        EXPECT_EQ(back->paths.size(), one.paths.size());
    }

    Reply reply;
    reply.id = 9;
    // A negative byte count and a description with curly quotes must survive the round trip, and
    // version stays absent when it is not set.
    reply.bytes = -5;
    reply.error = WireError{QStringLiteral("TovlinShared.HelperError"), 1, QStringLiteral("Failed to delete /x: \u201cx\u201d")};
    const auto replyBack = decodeReply(encodeReply(reply));
    ASSERT_TRUE(replyBack.has_value());
    EXPECT_EQ(replyBack->bytes, -5);
    EXPECT_FALSE(replyBack->version.has_value());
    ASSERT_TRUE(replyBack->error.has_value());
    EXPECT_EQ(replyBack->error->description, reply.error->description);

    const auto hello = decodeHello(encodeHello(Hello{QStringLiteral("svc"), QStringLiteral("1.0.0")}));
    ASSERT_TRUE(hello.has_value());
    EXPECT_EQ(hello->version, QStringLiteral("1.0.0"));
    // A reply's encoding is not accepted as a hello.
    EXPECT_FALSE(decodeHello(encodeReply(reply)).has_value());
}

TEST(HelperWire, PathsAreCheckedAsBytes)
{
    // Each name may be up to 255 bytes and the whole path up to 4096. The 254-plus-254 case is 510
    // bytes in total, with no name over the limit. An empty path and an embedded NUL are refused.
    const std::vector<std::pair<QByteArray, bool>> cases = {
        {"/Applications/Foo.app", true},
        {QByteArray("/" + QByteArray(255, 'a')), true},
        {QByteArray("/" + QByteArray(256, 'a')), false},
        {QByteArray("/" + QByteArray(254, 'a') + "/" + QByteArray(254, 'b')), true},
        {QByteArray(4096, '/'), true},
        {QByteArray(4097, '/'), false},
        {QByteArray(), false},
        {QByteArray("/a\0b", 4), false},
        // File names are bytes: names that are not UTF-8 cross the wire unchanged.
        {"/caf\xc3\xa9", true},
        {"/caf\xe9", true},        // Latin-1
        {"/\xed\xa0\x80", true},   // an encoded surrogate
        {"/\xc0\xaf", true},       // overlong "/": one name of two bytes, no separator
    };
    // pathProblem gives a reason only when the bytes are refused, so acceptance is its empty
    // result.
    for (const auto& [bytes, acceptable] : cases)
        EXPECT_EQ(!pathProblem(bytes).has_value(), acceptable) << bytes.toHex().toStdString();
}

TEST(HelperWire, PathsThatAreNotUtf8KeepTheirBytes)
{
    for (const QByteArray& bytes : {QByteArray("/caf\xe9/x"), QByteArray("/\xc0\xaf"), QByteArray("/a\xff\xfe")}) {
        Request request;
        request.id = 7;
        request.operation = Operation::DeleteItems;
        // The text is left empty, so only the bytes describe the path.
        request.paths = {WirePath{bytes, QString()}};
        const auto decoded = decodeRequest(encodeRequest(request));
        ASSERT_TRUE(decoded.has_value()) << bytes.toHex().toStdString();
        ASSERT_EQ(decoded->paths.size(), 1u);
        EXPECT_EQ(decoded->paths[0].bytes, bytes);
        // The text names the same file: it turns back into the very same bytes.
        EXPECT_EQ(encodePath(decoded->paths[0].text), bytes);
        // A path given only as text goes out as those bytes too.
        request.paths = {WirePath{QByteArray(), decoded->paths[0].text}};
        EXPECT_EQ(decodeRequest(encodeRequest(request))->paths[0].bytes, bytes);
    }
}

// Anything but exactly one well-formed request is refused, and lengths are checked
// before anything is copied.
TEST(HelperWire, MalformedRequestsAreRefused)
{
    Request valid;
    valid.id = 1;
    valid.operation = Operation::DeleteItems;
    valid.paths = {wirePath("/Applications/a")};
    const QByteArray good = encodeRequest(valid);
    // A known-good request first, so each refusal below comes from the bytes and not from the
    // decoder refusing everything.
    ASSERT_TRUE(decodeRequest(good).has_value());

    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"empty", QByteArray()},
        {"truncated", good.left(good.size() - 1)},
        {"trailing byte", good + '\0'},
        {"not a map", QByteArray::fromHex("820102")},
        {"indefinite map", QByteArray::fromHex("bf62696401626f7004ff")},
        {"tagged value", QByteArray::fromHex("a2626964c101626f7004")},
        {"float id", QByteArray::fromHex("a2626964f93c00626f7004")},
        {"non-canonical integer", QByteArray::fromHex("a262696418016 26f7004").replace(' ', "")},
        {"duplicate key", QByteArray::fromHex("a262696401626964026 26f7004").replace(' ', "")},
        {"unknown key", QByteArray::fromHex("a362696401626f7004637a7a7a01")},
        {"missing id", QByteArray::fromHex("a1626f7004")},
        {"operation 0", QByteArray::fromHex("a262696401626f7000")},
        {"operation 7", QByteArray::fromHex("a262696401626f7007")},
        {"negative id", QByteArray::fromHex("a262696420626f7004")},
        {"getVersion with a path", QByteArray::fromHex("a362696401626f7004647061746841 2f").replace(' ', "")},
        {"deleteItems without paths", QByteArray::fromHex("a262696401626f7001")},
        {"path as text, not bytes", QByteArray::fromHex("a362696401626f70036470617468612f")},
        {"array count beyond the data", QByteArray::fromHex("a362696401626f70016570617468739a7fffffff")},
        {"string length beyond the data", QByteArray::fromHex("a362696401626f700264706174685a7fffffff")},
        {"64-bit string length", QByteArray::fromHex("a362696401626f700264706174685bffffffffffffffff")},
    };
    for (const auto& [name, bytes] : cases) {
        QString problem;
        // Every refusal must also fill in the problem text, not only return nothing.
        EXPECT_FALSE(decodeRequest(bytes, &problem).has_value()) << name;
        EXPECT_FALSE(problem.isEmpty()) << name;
    }

    Request many;
    many.operation = Operation::DeleteItems;
    // Exactly kMaxPathsPerRequest paths is accepted and one more is refused, so the limit is
    // inclusive. The id stays at its default and is still decodable.
    many.paths.assign(kMaxPathsPerRequest, wirePath("/a"));
    EXPECT_TRUE(decodeRequest(encodeRequest(many)).has_value());
    many.paths.push_back(wirePath("/a"));
    EXPECT_FALSE(decodeRequest(encodeRequest(many)).has_value());
}

TEST(HelperWire, FrameLengthsOutsideTheLimitAreRefused)
{
    const auto length = [](quint32 n) {
        // Builds a big-endian header, most significant byte first, which is the order frameLength
        // reads.
        const char header[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
        return frameLength(header);
    };
    // Zero is refused, 1 up to kMaxFrameSize inclusive is accepted, and anything larger, up to the
    // 32-bit maximum, is refused.
    EXPECT_EQ(length(0), std::nullopt);
    EXPECT_EQ(length(1), 1u);
    EXPECT_EQ(length(kMaxFrameSize), kMaxFrameSize);
    EXPECT_EQ(length(kMaxFrameSize + 1), std::nullopt);
    EXPECT_EQ(length(0xffffffffu), std::nullopt);
    // frame prefixes the payload with its length in the same 4-byte big-endian form.
    EXPECT_EQ(frame("abc"), QByteArray("\0\0\0\x03" "abc", 7));
}
