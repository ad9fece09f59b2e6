#include "FileError.h"
#include "PropertyList.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>

#include <sys/stat.h>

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
