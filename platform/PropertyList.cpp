#include "PropertyList.h"

#include <algorithm>

#include "BoundedFile.h"
#include "FileError.h"

#include <QDateTime>
#include <QXmlStreamReader>

#include <plist/plist.h>

#include <cstring>
#include <memory>
#include <vector>

namespace tovlin::plist {

namespace {

constexpr char binaryMagic[] = "bplist00";
// Seconds between the Unix epoch and the property-list epoch (2001-01-01 UTC).
constexpr qint64 plistEpochOffset = 978307200;

struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

bool isBinary(const QByteArray& data)
{
    return data.size() >= 8 && std::memcmp(data.constData(), binaryMagic, 8) == 0;
}

// Nesting depth of the elements of an XML property list, found by a real XML tokenizer so
// that a tag counts however it is written: with whitespace or attributes before its '>',
// next to comments, CDATA sections or processing instructions. Whatever the tokenizer
// cannot read (malformed markup, a DOCTYPE with an internal subset, entities of its own)
// never reaches the parser: it would read such text by rules of its own, and a depth
// counted one way is no bound on a depth parsed another way.
void checkXmlDepth(const QByteArray& data, int maxDepth)
{
    // Element levels besides the containers: <plist> around them, a leaf inside.
    const int maxElementDepth = maxDepth + 2;
    // Decoded here as the parser reads it, byte for byte UTF-8, whatever the declaration
    // says; leading blank space is not the tokenizer's business.
    qsizetype start = 0;
    while (start < data.size() && (data[start] == ' ' || data[start] == '\t' || data[start] == '\n' || data[start] == '\r'))
        ++start;
    QXmlStreamReader reader(QString::fromUtf8(data.constData() + start, data.size() - start));
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maxElementDepth)
                throw PropertyListError(QStringLiteral("The property list is nested too deeply."));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            if (reader.text().contains(QLatin1Char('[')) || !reader.entityDeclarations().isEmpty())
                throw PropertyListError(QStringLiteral("The property list declares markup of its own."));
            break;
        case QXmlStreamReader::EntityReference:
            throw PropertyListError(QStringLiteral("The property list refers to an unknown entity."));
        default:
            break;
        }
    }
    if (reader.hasError())
        throw PropertyListError(QStringLiteral("The data isn’t in the correct format."));
}

// Depth of the object graph of a binary property list, walked without recursion; a
// reference back into the current path (a cycle) or out of range is refused.
void checkBinaryDepth(const QByteArray& data, int maxDepth, qint64 maxObjects)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const qint64 size = data.size();
    if (size < 8 + 32)
        throw PropertyListError(QStringLiteral("The property list is truncated."));
    const unsigned char* trailer = bytes + size - 32;
    const int offsetSize = trailer[6];
    const int refSize = trailer[7];
    auto readBE = [](const unsigned char* p, int n) {
        quint64 v = 0;
        for (int i = 0; i < n; ++i)
            v = (v << 8) | p[i];
        return v;
    };
    const quint64 objectCount = readBE(trailer + 8, 8);
    const quint64 top = readBE(trailer + 16, 8);
    const quint64 tableOffset = readBE(trailer + 24, 8);
    if (offsetSize < 1 || offsetSize > 8 || refSize < 1 || refSize > 8 || objectCount == 0
        || objectCount > quint64(size) || top >= objectCount || tableOffset <= 8 || tableOffset >= quint64(size)
        || tableOffset + objectCount * quint64(offsetSize) > quint64(size - 32))
        throw PropertyListError(QStringLiteral("The property list is damaged."));
    if (objectCount > quint64(maxObjects))
        throw PropertyListError(QStringLiteral("The property list has too many objects."));

    auto objectOffset = [&](quint64 ref) { return readBE(bytes + tableOffset + ref * offsetSize, offsetSize); };

    // The element count in an object's marker and where its contents start: a count of
    // 15 or more follows the marker as an integer object of its own.
    auto objectLength = [&](quint64 offset) {
        quint64 count = bytes[offset] & 0x0F;
        quint64 cursor = offset + 1;
        if (count == 0x0F) {
            if (cursor >= tableOffset || (bytes[cursor] >> 4) != 0x1)
                throw PropertyListError(QStringLiteral("The property list is damaged."));
            const int n = 1 << (bytes[cursor] & 0x0F);
            if (n > 8 || cursor + 1 + n > tableOffset)
                throw PropertyListError(QStringLiteral("The property list is damaged."));
            count = readBE(bytes + cursor + 1, n);
            cursor += 1 + n;
        }
        return std::pair{count, cursor};
    };

    // Children of a container object; empty for scalars.
    auto children = [&](quint64 ref, std::vector<quint64>& out) {
        out.clear();
        const quint64 offset = objectOffset(ref);
        if (offset >= tableOffset)
            throw PropertyListError(QStringLiteral("The property list is damaged."));
        const unsigned char marker = bytes[offset];
        const int kind = marker >> 4;
        if (kind != 0xA && kind != 0xC && kind != 0xD)
            return;
        const auto [count, cursor] = objectLength(offset);
        // Bounded by the room before the offset table, not by the object count: writers
        // store an equal value once and refer to it from every place it occurs.
        const quint64 perElement = quint64(kind == 0xD ? 2 : 1) * quint64(refSize);
        if (count > (tableOffset - cursor) / perElement)
            throw PropertyListError(QStringLiteral("The property list is damaged."));
        const quint64 refs = count * (perElement / quint64(refSize));
        for (quint64 i = 0; i < refs; ++i) {
            const quint64 child = readBE(bytes + cursor + i * refSize, refSize);
            if (child >= objectCount)
                throw PropertyListError(QStringLiteral("The property list is damaged."));
            out.push_back(child);
        }
    };

    // Strings with a NUL character inside: the parser's accessors assert that a string
    // ends at its first NUL and abort the whole program when it does not.
    for (quint64 ref = 0; ref < objectCount; ++ref) {
        const quint64 offset = objectOffset(ref);
        if (offset >= tableOffset)
            throw PropertyListError(QStringLiteral("The property list is damaged."));
        const int kind = bytes[offset] >> 4;
        if (kind != 0x5 && kind != 0x6)
            continue;
        const auto [count, cursor] = objectLength(offset);
        const quint64 unit = kind == 0x6 ? 2 : 1;
        if (count > tableOffset || cursor + count * unit > tableOffset)
            throw PropertyListError(QStringLiteral("The property list is damaged."));
        for (quint64 i = 0; i < count; ++i) {
            if (bytes[cursor + i * unit] == 0 && (unit == 1 || bytes[cursor + i * unit + 1] == 0))
                throw PropertyListError(QStringLiteral("The property list holds a string with a NUL character."));
        }
    }

    struct Frame {
        quint64 ref;
        std::vector<quint64> children;
        std::size_t next = 0;
    };
    std::vector<Frame> path;
    std::vector<char> onPath(objectCount, 0);
    // The parser builds one value for every reference it follows. Unless containers are
    // shared, that is at most one value per reference the file stores, however often a
    // scalar is referred to, and each reference takes refSize bytes of the objects. A
    // shared container multiplies it (a few hundred bytes can stand for billions of
    // values): allow some sharing, and never more than four values per object the limits
    // allow.
    const quint64 storableRefs = (tableOffset - 8) / quint64(refSize);
    const quint64 maxVisits = std::min(storableRefs * 4 + 1024, quint64(maxObjects) * 4);
    quint64 visits = 0;
    path.push_back({top, {}, 0});
    children(top, path.back().children);
    onPath[top] = 1;
    while (!path.empty()) {
        Frame& frame = path.back();
        if (frame.next == frame.children.size()) {
            onPath[frame.ref] = 0;
            path.pop_back();
            continue;
        }
        const quint64 child = frame.children[frame.next++];
        if (onPath[child])
            throw PropertyListError(QStringLiteral("The property list refers to itself."));
        if (++visits > maxVisits)
            throw PropertyListError(QStringLiteral("The property list is too complex."));
        Frame next{child, {}, 0};
        children(child, next.children);
        if (next.children.empty())
            continue;
        if (int(path.size()) + 1 > maxDepth)
            throw PropertyListError(QStringLiteral("The property list is nested too deeply."));
        onPath[child] = 1;
        path.push_back(std::move(next));
    }
}

QVariant toVariant(plist_t node, int depth)
{
    if (!node || depth > 256)
        return {};
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t v = 0;
        plist_get_bool_val(node, &v);
        return bool(v);
    }
    case PLIST_UINT: {
        uint64_t v = 0;
        plist_get_uint_val(node, &v);
        return qint64(v);
    }
    case PLIST_REAL: {
        double v = 0;
        plist_get_real_val(node, &v);
        return v;
    }
    case PLIST_STRING: {
        char* s = nullptr;
        plist_get_string_val(node, &s);
        const QString v = QString::fromUtf8(s ? s : "");
        free(s);
        return v;
    }
    case PLIST_DATA: {
        char* d = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &d, &length);
        QByteArray v(d, qsizetype(length));
        free(d);
        return v;
    }
    case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        return QDateTime::fromMSecsSinceEpoch((qint64(sec) + plistEpochOffset) * 1000 + usec / 1000, Qt::UTC);
    }
    case PLIST_ARRAY: {
        // Iterated, not indexed: an index lookup walks the array from its start.
        QVariantList list;
        list.reserve(qsizetype(plist_array_get_size(node)));
        plist_array_iter it = nullptr;
        plist_array_new_iter(node, &it);
        for (;;) {
            plist_t item = nullptr;
            plist_array_next_item(node, it, &item);
            if (!item)
                break;
            list.append(toVariant(item, depth + 1));
        }
        free(it);
        return list;
    }
    case PLIST_DICT: {
        QVariantMap map;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        for (;;) {
            char* key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, it, &key, &value);
            if (!key)
                break;
            map.insert(QString::fromUtf8(key), toVariant(value, depth + 1));
            free(key);
        }
        free(it);
        return map;
    }
    default:
        return {};
    }
}

plist_t fromVariant(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return plist_new_bool(value.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return plist_new_uint(uint64_t(value.toLongLong()));
    case QMetaType::Double: return plist_new_real(value.toDouble());
    case QMetaType::QString: return plist_new_string(value.toString().toUtf8().constData());
    case QMetaType::QByteArray: {
        const QByteArray d = value.toByteArray();
        return plist_new_data(d.constData(), uint64_t(d.size()));
    }
    case QMetaType::QDateTime: {
        const qint64 ms = value.toDateTime().toMSecsSinceEpoch() - plistEpochOffset * 1000;
        qint64 sec = ms / 1000;
        qint64 rem = ms % 1000;
        if (rem < 0) {
            rem += 1000;
            --sec;
        }
        return plist_new_date(int32_t(sec), int32_t(rem * 1000));
    }
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        plist_t array = plist_new_array();
        for (const QVariant& item : value.toList())
            plist_array_append_item(array, fromVariant(item));
        return array;
    }
    case QMetaType::QVariantMap: {
        plist_t dict = plist_new_dict();
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            plist_dict_set_item(dict, it.key().toUtf8().constData(), fromVariant(it.value()));
        return dict;
    }
    default:
        throw PropertyListError(QStringLiteral("A value of type %1 cannot be stored in a property list.")
                                    .arg(QString::fromLatin1(value.typeName())));
    }
}

template <typename Serialise>
QByteArray serialise(const QVariant& value, Serialise serialiseNode)
{
    PlistPtr node(fromVariant(value));
    char* out = nullptr;
    uint32_t length = 0;
    serialiseNode(static_cast<plist_t>(node.get()), &out, &length);
    if (!out)
        throw PropertyListError(QStringLiteral("The property list could not be written."));
    QByteArray bytes(out, qsizetype(length));
    free(out);
    return bytes;
}

bool isXmlText(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF)
            return false;
    }
    return true;
}

}  // namespace

bool fitsXml(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString: return isXmlText(value.toString());
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        return std::all_of(list.cbegin(), list.cend(), [](const QVariant& item) { return fitsXml(item); });
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!isXmlText(it.key()) || !fitsXml(it.value()))
                return false;
        }
        return true;
    }
    default: return true;
    }
}

QVariant parse(const QByteArray& data, const Limits& limits)
{
    if (data.isEmpty())
        throw PropertyListError(QStringLiteral("The property list is empty."));
    if (data.size() > limits.maxBytes)
        throw PropertyListError(QStringLiteral("The property list is too large."));
    plist_t root = nullptr;
    if (isBinary(data)) {
        checkBinaryDepth(data, limits.maxDepth, limits.maxObjects);
        plist_from_bin(data.constData(), uint32_t(data.size()), &root);
    } else {
        checkXmlDepth(data, limits.maxDepth);
        plist_from_xml(data.constData(), uint32_t(data.size()), &root);
    }
    if (!root)
        throw PropertyListError(QStringLiteral("The data isn’t in the correct format."));
    PlistPtr owner(root);
    return toVariant(root, 0);
}

QVariant readFile(const QString& path, const Limits& limits)
{
    // Only a regular file: a FIFO or device planted where a property list is expected must
    // not stall the reader.
    const RegularFileContent file = readRegularFile(path, limits.maxBytes);
    switch (file.failure) {
    case RegularFileFailure::none: break;
    case RegularFileFailure::system: throw FileError::fromErrno(file.posixError, FileError::Access::Read, path);
    case RegularFileFailure::notRegular:
        throw PropertyListError(QStringLiteral("“%1” is not a property list file.").arg(path));
    case RegularFileFailure::tooLarge: throw PropertyListError(QStringLiteral("The property list is too large."));
    }
    return parse(file.bytes, limits);
}

QByteArray toXml(const QVariant& value)
{
    // Written as it stands, such text would make a file no reader accepts.
    if (!fitsXml(value))
        throw PropertyListError(QStringLiteral("The property list holds text that XML cannot carry."));
    return serialise(value, plist_to_xml);
}
QByteArray toBinary(const QVariant& value) { return serialise(value, plist_to_bin); }

}  // namespace tovlin::plist
