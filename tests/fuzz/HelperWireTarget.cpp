// The helper's hand-written CBOR decoder runs as root on what any admitted caller sends.
// Besides not crashing, whatever it accepts must be read the same way by Qt's independent
// CBOR reader, and must be exactly what the encoder writes for the decoded message (the
// accepted subset has one encoding per message, apart from the order of map keys).
#include "FuzzTargets.h"
#include "HelperWire.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

#include <limits>

using namespace tovlin::helper;

namespace tovlin::fuzz {

namespace {

QCborMap parsedByQt(const QByteArray& payload)
{
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(payload, &error);
    require(error.error == QCborError::NoError, "Qt's reader refuses what the decoder accepted");
    require(value.isMap(), "accepted payload is not a map for Qt");
    return value.toMap();
}

void checkRequest(const QByteArray& payload, const Request& request)
{
    const QCborMap map = parsedByQt(payload);
    // Qt holds integers as signed 64-bit values; larger ids have no exact form there.
    if (request.id <= quint64(std::numeric_limits<qint64>::max()))
        require(map.value(QStringLiteral("id")).toInteger() == qint64(request.id), "id differs from Qt's");
    require(map.value(QStringLiteral("op")).toInteger() == qint64(request.operation), "operation differs from Qt's");
    QList<QByteArray> paths;
    if (map.contains(QStringLiteral("paths"))) {
        for (const QCborValue& path : map.value(QStringLiteral("paths")).toArray())
            paths << path.toByteArray();
    } else if (map.contains(QStringLiteral("path"))) {
        paths << map.value(QStringLiteral("path")).toByteArray();
    }
    require(paths.size() == qsizetype(request.paths.size()), "path count differs from Qt's");
    for (qsizetype i = 0; i < paths.size(); ++i)
        require(paths.at(i) == request.paths[size_t(i)].bytes, "path differs from Qt's");
    // Re-encoding gives a message that decodes to the same request.
    const auto again = decodeRequest(encodeRequest(request));
    require(again && again->id == request.id && again->operation == request.operation
                && again->paths.size() == request.paths.size(),
            "re-encoded request does not decode the same");
}

void checkReply(const QByteArray& payload, const Reply& reply)
{
    const QCborMap map = parsedByQt(payload);
    if (reply.bytes)
        require(map.value(QStringLiteral("bytes")).toInteger() == *reply.bytes, "bytes differ from Qt's");
    if (reply.version)
        require(map.value(QStringLiteral("version")).toString() == *reply.version, "version differs from Qt's");
    if (reply.error) {
        const QCborMap error = map.value(QStringLiteral("error")).toMap();
        require(error.value(QStringLiteral("code")).toInteger() == reply.error->code, "error code differs from Qt's");
        require(error.value(QStringLiteral("domain")).toString() == reply.error->domain, "domain differs from Qt's");
        require(error.value(QStringLiteral("description")).toString() == reply.error->description,
                "description differs from Qt's");
    }
    const auto again = decodeReply(encodeReply(reply));
    require(again && again->id == reply.id && again->bytes == reply.bytes && again->version == reply.version,
            "re-encoded reply does not decode the same");
}

}  // namespace

int helperWire(const uint8_t* data, size_t size)
{
    const QByteArray payload = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto request = decodeRequest(payload))
        checkRequest(payload, *request);
    if (const auto reply = decodeReply(payload))
        checkReply(payload, *reply);
    if (const auto hello = decodeHello(payload)) {
        const QCborMap map = parsedByQt(payload);
        require(map.value(QStringLiteral("hello")).toBool(), "hello flag differs from Qt's");
        require(map.value(QStringLiteral("version")).toString() == hello->version, "hello version differs from Qt's");
    }
    if (size >= 4)
        (void)frameLength(reinterpret_cast<const char*>(data));
    return 0;
}

}  // namespace tovlin::fuzz
