#include "FileError.h"
#include "PropertyList.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>

#include <sys/stat.h>

#include <bit>
#include <cstring>
#include <limits>
#include <tuple>
#include <vector>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

QVariantMap sample()
{
    return {
        {"name", QStringLiteral("Tovlin ✓")},
        {"count", qint64(-42)},
        {"big", qint64(1) << 40},
        {"flag", true},
        {"ratio", 0.25},
        {"when", QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC)},
        {"blob", QByteArray("\x00\x01\xff", 3)},
        {"list", QVariantList{QStringLiteral("a"), QStringLiteral("b")}},
        {"nested", QVariantMap{{"inner", QVariantList{QVariantMap{{"k", qint64(1)}}}}}},
    };
}

}  // namespace

TEST(PropertyList, RoundTripsEveryValueTypeInBothFormats)
{
    for (const QByteArray& bytes : {plist::toXml(sample()), plist::toBinary(sample())}) {
        const QVariantMap back = plist::parse(bytes).toMap();
        EXPECT_EQ(back.value("name").toString(), QStringLiteral("Tovlin ✓"));
        EXPECT_EQ(back.value("count").toLongLong(), -42);
        EXPECT_EQ(back.value("big").toLongLong(), qint64(1) << 40);
        EXPECT_EQ(back.value("flag").typeId(), QMetaType::Bool);
        EXPECT_DOUBLE_EQ(back.value("ratio").toDouble(), 0.25);
        EXPECT_EQ(back.value("when").toDateTime().toMSecsSinceEpoch(), 1'700'000'000'000);
        EXPECT_EQ(back.value("blob").toByteArray(), QByteArray("\x00\x01\xff", 3));
        EXPECT_EQ(back.value("list").toList().size(), 2);
        EXPECT_EQ(back.value("nested").toMap().value("inner").toList().first().toMap().value("k").toLongLong(), 1);
    }
}

TEST(PropertyList, RefusesBadInputWithAnError)
{
    QByteArray deepXml = "<?xml version=\"1.0\"?><plist version=\"1.0\">";
    for (int i = 0; i < 100000; ++i)
        deepXml += "<array>";
    QByteArray tooBig(17 * 1024 * 1024, ' ');

    // A binary list whose only array holds itself: parsers that recurse never return.
    QByteArray cyclic("bplist00", 8);
    cyclic += char(0xA1);  // array of one, at offset 8
    cyclic += char(0x00);  // referring to object 0: itself
    const int tableOffset = cyclic.size();
    cyclic += char(8);     // offset table: object 0 at 8
    QByteArray trailer(32, '\0');
    trailer[6] = 1;        // offset size
    trailer[7] = 1;        // reference size
    trailer[15] = 1;       // one object
    trailer[23] = 0;       // top object 0
    trailer[31] = char(tableOffset);
    cyclic += trailer;

    const QByteArray inputs[] = {
        QByteArray(),
        QByteArray("not a plist at all"),
        QByteArray("bplist00\x01\x02", 10),
        QByteArray("<plist><dict><key>a</key>"),
        deepXml,
        tooBig,
        cyclic,
    };
    for (const QByteArray& input : inputs)
        EXPECT_THROW(plist::parse(input), plist::PropertyListError) << input.left(40).toStdString();
}

namespace {

QByteArray xmlPlist(const QByteArray& body, const QByteArray& prolog = {})
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + prolog + "<plist version=\"1.0\">" + body + "</plist>";
}

QByteArray repeated(const QByteArray& piece, int times)
{
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

}  // namespace

// However a container tag is written, a million levels of it are refused before the parser
// (which recurses once per level) sees them; each of these crashed a reader before.
TEST(PropertyList, DeepXmlIsRefusedHoweverItsTagsAreWritten)
{
    constexpr int levels = 200'000;
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"newline before >", repeated("<array\n>", levels)},
        {"tab before >", repeated("<dict\t>", levels)},
        {"attribute", repeated("<array a=\"1\">", levels)},
        {"comment between", repeated("<dict><!-- x -->", levels)},
        {"closing tags inside a comment first", "<!--" + repeated("</array>", 1000) + "-->" + repeated("<array >", levels)},
        {"closing tags inside CDATA first", "<string><![CDATA[" + repeated("</dict>", 1000) + "]]></string>" + repeated("<dict\r\n>", levels)},
        {"mixed containers", repeated("<array>\n <dict >\n  <key>k</key>\n", levels / 10)},
    };
    for (const auto& [name, body] : cases)
        EXPECT_THROW(plist::parse(xmlPlist(body)), plist::PropertyListError) << name;
}

// Markup the tokenizer and the parser could read differently never reaches the parser.
TEST(PropertyList, XmlWithMarkupOfItsOwnIsRefused)
{
    const QByteArray deep = repeated("<array>", 100000);
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"internal subset hiding tags", xmlPlist("<array/>", "<!DOCTYPE plist [ <!ENTITY e \"> " + deep + "\"> ]>\n")},
        {"entity of its own", xmlPlist("<string>&e;</string>", "<!DOCTYPE plist [ <!ENTITY e \"x\"> ]>\n")},
        {"undeclared entity", xmlPlist("<string>&nowhere;</string>")},
        {"UTF-16 declared, UTF-8 bytes", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><plist>" + deep + "</plist>"},
        {"unbalanced", xmlPlist("<dict></array>")},
        {"NUL byte", xmlPlist(QByteArray("<string>a\0b</string>", 20))},
    };
    for (const auto& [name, input] : cases)
        EXPECT_THROW(plist::parse(input), plist::PropertyListError) << name;
}

// What real property lists contain still reads: the usual DOCTYPE, comments, CDATA,
// whitespace inside tags, and nesting up to the limit.
TEST(PropertyList, OrdinaryXmlFormsStillRead)
{
    const QByteArray doctype = "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                               "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";
    const QVariant standard = plist::parse(xmlPlist("<dict><key>Label</key><string>com.example</string></dict>", doctype));
    EXPECT_EQ(standard.toMap().value("Label").toString(), "com.example");

    const QVariant spaced = plist::parse(
        xmlPlist("<!-- written by hand -->\n<dict >\n\t<key>a</key>\n\t<array\n>\n<string>&lt;x&gt;&amp;</string>"
                 "<string><![CDATA[<dict>]]></string></array\n>\n</dict\t>\n"));
    const QVariantList list = spaced.toMap().value("a").toList();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).toString(), "<x>&");

    const plist::Limits limits;
    const QByteArray atLimit = repeated("<array>", limits.maxDepth) + repeated("</array>", limits.maxDepth);
    EXPECT_NO_THROW(plist::parse(xmlPlist(atLimit), limits));
    const QByteArray overLimit = repeated("<array>", limits.maxDepth + 3) + repeated("</array>", limits.maxDepth + 3);
    EXPECT_THROW(plist::parse(xmlPlist(overLimit), limits), plist::PropertyListError);
}

// A NUL inside a string made the parser's own assertion abort the program.
TEST(PropertyList, StringsWithANulCharacterAreRefused)
{
    // A binary list of one ASCII string (then one UTF-16 string) "a\0b".
    auto binaryWithString = [](QByteArray object) {
        QByteArray data("bplist00", 8);
        data += object;
        const int tableOffset = data.size();
        data += char(8);  // offset table: object 0 at 8
        QByteArray trailer(32, '\0');
        trailer[6] = 1;
        trailer[7] = 1;
        trailer[15] = 1;
        trailer[31] = char(tableOffset);
        return data + trailer;
    };
    const QByteArray ascii = binaryWithString(QByteArray("\x53" "a\0b", 4));
    const QByteArray utf16 = binaryWithString(QByteArray("\x63" "\0a\0\0\0b", 7));
    EXPECT_THROW(plist::parse(ascii), plist::PropertyListError);
    EXPECT_THROW(plist::parse(utf16), plist::PropertyListError);
    EXPECT_THROW(plist::parse(xmlPlist("<dict><key>a&#0;b</key><string>x</string></dict>")), plist::PropertyListError);
    EXPECT_THROW(plist::parse(xmlPlist("<string>a&#0;b</string>")), plist::PropertyListError);
    // Without the NUL, the same lists read.
    EXPECT_EQ(plist::parse(binaryWithString(QByteArray("\x53" "a-b", 4))).toString(), QStringLiteral("a-b"));
}

TEST(PropertyList, ReadFileReportsAMissingFileAsAFileError)
{
    TempTree tree;
    try {
        plist::readFile(tree.path("missing.plist"));
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileError::ReadNoSuchFile);
    }
    // A FIFO where a file is expected is refused at once instead of blocking the reader.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tree.path("fifo.plist")).constData(), 0600), 0);
    EXPECT_THROW(plist::readFile(tree.path("fifo.plist")), plist::PropertyListError);
    tree.writeFile("ok.plist", plist::toBinary(QVariantMap{{"k", QStringLiteral("v")}}));
    EXPECT_EQ(plist::readFile(tree.path("ok.plist")).toMap().value("k").toString(), "v");
}

namespace {

void appendBigEndian(QByteArray& out, quint64 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

void appendMarker(QByteArray& out, int kind, quint64 count)
{
    if (count < 15) {
        out.append(char((kind << 4) | int(count)));
        return;
    }
    out.append(char((kind << 4) | 0x0F));
    out.append(char(0x12));  // a 4-byte integer follows
    appendBigEndian(out, count, 4);
}

// A binary property list { key: [strings...] }, written directly: the library's own writer
// takes quadratic time on a large array.
QByteArray binaryDictionaryOfStrings(const QByteArray& key, const QList<QByteArray>& strings)
{
    const quint64 objects = 3 + quint64(strings.size());
    QByteArray out("bplist00");
    std::vector<quint64> offsets;
    offsets.push_back(quint64(out.size()));  // 0: the dictionary
    appendMarker(out, 0xD, 1);
    appendBigEndian(out, 1, 4);
    appendBigEndian(out, 2, 4);
    offsets.push_back(quint64(out.size()));  // 1: the key
    appendMarker(out, 0x5, quint64(key.size()));
    out.append(key);
    offsets.push_back(quint64(out.size()));  // 2: the array
    appendMarker(out, 0xA, quint64(strings.size()));
    for (qsizetype i = 0; i < strings.size(); ++i)
        appendBigEndian(out, 3 + quint64(i), 4);
    for (const QByteArray& string : strings) {
        offsets.push_back(quint64(out.size()));
        appendMarker(out, 0x5, quint64(string.size()));
        out.append(string);
    }
    const quint64 tableOffset = quint64(out.size());
    for (const quint64 offset : offsets)
        appendBigEndian(out, offset, 4);
    out.append(QByteArray(6, '\0'));
    out.append(char(4));  // offset size
    out.append(char(4));  // reference size
    appendBigEndian(out, objects, 8);
    appendBigEndian(out, 0, 8);
    appendBigEndian(out, tableOffset, 8);
    return out;
}

}  // namespace

TEST(PropertyList, ALargeBinaryArrayParsesInLinearTime)
{
    // 300,000 short strings, about 5 MB: array elements used to be fetched by index, which
    // walks the array from its start each time (minutes for this file).
    QList<QByteArray> strings;
    strings.reserve(300000);
    for (int i = 0; i < 300000; ++i)
        strings << "/folder/" + QByteArray::number(i);
    const QByteArray binary = binaryDictionaryOfStrings("excludedFolders", strings);
    QElapsedTimer clock;
    clock.start();
    const QVariant parsed = plist::parse(binary);
    // Well under a second; the quadratic walk took minutes.
    EXPECT_LT(clock.elapsed(), 5000);
    const QVariantList list = parsed.toMap().value(QStringLiteral("excludedFolders")).toList();
    ASSERT_EQ(list.size(), 300000);
    EXPECT_EQ(list.last(), QVariant(QStringLiteral("/folder/299999")));

    // Past the object bound, refused before parsing.
    EXPECT_THROW(plist::parse(binary, plist::Limits{.maxObjects = 100000}), plist::PropertyListError);
}

namespace {

// A binary property list from its objects (each already encoded), one-byte offsets and
// references, the top object first.
QByteArray binaryFromObjects(const QList<QByteArray>& objects)
{
    QByteArray out("bplist00");
    QByteArray table;
    for (const QByteArray& object : objects) {
        table.append(char(out.size()));
        out += object;
    }
    const quint64 tableOffset = quint64(out.size());
    out += table;
    out.append(QByteArray(6, '\0'));
    out.append(char(1));  // offset size
    out.append(char(1));  // reference size
    appendBigEndian(out, quint64(objects.size()), 8);
    appendBigEndian(out, 0, 8);
    appendBigEndian(out, tableOffset, 8);
    return out;
}

}  // namespace

// The binary writer stores equal values once and refers to them from every place they
// occur, so a list can hold far more elements than the file has objects; such files were
// refused when read back (a settings file written that way was lost).
TEST(PropertyList, EqualValuesStoredOnceReadBack)
{
    QVariantList manyFalse;
    for (int i = 0; i < 5; ++i)
        manyFalse << false;
    QVariantList sameFolder;
    for (int i = 0; i < 5000; ++i)
        sameFolder << QStringLiteral("/same/folder");
    QVariantMap sameValue;
    for (int i = 0; i < 3000; ++i)
        sameValue.insert(QStringLiteral("key%1").arg(i), qint64(7));
    const std::vector<std::pair<const char*, QVariant>> cases = {
        {"five equal Booleans", manyFalse},
        {"thousands of equal strings", sameFolder},
        {"thousands of keys with one value", sameValue},
        {"nested", QVariantMap{{"a", sameFolder}, {"b", QVariantList{sameFolder, manyFalse}}}},
    };
    for (const auto& [name, value] : cases) {
        const QByteArray binary = plist::toBinary(value);
        QVariant back;
        ASSERT_NO_THROW(back = plist::parse(binary)) << name;
        EXPECT_EQ(back, value) << name;
    }
}

// Containers shared the same way multiply: a few hundred bytes that expand to a million
// values are refused before the parser builds them; a little sharing still reads.
TEST(PropertyList, SharedContainersThatExpandEnormouslyAreRefused)
{
    // Object i < levels is an array of `fanout` references to object i + 1; the last is false.
    auto nestedShared = [](int levels, int fanout) {
        QList<QByteArray> objects;
        for (int level = 0; level < levels; ++level) {
            QByteArray array;
            appendMarker(array, 0xA, quint64(fanout));
            objects << array + QByteArray(fanout, char(level + 1));
        }
        objects << QByteArray(1, char(0x08));
        return binaryFromObjects(objects);
    };
    EXPECT_THROW(plist::parse(nestedShared(3, 100)), plist::PropertyListError);
    const QVariantList read = plist::parse(nestedShared(2, 10)).toList();
    ASSERT_EQ(read.size(), 10);
    EXPECT_EQ(read.last().toList(), QVariantList(10, false));
}

namespace {

// What the files in property-lists/ hold. They were written by another implementation of
// the format, so reading them checks our reader against bytes we did not write.
QVariantMap writtenElsewhere()
{
    QVariantList many;
    for (int i = 0; i < 40; ++i)
        many << QStringLiteral("item %1").arg(i % 7);
    return {
        {"ascii", QStringLiteral("plain text")},
        {"unicode", QStringLiteral("Grüße, 日本語 ✓ emoji 😀 and ß")},
        {"escaped", QStringLiteral("<tag> & \"quotes\" 'apos'")},
        {"empty string", QString()},
        {"zero", qint64(0)},
        {"small", qint64(200)},
        {"two bytes", qint64(40000)},
        {"four bytes", qint64(3000000000LL)},
        {"large", qint64(1) << 40},
        {"max", std::numeric_limits<qint64>::max()},
        {"negative", qint64(-42)},
        {"min", std::numeric_limits<qint64>::min()},
        {"true", true},
        {"false", false},
        {"real", 0.25},
        {"negative real", -1234.5},
        {"tenth", 0.1},
        {"date", QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC)},
        {"old date", QDateTime::fromMSecsSinceEpoch(946'684'800'000, Qt::UTC)},
        {"precise date", QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC)},
        {"data", QByteArray("\x00\x01\xff binary", 10)},
        {"long data", QByteArray(200, '\xab')},
        {"empty data", QByteArray()},
        {"array", QVariantList{QStringLiteral("a"), qint64(1), true, QVariantList{}, QVariantMap{}}},
        {"nested", QVariantMap{{"inner", QVariantList{QVariantMap{{"k", qint64(1)}, {"ключ", QStringLiteral("значение")}}}}}},
        {"many", many},
    };
}

QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(TOVLIN_PLIST_FIXTURES "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name;
    return file.readAll();
}

void expectSameMap(const QVariant& actual, const QVariantMap& expected, const char* what)
{
    const QVariantMap map = actual.toMap();
    EXPECT_EQ(map.keys(), expected.keys()) << what;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(map.value(it.key()), it.value()) << what << ": " << it.key().toStdString();
}

}  // namespace

TEST(PropertyList, ReadsWhatAnotherWriterWrote)
{
    const QVariantMap expected = writtenElsewhere();
    expectSameMap(plist::parse(fixture("written-elsewhere.binary.plist")), expected, "binary");
    // XML dates carry whole seconds.
    QVariantMap wholeSeconds = expected;
    wholeSeconds["precise date"] = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    expectSameMap(plist::parse(fixture("written-elsewhere.xml.plist")), wholeSeconds, "XML");
}

TEST(PropertyList, WritesWhatOtherReadersExpect)
{
    const QVariantMap value = writtenElsewhere();
    // The XML layout other writers use, byte for byte.
    EXPECT_EQ(plist::toXml(value).toStdString(), fixture("written-elsewhere.xml.plist").toStdString());
    expectSameMap(plist::parse(plist::toBinary(value)), value, "binary");
    // Text a reader would otherwise change: a bare carriage return becomes a line feed.
    const QString awkward = QStringLiteral("a\r\nb\rc <&> ]]> \t");
    EXPECT_EQ(plist::parse(plist::toXml(QVariantList{awkward})).toList().value(0).toString(), awkward);
}

TEST(PropertyList, BinaryObjectsReadAsTheirValues)
{
    auto bigEndianDouble = [](double value) {
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        QByteArray out;
        appendBigEndian(out, bits, 8);
        return out;
    };
    const std::vector<std::tuple<const char*, QList<QByteArray>, QVariant>> cases = {
        {"8-byte integers are signed", {"\x13" + QByteArray(8, '\xff')}, qint64(-1)},
        {"16-byte integers keep their low 64 bits", {"\x14" + QByteArray(7, 0) + '\x01' + QByteArray(7, 0) + '\x05'}, qint64(5)},
        {"4-byte real", {QByteArray("\x22\x3e\x80\x00\x00", 5)}, 0.25},
        {"date to the millisecond", {"\x33" + bigEndianDouble(1.5)}, QDateTime::fromMSecsSinceEpoch(978'307'201'500, Qt::UTC)},
        {"UTF-16 string", {QByteArray("\x62\x00\xe9\x00\x74", 5)}, QStringLiteral("ét")},
        {"set as array", {"\xC2\x01\x02", "\x09", "\x08"}, QVariantList{true, false}},
        {"UID as nothing", {"\xD1\x01\x02", "\x51k", "\x80\x07"}, QVariantMap{{"k", QVariant()}}},
        {"a later equal key wins", {"\xD2\x01\x01\x02\x03", "\x51k", "\x09", "\x08"}, QVariantMap{{"k", false}}},
    };
    for (const auto& [name, objects, expected] : cases) {
        QVariant value;
        ASSERT_NO_THROW(value = plist::parse(binaryFromObjects(objects))) << name;
        EXPECT_EQ(value, expected) << name;
    }
}

TEST(PropertyList, DamagedBinaryObjectsAreRefused)
{
    const double infinity = std::numeric_limits<double>::infinity();
    QByteArray infiniteDate("\x33");
    appendBigEndian(infiniteDate, std::bit_cast<quint64>(infinity), 8);
    const std::vector<std::pair<const char*, QList<QByteArray>>> cases = {
        {"reference out of range", {"\xA1\x05"}},
        {"dictionary referring to itself", {"\xD1\x01\x00", "\x51k"}},
        {"key that is not a string", {"\xD1\x01\x02", "\x10\x01", "\x09"}},
        {"string running into the offset table", {"\x5F\x10\x40" "abc"}},
        {"integer cut short", {QByteArray("\x13\x00", 2)}},
        {"unknown marker", {"\x70"}},
        {"count that is not an integer", {"\xAF\x51\x01"}},
        {"date outside any calendar", {infiniteDate}},
    };
    for (const auto& [name, objects] : cases)
        EXPECT_THROW(plist::parse(binaryFromObjects(objects)), plist::PropertyListError) << name;

    // Four arrays, one inside the other.
    const QByteArray fourDeep = binaryFromObjects({"\xA1\x01", "\xA1\x02", "\xA1\x03", "\xA0"});
    EXPECT_NO_THROW(plist::parse(fourDeep, plist::Limits{.maxDepth = 4}));
    EXPECT_THROW(plist::parse(fourDeep, plist::Limits{.maxDepth = 3}), plist::PropertyListError);
}

TEST(PropertyList, XmlValuesReadInTheirUsualForms)
{
    const std::vector<std::pair<QByteArray, QVariant>> cases = {
        {"<integer> -7 </integer>", qint64(-7)},
        {"<integer>0x1F</integer>", qint64(31)},
        {"<integer>18446744073709551615</integer>", qint64(-1)},  // the same 64 bits
        {"<real>1e3</real>", 1000.0},
        {"<real>-infinity</real>", -std::numeric_limits<double>::infinity()},
        {"<data>\n\tAAH/\n\tIA==\n</data>", QByteArray("\x00\x01\xff ", 4)},
        {"<date>2023-11-14T22:13:20Z</date>", QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC)},
        {"<string>  spaced\n</string>", QStringLiteral("  spaced\n")},
        {"<dict><key>k</key><true/><key>k</key><false/></dict>", QVariantMap{{"k", false}}},
    };
    for (const auto& [body, expected] : cases) {
        QVariant value;
        ASSERT_NO_THROW(value = plist::parse(xmlPlist(body))) << body.toStdString();
        EXPECT_EQ(value, expected) << body.toStdString();
    }
}

TEST(PropertyList, MalformedXmlIsRefused)
{
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"unknown element", xmlPlist("<dict><key>a</key><set/></dict>")},
        {"key without value", xmlPlist("<dict><key>a</key></dict>")},
        {"value without key", xmlPlist("<dict><string>x</string></dict>")},
        {"two top values", xmlPlist("<true/><false/>")},
        {"text between values", xmlPlist("<array>x<true/></array>")},
        {"element inside a string", xmlPlist("<string><b/></string>")},
        {"nothing inside", xmlPlist("")},
        {"trailing junk", xmlPlist("<true/>") + "junk"},
        {"integer with letters", xmlPlist("<integer>12abc</integer>")},
        {"real with letters", xmlPlist("<real>one</real>")},
        {"Boolean with content", xmlPlist("<true>yes</true>")},
        {"date in words", xmlPlist("<date>yesterday</date>")},
        {"data not in base64", xmlPlist("<data>!!!!</data>")},
    };
    for (const auto& [name, input] : cases) {
        try {
            plist::parse(input);
            ADD_FAILURE() << name << ": read";
        } catch (const plist::PropertyListError& error) {
            EXPECT_EQ(error.localizedDescription(), QStringLiteral("The data isn’t in the correct format.")) << name;
        }
    }
}
