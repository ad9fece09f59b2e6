/*
 * Encodes and decodes the helper's request, reply and hello messages as a strict subset of CBOR
 * inside length-prefixed frames. Writer appends item heads, with the major type in the top three
 * bits and the argument in its shortest form, followed by string bytes. Reader walks one payload,
 * records the first problem and makes every later read fail, so a decoder can keep calling it and
 * check the outcome once at the end. Each decode function drives Reader::map with a lambda that
 * dispatches on the key, then checks which keys were required, and result() demands that the whole
 * payload was consumed.
 */
#include "HelperWire.h"

#include "PathBytes.h"

#include <QStringDecoder>

#include <set>

namespace tovlin::helper {

namespace {

// These are the CBOR major type numbers, placed in the top three bits of each item's first byte.
// Type 6 (tags) has no name here because it is neither written nor accepted.
enum Major : quint8 { UInt = 0, NegInt = 1, Bytes = 2, Text = 3, Array = 4, Map = 5, Simple = 7 };

// --- encoder ----------------------------------------------------------------------------

class Writer {
public:
    // Uses the shortest form. A value below 24 goes into the first byte itself; a larger one gets
    // 24 to 27 in the low five bits, followed by 1, 2, 4 or 8 big-endian bytes. Example: a
    // 300-byte text becomes 0x79 0x01 0x2C, that is 0x60 | 25 and then 300 in two bytes.
    // Reader::head accepts only this shortest form.
    void head(Major major, quint64 value)
    {
        const quint8 m = quint8(major << 5);
        if (value < 24) {
            out.append(char(m | value));
        } else if (value <= 0xff) {
            out.append(char(m | 24));
            put(value, 1);
        } else if (value <= 0xffff) {
            out.append(char(m | 25));
            put(value, 2);
        } else if (value <= 0xffffffffu) {
            out.append(char(m | 26));
            put(value, 4);
        } else {
            out.append(char(m | 27));
            put(value, 8);
        }
    }
    // A negative value is written as major type 1 with argument -(value + 1). Adding 1 before
    // negating keeps the qint64 minimum from overflowing. For example, -1 becomes the single byte
    // 0x20.
    void integer(qint64 value)
    {
        if (value >= 0)
            head(UInt, quint64(value));
        else
            head(NegInt, quint64(-(value + 1)));
    }
    void text(const QString& value)
    {
        // The length in the head counts UTF-8 bytes, not QString characters.
        const QByteArray utf8 = value.toUtf8();
        head(Text, quint64(utf8.size()));
        out += utf8;
    }
    void bytes(const QByteArray& value)
    {
        head(Bytes, quint64(value.size()));
        out += value;
    }
    // Writes 0xf4 for false and 0xf5 for true, the simple values 20 and 21 under major type 7.
    // These are the only simple values Reader accepts.
    void boolean(bool value) { out.append(char(0xe0 | (value ? 21 : 20))); }

    QByteArray out;

private:
    // Writes the most significant byte first, so the argument is big-endian.
    void put(quint64 value, int size)
    {
        for (int i = size - 1; i >= 0; --i)
            out.append(char((value >> (8 * i)) & 0xff));
    }
};

// --- decoder ----------------------------------------------------------------------------

// A strict reader over one payload. Every failure sets `problem` and makes later reads fail.
class Reader {
public:
    // The reader keeps a reference to the payload, so it must not outlive the QByteArray it was
    // given.
    explicit Reader(const QByteArray& data) : m_data(data) {}

    bool failed() const { return !m_problem.isEmpty(); }
    const QString& problem() const { return m_problem; }
    bool atEnd() const { return m_pos == m_data.size(); }

    // Only the first problem is kept, so the reported message names the earliest error. It returns
    // false so callers can write return fail(...).
    bool fail(const QString& why)
    {
        if (m_problem.isEmpty())
            m_problem = why;
        return false;
    }

    // The next item's major type and argument. Indefinite lengths, floats, tags and
    // non-shortest forms are refused.
    bool head(Major& major, quint64& value)
    {
        // A failed reader never advances, so every read after the first failure returns false.
        if (failed())
            return false;
        if (m_pos >= m_data.size())
            return fail(QStringLiteral("truncated CBOR"));
        const quint8 initial = quint8(m_data[m_pos++]);
        major = Major(initial >> 5);
        const quint8 info = initial & 0x1f;
        if (major == 6)
            return fail(QStringLiteral("CBOR tags are not accepted"));
        if (info < 24) {
            value = info;
        } else if (info <= 27) {
            // Info values 24, 25, 26 and 27 mean the argument follows in 1, 2, 4 and 8 bytes.
            const int size = 1 << (info - 24);
            if (m_data.size() - m_pos < size)
                return fail(QStringLiteral("truncated CBOR"));
            value = 0;
            for (int i = 0; i < size; ++i)
                value = (value << 8) | quint8(m_data[m_pos++]);
            // Refuses any form longer than needed. A 1-byte argument must be at least 24, a 2-byte
            // one at least 256, a 4-byte one at least 65536, and an 8-byte one at least 2^32.
            // Example: 0x18 0x05 fails, because 5 fits in the first byte.
            const quint64 smallest = info == 24 ? 24 : (quint64(1) << (8 * (size / 2)));
            if (value < smallest)
                return fail(QStringLiteral("non-canonical CBOR length"));
        } else {
            // Info 28 to 30 are reserved, and 31 marks an indefinite length.
            return fail(QStringLiteral("indefinite or reserved CBOR item"));
        }
        // Under major type 7, info 25 to 27 are floats. They pass the length step above but are
        // refused here, together with every simple value other than false and true.
        if (major == Simple && !(info == 20 || info == 21))
            return fail(QStringLiteral("unsupported CBOR simple value"));
        return true;
    }

    bool unsignedInteger(quint64& value)
    {
        Major major;
        if (!head(major, value))
            return false;
        // Returns true when the type matches; otherwise it records the problem and returns false.
        return major == UInt || fail(QStringLiteral("expected an unsigned integer"));
    }

    bool integer(qint64& value)
    {
        Major major;
        quint64 raw = 0;
        if (!head(major, raw))
            return false;
        if (major == UInt) {
            // Arguments above the qint64 maximum are refused for both signs. For major type 1, the
            // largest accepted argument gives -raw - 1, which is the qint64 minimum.
            if (raw > quint64(std::numeric_limits<qint64>::max()))
                return fail(QStringLiteral("integer out of range"));
            value = qint64(raw);
            return true;
        }
        if (major == NegInt) {
            if (raw > quint64(std::numeric_limits<qint64>::max()))
                return fail(QStringLiteral("integer out of range"));
            value = -qint64(raw) - 1;
            return true;
        }
        return fail(QStringLiteral("expected an integer"));
    }

    // A string of the given major type, at most limit bytes; the length is checked
    // against both the limit and what is left before anything is copied.
    bool string(Major expected, qsizetype limit, QByteArray& value)
    {
        Major major;
        quint64 length = 0;
        if (!head(major, length))
            return false;
        if (major != expected)
            return fail(expected == Text ? QStringLiteral("expected a text string") : QStringLiteral("expected a byte string"));
        // The length is checked against the limit and then against the remaining bytes, both
        // before mid() copies anything, so a forged length cannot force a large allocation.
        if (length > quint64(limit))
            return fail(QStringLiteral("string longer than allowed"));
        if (quint64(m_data.size() - m_pos) < length)
            return fail(QStringLiteral("truncated CBOR"));
        value = m_data.mid(m_pos, qsizetype(length));
        m_pos += qsizetype(length);
        return true;
    }

    bool text(qsizetype limit, QString& value)
    {
        QByteArray raw;
        if (!string(Text, limit, raw))
            return false;
        // With the Stateless flag nothing is carried over to a later call, so each string is
        // judged on its own; any invalid UTF-8 sequence sets hasError.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        value = decoder(raw);
        return !decoder.hasError() || fail(QStringLiteral("text string is not UTF-8"));
    }

    // count is the number of elements for an array and the number of key/value pairs for a map.
    bool container(Major expected, quint64 limit, quint64& count)
    {
        Major major;
        if (!head(major, count))
            return false;
        if (major != expected)
            return fail(expected == Map ? QStringLiteral("expected a map") : QStringLiteral("expected an array"));
        if (count > limit)
            return fail(QStringLiteral("too many elements"));
        // Each element takes at least one byte: a count beyond what is left is a lie.
        if (count > quint64(m_data.size() - m_pos))
            return fail(QStringLiteral("truncated CBOR"));
        return true;
    }

    bool boolean(bool& value)
    {
        Major major;
        quint64 info = 0;
        if (!head(major, info))
            return false;
        if (major != Simple)
            return fail(QStringLiteral("expected a Boolean"));
        // head already limits major type 7 to info 20 or 21, so any value other than 21 reads as
        // false.
        value = info == 21;
        return true;
    }

    // Iterates over a top-level map with distinct short text keys.
    template <typename OnKey>
    bool map(quint64 maxKeys, OnKey onKey)
    {
        // Each key is text of at most 32 bytes, must not repeat, and must be accepted by onKey.
        // onKey must also consume the key's value. The failed() check after each call stops the
        // loop at the first bad value.
        quint64 count = 0;
        if (!container(Map, maxKeys, count))
            return false;
        std::set<QString> seen;
        for (quint64 i = 0; i < count; ++i) {
            QString key;
            if (!text(32, key))
                return false;
            if (!seen.insert(key).second)
                return fail(QStringLiteral("duplicate key ") + key);
            if (!onKey(key))
                return fail(QStringLiteral("unexpected key ") + key);
            if (failed())
                return false;
        }
        return true;
    }

    bool finish()
    {
        if (failed())
            return false;
        return atEnd() || fail(QStringLiteral("trailing bytes after the message"));
    }

private:
    const QByteArray& m_data;
    qsizetype m_pos = 0;
    QString m_problem;
};

// The byte string is capped at kMaxPathLength, and pathProblem applies the remaining rules. The
// bytes are kept exactly as received, alongside their decoded text.
bool readPath(Reader& reader, WirePath& path)
{
    QByteArray bytes;
    if (!reader.string(Bytes, kMaxPathLength, bytes))
        return false;
    if (const auto problem = pathProblem(bytes))
        return reader.fail(*problem);
    path.text = decodePath(bytes);
    path.bytes = std::move(bytes);
    return true;
}

// Succeeds only if the reader never failed and consumed every byte, so trailing data after a valid
// map still yields nullopt.
template <typename T>
std::optional<T> result(Reader& reader, T value, QString* problem)
{
    if (reader.finish())
        return value;
    if (problem)
        *problem = reader.problem();
    return std::nullopt;
}

}  // namespace

// Checks run in order: empty, total length, NUL byte, then each component; the first violation is
// reported. Splitting "/a//b" on '/' gives "", "a", "", "b", and empty components pass.
std::optional<QString> pathProblem(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("empty path");
    if (bytes.size() > kMaxPathLength)
        return QStringLiteral("path longer than 4096 bytes");
    if (bytes.contains('\0'))
        return QStringLiteral("NUL byte in path");
    for (const QByteArray& component : bytes.split('/')) {
        if (component.size() > kMaxComponentLength)
            return QStringLiteral("path component longer than 255 bytes");
    }
    return std::nullopt;
}

QByteArray encodeRequest(const Request& request)
{
    Writer w;
    // GetVersion is the only operation without a path argument. Its map has 2 entries (id and op);
    // every other operation's map has 3.
    const bool hasPaths = request.operation != Operation::GetVersion;
    w.head(Map, hasPaths ? 3 : 2);
    w.text(QStringLiteral("id"));
    w.head(UInt, request.id);
    w.text(QStringLiteral("op"));
    w.integer(int(request.operation));
    if (request.operation == Operation::DeleteItems) {
        w.text(QStringLiteral("paths"));
        w.head(Array, request.paths.size());
        for (const WirePath& path : request.paths)
            w.bytes(path.bytes.isNull() ? encodePath(path.text) : path.bytes);
    } else if (hasPaths) {
        w.text(QStringLiteral("path"));
        // For a one-path operation only the first entry of paths is sent.
        const WirePath path = request.paths.empty() ? WirePath{} : request.paths.front();
        w.bytes(path.bytes.isNull() ? encodePath(path.text) : path.bytes);
    }
    return w.out;
}

QByteArray encodeReply(const Reply& reply)
{
    Writer w;
    // The map count must match the fields written below it. Example: a reply carrying only bytes
    // is a map of 2, with head byte 0xA2 (major type 5 shifted gives 0xA0, plus 2).
    w.head(Map, 1 + (reply.bytes ? 1 : 0) + (reply.version ? 1 : 0) + (reply.error ? 1 : 0));
    w.text(QStringLiteral("id"));
    w.head(UInt, reply.id);
    if (reply.bytes) {
        w.text(QStringLiteral("bytes"));
        w.integer(*reply.bytes);
    }
    if (reply.version) {
        w.text(QStringLiteral("version"));
        w.text(*reply.version);
    }
    if (reply.error) {
        w.text(QStringLiteral("error"));
        // All three error fields are always written, which matches decodeReply's demand that all
        // three be present.
        w.head(Map, 3);
        w.text(QStringLiteral("domain"));
        w.text(reply.error->domain);
        w.text(QStringLiteral("code"));
        w.integer(reply.error->code);
        w.text(QStringLiteral("description"));
        w.text(reply.error->description);
    }
    return w.out;
}

// decodeHello accepts a message only when the hello key is present and true.
QByteArray encodeHello(const Hello& hello)
{
    Writer w;
    w.head(Map, 3);
    w.text(QStringLiteral("hello"));
    w.boolean(true);
    w.text(QStringLiteral("service"));
    w.text(hello.service);
    w.text(QStringLiteral("version"));
    w.text(hello.version);
    return w.out;
}

QByteArray frame(const QByteArray& payload)
{
    QByteArray out;
    out.reserve(4 + payload.size());
    const quint32 size = quint32(payload.size());
    // Example: a 300-byte payload gets the header 00 00 01 2C.
    out.append(char(size >> 24)).append(char(size >> 16)).append(char(size >> 8)).append(char(size));
    out += payload;
    return out;
}

std::optional<quint32> frameLength(const char header[4])
{
    const quint32 size = (quint32(quint8(header[0])) << 24) | (quint32(quint8(header[1])) << 16)
        | (quint32(quint8(header[2])) << 8) | quint32(quint8(header[3]));
    // A length of zero or above kMaxFrameSize (1 MiB) is refused, so a caller can reject the frame
    // before reading or allocating its body.
    if (size == 0 || size > kMaxFrameSize)
        return std::nullopt;
    return size;
}

std::optional<Request> decodeRequest(const QByteArray& payload, QString* problem)
{
    Reader reader(payload);
    Request request;
    bool hasId = false, hasOp = false, hasPaths = false, hasPath = false;
    // At most 3 keys are allowed: id, op, and one of paths or path.
    reader.map(3, [&](const QString& key) {
        if (key == QLatin1String("id")) {
            hasId = reader.unsignedInteger(request.id);
        } else if (key == QLatin1String("op")) {
            qint64 op = 0;
            if (reader.integer(op)) {
                if (op < 1 || op > 6)
                    return reader.fail(QStringLiteral("unknown operation")), true;
                request.operation = Operation(op);
                hasOp = true;
            }
        } else if (key == QLatin1String("paths")) {
            quint64 count = 0;
            // The count is capped at kMaxPathsPerRequest before reserve, so reserve never asks for
            // more than 10,000 entries.
            if (reader.container(Array, kMaxPathsPerRequest, count)) {
                request.paths.reserve(count);
                for (quint64 i = 0; i < count; ++i) {
                    WirePath path;
                    if (!readPath(reader, path))
                        break;
                    request.paths.push_back(std::move(path));
                }
                // A bad path breaks out of the loop, leaving hasPaths false and the reader's
                // problem in place. An empty array is valid: a count of 0 sets hasPaths to true.
                hasPaths = !reader.failed();
            }
        } else if (key == QLatin1String("path")) {
            WirePath path;
            if (readPath(reader, path)) {
                request.paths.push_back(std::move(path));
                hasPath = true;
            }
        } else {
            return false;
        }
        return true;
    });
    if (!reader.failed()) {
        // The keys present must match the operation. DeleteItems needs paths and not path,
        // GetVersion needs neither, and every other operation needs path and not paths.
        const bool wantsList = request.operation == Operation::DeleteItems;
        const bool wantsOne = hasOp && !wantsList && request.operation != Operation::GetVersion;
        if (!hasId || !hasOp)
            reader.fail(QStringLiteral("request without id or operation"));
        else if (hasPaths != wantsList || hasPath != wantsOne)
            reader.fail(QStringLiteral("arguments do not match the operation"));
    }
    return result(reader, std::move(request), problem);
}

std::optional<Reply> decodeReply(const QByteArray& payload, QString* problem)
{
    Reader reader(payload);
    Reply reply;
    bool hasId = false;
    // At most 4 keys are allowed: id, plus each of bytes, version and error at most once.
    reader.map(4, [&](const QString& key) {
        if (key == QLatin1String("id")) {
            hasId = reader.unsignedInteger(reply.id);
        } else if (key == QLatin1String("bytes")) {
            qint64 bytes = 0;
            if (reader.integer(bytes))
                reply.bytes = bytes;
        } else if (key == QLatin1String("version")) {
            QString version;
            if (reader.text(kMaxTextLength, version))
                reply.version = version;
        } else if (key == QLatin1String("error")) {
            WireError error;
            bool hasDomain = false, hasCode = false, hasDescription = false;
            // The nested error map follows the same rules: at most 3 distinct fields, and any
            // unknown field fails.
            reader.map(3, [&](const QString& field) {
                if (field == QLatin1String("domain"))
                    hasDomain = reader.text(kMaxTextLength, error.domain);
                else if (field == QLatin1String("code"))
                    hasCode = reader.integer(error.code);
                else if (field == QLatin1String("description"))
                    hasDescription = reader.text(kMaxTextLength, error.description);
                else
                    return false;
                return true;
            });
            // All three error fields are required. reply.error is still assigned, but the recorded
            // failure makes result() return nullopt.
            if (!reader.failed() && !(hasDomain && hasCode && hasDescription))
                reader.fail(QStringLiteral("incomplete error"));
            reply.error = std::move(error);
        } else {
            return false;
        }
        return true;
    });
    if (!reader.failed() && !hasId)
        reader.fail(QStringLiteral("reply without id"));
    return result(reader, std::move(reply), problem);
}

std::optional<Hello> decodeHello(const QByteArray& payload, QString* problem)
{
    Reader reader(payload);
    Hello hello;
    bool isHello = false;
    reader.map(3, [&](const QString& key) {
        if (key == QLatin1String("hello"))
            reader.boolean(isHello);
        else if (key == QLatin1String("service"))
            reader.text(256, hello.service);
        else if (key == QLatin1String("version"))
            reader.text(256, hello.version);
        else
            return false;
        return true;
    });
    // A hello that is present but false fails here just like one that is missing.
    if (!reader.failed() && !isHello)
        reader.fail(QStringLiteral("not a hello"));
    return result(reader, std::move(hello), problem);
}

}  // namespace tovlin::helper
