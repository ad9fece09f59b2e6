#include "FileError.h"
#include "PropertyList.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include <sys/stat.h>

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
