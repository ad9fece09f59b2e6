// The XML encoding: <plist> around one value; <dict> holds <key> and value pairs,
// <array> values; leaves are <string>, <integer>, <real>, <true/>, <false/>, <date> and
// <data> (base64).

#include "PropertyListFormats.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tovlin::plist::detail {

namespace {

// XML's white space: space, tab, line feed, carriage return.
bool isXmlBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

bool isBlank(QStringView text) { return std::all_of(text.begin(), text.end(), isXmlBlank); }

QString withoutBlanks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!isXmlBlank(c))
            out.append(c);
    }
    return out;
}

qint64 integerFrom(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    bool ok = false;
    qint64 value = 0;
    if (trimmed.startsWith(u'-')) {
        value = trimmed.toLongLong(&ok, 10);
    } else {
        const QStringView digits = trimmed.startsWith(u'+') ? trimmed.mid(1) : trimmed;
        const bool hex = digits.startsWith(u"0x", Qt::CaseInsensitive);
        // Above the signed range, the same 64 bits.
        value = qint64(hex ? digits.mid(2).toULongLong(&ok, 16) : digits.toULongLong(&ok, 10));
    }
    if (!ok)
        failFormat();
    return value;
}

double realFrom(QStringView text)
{
    const QString trimmed = text.trimmed().toString().toLower();
    if (trimmed == u"nan")
        return std::nan("");
    if (trimmed == u"inf" || trimmed == u"infinity" || trimmed == u"+infinity" || trimmed == u"+inf")
        return HUGE_VAL;
    if (trimmed == u"-inf" || trimmed == u"-infinity")
        return -HUGE_VAL;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok)
        failFormat();
    return value;
}

// To the whole second, in UTC.
QDateTime dateFrom(QStringView text)
{
    QDateTime date = QDateTime::fromString(text.trimmed().toString(), Qt::ISODate);
    if (!date.isValid())
        failFormat();
    if (date.timeSpec() == Qt::LocalTime)
        date.setTimeSpec(Qt::UTC);
    return QDateTime::fromSecsSinceEpoch(date.toSecsSinceEpoch(), Qt::UTC);
}

QVariant leafValue(QStringView name, const QString& text)
{
    if (name == u"string") {
        if (text.contains(QChar(0)))
            failNul();
        return text;
    }
    if (name == u"integer")
        return integerFrom(text);
    if (name == u"real")
        return realFrom(text);
    if (name == u"true" || name == u"false") {
        if (!isBlank(text))
            failFormat();
        return name == u"true";
    }
    if (name == u"date")
        return dateFrom(text);
    // data
    const auto decoded = QByteArray::fromBase64Encoding(withoutBlanks(text).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        failFormat();
    return *decoded;
}

bool isLeaf(QStringView name)
{
    for (const char16_t* leaf : {u"key", u"string", u"integer", u"real", u"true", u"false", u"date", u"data"}) {
        if (name == QStringView(leaf))
            return true;
    }
    return false;
}

// One pass of a real XML tokenizer that builds the tree and applies the limits. Whatever
// the tokenizer cannot read (malformed markup, a DOCTYPE with an internal subset,
// entities of its own) is refused: text read by rules of its own is no text to trust.
class XmlReader {
public:
    XmlReader(const QByteArray& data, const Limits& limits) : m_limits(limits)
    {
        // Decoded as UTF-8 byte for byte, whatever the declaration says; leading blank
        // space is not the tokenizer's business.
        qsizetype start = 0;
        while (start < data.size() && isXmlBlank(QLatin1Char(data[start])))
            ++start;
        m_reader.addData(QString::fromUtf8(data.constData() + start, data.size() - start));
    }

    QVariant read()
    {
        // Element levels besides the containers: <plist> around them, a leaf inside.
        const int maxElementDepth = m_limits.maxDepth + 2;
        int depth = 0;
        while (!m_reader.atEnd()) {
            switch (m_reader.readNext()) {
            case QXmlStreamReader::StartElement:
                if (++depth > maxElementDepth)
                    throw PropertyListError(QStringLiteral("The property list is nested too deeply."));
                start(m_reader.name());
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                end(m_reader.name());
                break;
            case QXmlStreamReader::Characters:
                if (m_inLeaf)
                    m_text += m_reader.text();
                else if (!m_reader.isWhitespace())
                    failFormat();
                break;
            case QXmlStreamReader::DTD:
                if (m_reader.text().contains(QLatin1Char('[')) || !m_reader.entityDeclarations().isEmpty())
                    throw PropertyListError(QStringLiteral("The property list declares markup of its own."));
                break;
            case QXmlStreamReader::EntityReference:
                throw PropertyListError(QStringLiteral("The property list refers to an unknown entity."));
            default:
                break;
            }
        }
        if (m_reader.hasError() || !m_root)
            failFormat();
        return std::move(*m_root);
    }

private:
    struct Container {
        bool isDict;
        QVariantList list;
        QVariantMap map;
        std::optional<QString> key;
    };

    void start(QStringView name)
    {
        if (m_inLeaf || m_root)
            failFormat();
        if (name == u"plist") {
            if (m_inPlist || !m_path.empty())
                failFormat();
            m_inPlist = true;
            return;
        }
        const bool inDict = !m_path.empty() && m_path.back().isDict;
        if (name == u"key") {
            if (!inDict || m_path.back().key)
                failFormat();
        } else if (inDict && !m_path.back().key) {
            failFormat();  // a value without its key
        }
        if (name == u"array" || name == u"dict") {
            m_path.push_back({name == u"dict", {}, {}, {}});
            return;
        }
        if (!isLeaf(name))
            failFormat();
        m_inLeaf = true;
        m_text.clear();
    }

    void end(QStringView name)
    {
        if (name == u"plist") {
            m_inPlist = false;
            return;
        }
        if (m_inLeaf) {
            m_inLeaf = false;
            if (name == u"key") {
                if (m_text.contains(QChar(0)))
                    failNul();
                m_path.back().key = m_text;
                return;
            }
            deliver(leafValue(name, m_text));
            return;
        }
        Container done = std::move(m_path.back());
        m_path.pop_back();
        if (done.isDict && done.key)
            failFormat();  // a key without its value
        deliver(done.isDict ? QVariant(std::move(done.map)) : QVariant(std::move(done.list)));
    }

    void deliver(QVariant value)
    {
        if (m_path.empty()) {
            m_root = std::move(value);
            return;
        }
        Container& container = m_path.back();
        if (container.isDict) {
            container.map.insert(*container.key, std::move(value));  // a later equal key wins
            container.key.reset();
        } else {
            container.list.append(std::move(value));
        }
    }

    const Limits& m_limits;
    QXmlStreamReader m_reader;
    std::vector<Container> m_path;
    std::optional<QVariant> m_root;
    bool m_inPlist = false;
    bool m_inLeaf = false;
    QString m_text;
};

void appendEscaped(QByteArray& out, const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': escaped += u"&amp;"; break;
        case u'<': escaped += u"&lt;"; break;
        case u'>': escaped += u"&gt;"; break;
        case u'\r': escaped += u"&#13;"; break;  // a reader would turn a bare one into a line feed
        default: escaped += c;
        }
    }
    out += escaped.toUtf8();
}

QByteArray realText(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "+infinity" : "-infinity";
    return QByteArray::number(value, 'g', 17);
}

void writeValue(QByteArray& out, const QVariant& value, int indent)
{
    const QByteArray tabs(indent, '\t');
    out += tabs;
    switch (value.typeId()) {
    case QMetaType::Bool: out += value.toBool() ? "<true/>" : "<false/>"; break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: out += "<integer>" + QByteArray::number(value.toLongLong()) + "</integer>"; break;
    case QMetaType::Double: out += "<real>" + realText(value.toDouble()) + "</real>"; break;
    case QMetaType::QDateTime: {
        const qint64 seconds = qint64(std::floor(double(value.toDateTime().toMSecsSinceEpoch()) / 1000.0));
        out += "<date>"
            + QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")).toLatin1()
            + "</date>";
        break;
    }
    case QMetaType::QString:
        out += "<string>";
        appendEscaped(out, value.toString());
        out += "</string>";
        break;
    case QMetaType::QByteArray: {
        out += "<data>\n";
        const QByteArray base64 = value.toByteArray().toBase64();
        constexpr int lineLength = 68;
        for (qsizetype at = 0; at < base64.size(); at += lineLength)
            out += tabs + base64.mid(at, lineLength) + '\n';
        out += tabs + "</data>";
        break;
    }
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        if (list.isEmpty()) {
            out += "<array/>";
            break;
        }
        out += "<array>\n";
        for (const QVariant& item : list)
            writeValue(out, item, indent + 1);
        out += tabs + "</array>";
        break;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        if (map.isEmpty()) {
            out += "<dict/>";
            break;
        }
        out += "<dict>\n";
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            out += tabs + "\t<key>";
            appendEscaped(out, it.key());
            out += "</key>\n";
            writeValue(out, it.value(), indent + 1);
        }
        out += tabs + "</dict>";
        break;
    }
    default: failType(value);
    }
    out += '\n';
}

}  // namespace

QVariant parseXml(const QByteArray& data, const Limits& limits)
{
    return XmlReader(data, limits).read();
}

QByteArray writeXml(const QVariant& value)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                     "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                     "<plist version=\"1.0\">\n";
    writeValue(out, value, 0);
    out += "</plist>\n";
    return out;
}

}  // namespace tovlin::plist::detail
