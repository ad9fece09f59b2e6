// The binary encoding: "bplist00", the objects, a table of their offsets, and a 32-byte
// trailer naming the sizes of offsets and references, the object count, the top object
// and where the table starts. Containers refer to their elements by object number.

#include "PropertyListFormats.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace tovlin::plist::detail {

namespace {

// The trailer's layout: six leading bytes the reader ignores (the writer zeroes them), then the
// offset size at byte 6 and the reference size at byte 7. After those come three 8-byte big-endian
// numbers: the object count, the top object and the start of the offset table.
constexpr int trailerSize = 32;

// The high four bits of a marker byte. The low four bits hold a byte count or element count, or,
// for simple values, the value itself.
enum Kind : unsigned char {
    simpleKind = 0x0,
    integerKind = 0x1,
    realKind = 0x2,
    dateKind = 0x3,
    dataKind = 0x4,
    asciiKind = 0x5,
    utf16Kind = 0x6,
    uidKind = 0x8,
    arrayKind = 0xA,
    setKind = 0xC,
    dictKind = 0xD,
};

[[noreturn]] void failDamaged()
{
    throw PropertyListError(QStringLiteral("The property list is damaged."));
}

// Reads 1 to 8 bytes, most significant first. Example: bytes 01 00 give 256.
quint64 readBigEndian(const unsigned char* p, int bytes)
{
    quint64 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | p[i];
    return value;
}

// The 8 bytes are read as one big-endian 64-bit number, and memcpy then reinterprets those bits as
// a double.
double readDouble(const unsigned char* p)
{
    const quint64 bits = readBigEndian(p, 8);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The constructor checks the trailer once. read() then builds the tree depth first on an explicit
// stack of open containers, so deep nesting uses heap rather than call stack. Every offset, count
// and reference is checked against the start of the offset table before any byte behind it is
// read.
class BinaryReader {
public:
    BinaryReader(const QByteArray& data, const Limits& limits)
        : m_bytes(reinterpret_cast<const unsigned char*>(data.constData())), m_limits(limits)
    {
        const quint64 size = quint64(data.size());
        if (size < sizeof binaryMagic - 1 + trailerSize)
            throw PropertyListError(QStringLiteral("The property list is truncated."));
        const unsigned char* trailer = m_bytes + size - trailerSize;
        m_offsetSize = trailer[6];
        m_refSize = trailer[7];
        m_objectCount = readBigEndian(trailer + 8, 8);
        m_top = readBigEndian(trailer + 16, 8);
        m_tableOffset = readBigEndian(trailer + 24, 8);
        // These bounds keep every later read inside the buffer. The offset table must end before
        // the trailer, objects must lie between the 8-byte header and the table, and the top must
        // be a real object. Because the object count may not exceed the byte count, the table-size
        // product cannot overflow.
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8 || m_objectCount == 0
            || m_objectCount > size || m_top >= m_objectCount || m_tableOffset <= 8 || m_tableOffset >= size
            || m_tableOffset + m_objectCount * quint64(m_offsetSize) > size - trailerSize)
            failDamaged();
        if (m_objectCount > quint64(limits.maxObjects))
            throw PropertyListError(QStringLiteral("The property list has too many objects."));
        // Values are built once for every reference followed. Unless containers are
        // shared, that is at most one value per reference stored, however often a scalar
        // is referred to. A shared container multiplies it (a few hundred bytes can stand
        // for billions of values): allow some sharing, and never more than four values per
        // object the limits allow.
        const quint64 storableRefs = (m_tableOffset - 8) / quint64(m_refSize);
        // Example: a table starting at byte 108 with 1-byte references leaves room for 100
        // references, giving 100 × 4 + 1024 = 1424 values. The default limit of 4 × 1 048 576 is
        // larger, so 1424 applies.
        m_maxVisits = std::min(storableRefs * 4 + 1024, quint64(limits.maxObjects) * 4);
    }

    QVariant read()
    {
        // A scalar at the top needs no path and no cycle marks.
        if (!isContainer(m_top))
            return scalar(m_top);
        // One flag per object, set while that object is open on the path.
        m_onPath.assign(m_objectCount, 0);
        open(m_top);
        for (;;) {
            // Taken afresh on every turn, because open() may grow m_path and move its elements.
            Container& current = m_path.back();
            // A finished container leaves the path and its mark is cleared. So a container shared
            // by two parents is read twice and allowed, and only a reference back into its own
            // ancestry counts as a cycle.
            if (current.next == current.count) {
                QVariant done = current.isDict ? QVariant(std::move(current.map)) : QVariant(std::move(current.list));
                m_onPath[current.ref] = 0;
                m_path.pop_back();
                if (m_path.empty())
                    return done;
                deliver(m_path.back(), std::move(done));
                continue;
            }
            const quint64 index = current.next++;
            if (current.isDict)
                current.key = key(follow(refAt(current.refs, index)));
            // A dictionary's references hold all keys first, then all values. Example: with count
            // 3, key 1's value is at position 3 + 1 = 4.
            const quint64 child = follow(refAt(current.refs, current.isDict ? current.count + index : index));
            if (!isContainer(child)) {
                deliver(current, scalar(child));
                continue;
            }
            // At most maxDepth containers are open at once, the top one included.
            if (int(m_path.size()) + 1 > m_limits.maxDepth)
                throw PropertyListError(QStringLiteral("The property list is nested too deeply."));
            open(child);  // invalidates `current`
        }
    }

private:
    // An open array, set or dictionary: where its references start, how many have been consumed,
    // and the value being built. key holds a dictionary's key between reading it and reading its
    // value.
    struct Container {
        quint64 ref;
        bool isDict;
        quint64 count;
        quint64 refs;  // where the references start
        quint64 next = 0;
        QVariantList list;
        QVariantMap map;
        QString key;
    };

    // ref has already been bounded by the trailer check or by follow(), so the table read stays
    // inside the table. The offset must then point between the header and the table.
    quint64 offsetOf(quint64 ref) const
    {
        const quint64 offset = readBigEndian(m_bytes + m_tableOffset + ref * quint64(m_offsetSize), m_offsetSize);
        if (offset < 8 || offset >= m_tableOffset)
            failDamaged();
        return offset;
    }

    // offsetOf() guarantees the marker byte lies before the table, so reading it is always in
    // bounds.
    int kindOf(quint64 ref) const { return m_bytes[offsetOf(ref)] >> 4; }
    bool isContainer(quint64 ref) const
    {
        const int kind = kindOf(ref);
        return kind == arrayKind || kind == setKind || kind == dictKind;
    }

    // The element count in an object's marker and where its contents start: a count of
    // 15 or more follows the marker as an integer object of its own.
    std::pair<quint64, quint64> lengthAt(quint64 offset) const
    {
        // Example: a 20-element array starts AF, then 10 (an integer kind, 2^0 = 1 byte), then 14,
        // which gives count 20, with contents starting three bytes after the marker.
        quint64 count = m_bytes[offset] & 0x0F;
        quint64 cursor = offset + 1;
        if (count == 0x0F) {
            if (cursor >= m_tableOffset || (m_bytes[cursor] >> 4) != integerKind)
                failDamaged();
            // The integer's low nibble is a power of two: 0 means 1 byte and 3 means 8. Anything
            // wider than 8 bytes is refused, since readBigEndian holds at most 8.
            const int n = 1 << (m_bytes[cursor] & 0x0F);
            if (n > 8 || cursor + 1 + quint64(n) > m_tableOffset)
                failDamaged();
            count = readBigEndian(m_bytes + cursor + 1, n);
            cursor += 1 + quint64(n);
        }
        return {count, cursor};
    }

    // Contents of `count` units of `unit` bytes at cursor, all before the offset table.
    void requireRoom(quint64 cursor, quint64 count, quint64 unit) const
    {
        // count is compared on its own first so that count × unit cannot overflow. unit is 1 or 2
        // and count is then below the table offset, so the product stays small.
        if (count > m_tableOffset || cursor + count * unit > m_tableOffset)
            failDamaged();
    }

    quint64 refAt(quint64 refs, quint64 index) const
    {
        // open() checked that count references fit before the table, so any index below count
        // reads inside the buffer.
        return readBigEndian(m_bytes + refs + index * quint64(m_refSize), m_refSize);
    }

    // A reference from the container on top of the path: in range, not back into the
    // path, and within the bound on values built.
    quint64 follow(quint64 ref)
    {
        if (ref >= m_objectCount)
            failDamaged();
        // A reference to a container still open above would be followed forever by a depth-first
        // build.
        if (m_onPath[ref])
            throw PropertyListError(QStringLiteral("The property list refers to itself."));
        // The counter covers keys, elements and values over the whole read, whether shared or not.
        if (++m_visits > m_maxVisits)
            throw PropertyListError(QStringLiteral("The property list is too complex."));
        return ref;
    }

    void open(quint64 ref)
    {
        const quint64 offset = offsetOf(ref);
        // Only a dictionary builds a map. Arrays and sets both build a list, so a set comes back
        // as a QVariantList.
        const bool isDict = (m_bytes[offset] >> 4) == dictKind;
        const auto [count, cursor] = lengthAt(offset);
        // Bounded by the room before the offset table, not by the object count: writers
        // store an equal value once and refer to it from every place it occurs.
        const quint64 perElement = quint64(isDict ? 2 : 1) * quint64(m_refSize);
        // Dividing instead of multiplying avoids overflow. Example: 40 bytes of room and 2-byte
        // references allow a dictionary at most 40 / 4 = 10 pairs.
        if (count > (m_tableOffset - cursor) / perElement)
            failDamaged();
        m_onPath[ref] = 1;
        Container container{ref, isDict, count, cursor, 0, {}, {}, {}};
        if (!isDict)
            container.list.reserve(qsizetype(count));
        m_path.push_back(std::move(container));
    }

    static void deliver(Container& container, QVariant value)
    {
        if (container.isDict)
            container.map.insert(container.key, std::move(value));  // a later equal key wins
        else
            container.list.append(std::move(value));
    }

    QString key(quint64 ref)
    {
        // A key of any kind other than a string fails the whole read, not just that entry.
        const int kind = kindOf(ref);
        if (kind != asciiKind && kind != utf16Kind)
            failFormat();
        return scalar(ref).toString();
    }

    QVariant scalar(quint64 ref)
    {
        const quint64 offset = offsetOf(ref);
        const unsigned char marker = m_bytes[offset];
        const unsigned char* contents = m_bytes + offset + 1;
        switch (marker >> 4) {
        // Null and fill both give an invalid QVariant. 0x08 and 0x09 are the Booleans, matching
        // what encodeScalar writes, and any other simple marker is refused.
        case simpleKind:
            switch (marker) {
            case 0x00:  // null
            case 0x0F:  // fill
                return {};
            case 0x08: return false;
            case 0x09: return true;
            default: failFormat();
            }
        case integerKind: {
            // The low nibble is the base-2 logarithm of the byte count: 0x10 has 1 byte, 0x13 has
            // 8 and 0x14 has 16. A nibble above 4 is refused.
            const int exponent = marker & 0x0F;
            if (exponent > 4)
                failFormat();
            const quint64 bytes = quint64(1) << exponent;
            requireRoom(offset + 1, bytes, 1);
            // 8 bytes are signed; of 16, the low 64 bits are kept.
            return qint64(readBigEndian(contents + (bytes == 16 ? 8 : 0), int(std::min<quint64>(bytes, 8))));
        }
        case realKind:
            // Both widths come back as double; 4-byte values are widened.
            if (marker == 0x22) {
                requireRoom(offset + 1, 4, 1);
                const quint32 bits = quint32(readBigEndian(contents, 4));
                float value;
                std::memcpy(&value, &bits, sizeof value);
                return double(value);
            }
            if (marker == 0x23) {
                requireRoom(offset + 1, 8, 1);
                return readDouble(contents);
            }
            failFormat();
        case dateKind: {
            if (marker != 0x33)
                failFormat();
            requireRoom(offset + 1, 8, 1);
            // When dateFromReferenceSeconds refuses the number, the read fails instead of yielding
            // a null date.
            const std::optional<QDateTime> date = dateFromReferenceSeconds(readDouble(contents));
            if (!date)
                failFormat();
            return *date;
        }
        case uidKind:
            // Archived object graphs only; nothing we read uses them.
            requireRoom(offset + 1, quint64(marker & 0x0F) + 1, 1);
            return {};
        case dataKind:
        case asciiKind:
        case utf16Kind: return text(ref, offset);
        default: failFormat();
        }
    }

    // Data and strings. A long one referred to from many places is decoded once.
    QVariant text(quint64 ref, quint64 offset)
    {
        const int kind = m_bytes[offset] >> 4;
        const auto [count, cursor] = lengthAt(offset);
        const quint64 unit = kind == utf16Kind ? 2 : 1;
        requireRoom(cursor, count, unit);
        // The cache is keyed by object number, and only values of 64 or more units go into it.
        // Short strings, even when repeated often, are decoded each time, while long ones are
        // decoded once and then shared.
        constexpr quint64 cachedFrom = 64;
        if (count >= cachedFrom) {
            const auto cached = m_longValues.constFind(ref);
            if (cached != m_longValues.cend())
                return *cached;
        }
        const char* p = reinterpret_cast<const char*>(m_bytes + cursor);
        QVariant value;
        if (kind == dataKind) {
            value = QByteArray(p, qsizetype(count));
        } else if (kind == asciiKind) {
            // An embedded NUL is refused in both text kinds. The bytes are decoded as UTF-8, which
            // leaves ASCII unchanged.
            if (std::memchr(p, 0, count))
                failNul();
            value = QString::fromUtf8(p, qsizetype(count));
        } else {
            QString string(qsizetype(count), Qt::Uninitialized);
            char16_t* out = reinterpret_cast<char16_t*>(string.data());
            const unsigned char* in = m_bytes + cursor;
            for (quint64 i = 0; i < count; ++i) {
                // Units are big-endian: bytes 00 41 give U+0041.
                out[i] = char16_t((in[2 * i] << 8) | in[2 * i + 1]);
                if (out[i] == 0)
                    failNul();
            }
            value = std::move(string);
        }
        if (count >= cachedFrom)
            m_longValues.insert(ref, value);
        return value;
    }

    // The reader keeps pointers into the caller's data and Limits, so both must outlive it.
    // parseBinary keeps both alive for its single read() call.
    const unsigned char* m_bytes;
    const Limits& m_limits;
    int m_offsetSize = 0;
    int m_refSize = 0;
    quint64 m_objectCount = 0;
    quint64 m_top = 0;
    quint64 m_tableOffset = 0;
    quint64 m_maxVisits = 0;
    quint64 m_visits = 0;
    std::vector<Container> m_path;
    std::vector<char> m_onPath;
    // Decoded long strings and data, keyed by object number; see text().
    QHash<quint64, QVariant> m_longValues;
};

// Bytes needed for an unsigned number: 1, 2, 4 or 8.
int bytesFor(quint64 value)
{
    // Example: 300 needs 2 bytes and 70 000 needs 4.
    if (value <= 0xFF)
        return 1;
    if (value <= 0xFFFF)
        return 2;
    if (value <= 0xFFFFFFFFULL)
        return 4;
    return 8;
}

void appendBigEndian(QByteArray& out, quint64 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

void appendInteger(QByteArray& out, qint64 value)
{
    // Negative numbers take all 8 bytes; others the fewest that hold them.
    const int bytes = value < 0 ? 8 : bytesFor(quint64(value));
    // countr_zero turns 1, 2, 4 or 8 bytes into the exponent 0 to 3 that scalar() and lengthAt()
    // read back. Example: 300 is written as 11 01 2C, and -1 as 13 followed by eight FF bytes.
    out.append(char((integerKind << 4) | std::countr_zero(unsigned(bytes))));
    appendBigEndian(out, quint64(value), bytes);
}

void appendMarker(QByteArray& out, int kind, quint64 count)
{
    // Counts below 15 fit in the low nibble. A nibble of 15 means the count follows as an integer
    // object, so 15 itself is written as F plus an integer.
    if (count < 15) {
        out.append(char((kind << 4) | int(count)));
        return;
    }
    out.append(char((kind << 4) | 0x0F));
    appendInteger(out, qint64(count));
}

void appendDouble(QByteArray& out, int marker, double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    out.append(char(marker));
    appendBigEndian(out, bits, 8);
}

QByteArray encodeString(const QString& string)
{
    QByteArray out;
    // A string made only of units below 0x80 is written one byte per unit. Any other string is
    // written as big-endian UTF-16, with the count in UTF-16 units, so a character outside the
    // basic plane counts 2.
    const bool ascii = std::all_of(string.cbegin(), string.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        appendMarker(out, asciiKind, quint64(string.size()));
        out += string.toLatin1();
        return out;
    }
    appendMarker(out, utf16Kind, quint64(string.size()));
    for (const QChar c : string)
        appendBigEndian(out, c.unicode(), 2);
    return out;
}

// Objects are numbered as they are met, the top one first. Scalars are stored once per
// distinct encoding, however often they occur (dictionary keys above all).
class BinaryWriter {
public:
    QByteArray write(const QVariant& value)
    {
        add(value);
        // References run from 0 to count − 1, so the largest one sets the width. Example: 300
        // objects need 2-byte references.
        const int refSize = bytesFor(m_objects.size() - 1);
        QByteArray out(binaryMagic, sizeof binaryMagic - 1);
        std::vector<quint64> offsets;
        offsets.reserve(m_objects.size());
        for (const Object& object : m_objects) {
            offsets.push_back(quint64(out.size()));
            // add() encoded scalars in full. Containers are encoded here because their reference
            // width depends on the final object count.
            if (object.kind == 0) {
                out += object.bytes;
                continue;
            }
            const quint64 count = object.kind == dictKind ? object.refs.size() / 2 : object.refs.size();
            appendMarker(out, object.kind, count);
            for (const quint64 ref : object.refs)
                appendBigEndian(out, ref, refSize);
        }
        const quint64 tableOffset = quint64(out.size());
        // Offsets only grow through the loop, so the last one is the largest and sets the width.
        const int offsetSize = bytesFor(offsets.back());
        for (const quint64 offset : offsets)
            appendBigEndian(out, offset, offsetSize);
        out.append(QByteArray(6, '\0'));
        out.append(char(offsetSize));
        out.append(char(refSize));
        appendBigEndian(out, m_objects.size(), 8);
        // add() numbers the top value first. A container takes its number before its elements, and
        // for a scalar at the top m_scalars is still empty, so in either case the top is object 0.
        appendBigEndian(out, 0, 8);  // the top object
        appendBigEndian(out, tableOffset, 8);
        return out;
    }

private:
    // One numbered object, either a scalar's finished encoding or a container's kind and the
    // numbers of its elements.
    struct Object {
        int kind = 0;  // 0: a scalar, encoded in bytes
        QByteArray bytes;
        std::vector<quint64> refs;  // of a dictionary: its keys, then its values
    };

    quint64 add(const QVariant& value)
    {
        switch (value.typeId()) {
        case QMetaType::QStringList:
        case QMetaType::QVariantList: {
            // The container is numbered before its elements are added. Elements are added
            // recursively, so this recursion goes as deep as the tree being written.
            const quint64 ref = newContainer(arrayKind);
            std::vector<quint64> refs;
            for (const QVariant& item : value.toList())
                refs.push_back(add(item));
            m_objects[ref].refs = std::move(refs);
            return ref;
        }
        case QMetaType::QVariantMap: {
            const quint64 ref = newContainer(dictKind);
            const QVariantMap map = value.toMap();
            std::vector<quint64> refs;
            refs.reserve(std::size_t(map.size()) * 2);
            // Every key is added before any value, matching the keys-then-values order the reader
            // expects.
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                refs.push_back(addScalar(encodeString(it.key())));
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                refs.push_back(add(it.value()));
            m_objects[ref].refs = std::move(refs);
            return ref;
        }
        default: return addScalar(encodeScalar(value));
        }
    }

    quint64 newContainer(int kind)
    {
        m_objects.push_back({kind, {}, {}});
        return m_objects.size() - 1;
    }

    // Deduplicated by encoded bytes. The same text used as a key and as a value shares one object,
    // while 1 and true stay apart because they encode differently.
    quint64 addScalar(QByteArray bytes)
    {
        const auto known = m_scalars.constFind(bytes);
        if (known != m_scalars.cend())
            return *known;
        const quint64 ref = m_objects.size();
        m_scalars.insert(bytes, ref);
        m_objects.push_back({0, std::move(bytes), {}});
        return ref;
    }

    static QByteArray encodeScalar(const QVariant& value)
    {
        QByteArray out;
        switch (value.typeId()) {
        case QMetaType::Bool: out.append(char(value.toBool() ? 0x09 : 0x08)); break;
        // All four integer types go through toLongLong and then appendInteger.
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: appendInteger(out, value.toLongLong()); break;
        // Doubles are always written at 8 bytes, never as 4-byte reals.
        case QMetaType::Double: appendDouble(out, 0x23, value.toDouble()); break;
        case QMetaType::QDateTime: appendDouble(out, 0x33, secondsSinceReferenceDate(value.toDateTime())); break;
        case QMetaType::QString: out = encodeString(value.toString()); break;
        case QMetaType::QByteArray: {
            const QByteArray data = value.toByteArray();
            appendMarker(out, dataKind, quint64(data.size()));
            out += data;
            break;
        }
        // Any other type throws, so the tree is only partly encoded when it contains an
        // unsupported value.
        default: failType(value);
        }
        return out;
    }

    std::vector<Object> m_objects;
    QHash<QByteArray, quint64> m_scalars;
};

}  // namespace

QVariant parseBinary(const QByteArray& data, const Limits& limits)
{
    // A fresh reader per call: it keeps references to data and limits, which live until the full
    // expression ends.
    return BinaryReader(data, limits).read();
}

QByteArray writeBinary(const QVariant& value)
{
    // A fresh writer per call, so the scalar table starts empty and numbering starts at 0.
    return BinaryWriter().write(value);
}

}  // namespace tovlin::plist::detail
