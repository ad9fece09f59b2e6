#pragma once

#include "HelperProtocol.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tovlin::helper {

// The wire format between the application and the helper.
//
// Each message is a frame: a 4-byte big-endian length, then that many bytes of one CBOR
// map. Only a small strict subset of CBOR is produced and accepted: definite lengths,
// unsigned and negative integers, byte strings, text strings, maps, arrays and the two
// Booleans. Every length and count is checked against the limits below before anything is
// allocated, and a frame must hold exactly one map with nothing after it. A peer that
// sends anything else is cut off.
//
// The helper speaks first: once the caller is admitted it sends the hello frame; a
// refused caller is disconnected without a word. Then each request frame (with its id)
// gets exactly one reply frame carrying the same id.

inline constexpr quint32 kMaxFrameSize = 1024 * 1024;
inline constexpr int kMaxPathsPerRequest = 10000;
inline constexpr int kMaxPathLength = 4096;      // bytes, like PATH_MAX
inline constexpr int kMaxComponentLength = 255;  // bytes, like NAME_MAX
inline constexpr int kMaxTextLength = 64 * 1024;

// A path as it crossed the wire: bytes that passed validation, and their text. Paths are
// bytes, as file names are: a name that is not UTF-8 crosses unchanged, and its text
// keeps each such byte as decodePath does (PathBytes.h).
struct WirePath {
    QByteArray bytes;
    QString text;
};

// Why a path is refused before any rule looks at it; nullopt when it is acceptable.
// (empty, NUL inside, a component over 255 bytes, the whole over 4,096 bytes)
std::optional<QString> pathProblem(const QByteArray& bytes);

struct Request {
    quint64 id = 0;
    Operation operation = Operation::GetVersion;
    std::vector<WirePath> paths;  // deleteItems: the list; the one-path operations: one entry
};

struct WireError {
    QString domain;
    qint64 code = 0;
    QString description;
};

struct Reply {
    quint64 id = 0;
    std::optional<qint64> bytes;    // byte-count operations
    std::optional<QString> version;  // getVersion
    std::optional<WireError> error;
};

struct Hello {
    QString service;
    QString version;
};

// Encoding (the payload only; frame() adds the length header).
QByteArray encodeRequest(const Request& request);
QByteArray encodeReply(const Reply& reply);
QByteArray encodeHello(const Hello& hello);
QByteArray frame(const QByteArray& payload);

// Decoding of one frame's payload. nullopt (with *problem set, when given) for anything
// that is not exactly a well-formed message of that kind.
std::optional<Request> decodeRequest(const QByteArray& payload, QString* problem = nullptr);
std::optional<Reply> decodeReply(const QByteArray& payload, QString* problem = nullptr);
std::optional<Hello> decodeHello(const QByteArray& payload, QString* problem = nullptr);

// Reads the length header of a frame; nullopt when it announces more than the limit
// (or nothing at all).
std::optional<quint32> frameLength(const char header[4]);

}  // namespace tovlin::helper
