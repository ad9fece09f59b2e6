// The catalogue against the code: every key the C++ and QML sources use exists in every
// language, and no translation drops or adds a format argument. Keys are found by
// scanning the sources, so a new screen is covered as soon as it exists.
#include "ByteCountFormatter.h"
#include "Catalogue.h"
#include "FileError.h"
#include "ModuleID.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <set>

namespace tovlin {
namespace {

const QString kSource = QStringLiteral(TOVLIN_SOURCE_DIR);
const QStringList kLanguages = {"en", "ja", "zh-Hans", "ko", "es", "de", "fr"};

// The first segments keys are grouped by. A literal such as "trash.fill" (a symbol) or
// "com.tovlinsoft.tovlin.helper" is not a key because no area starts with its first
// segment.
const std::set<QString> kKeyAreas = {
    "about",   "chip",       "common",      "completion", "dashboard",       "disk",       "memory",  "menu",
    "module",  "modulescan", "permission",  "permissiondialog", "results",   "scanning", "security",
    "settings", "sidebar",   "uninstaller", "updater",    "window",
};

using Texts = std::map<QString, QString>;  // key → text

Texts readTs(const QString& path)
{
    Texts texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message"))
            id = xml.attributes().value(QLatin1String("id")).toString();
        else if (xml.name() == QLatin1String("translation") && !id.isEmpty())
            texts[id] = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return texts;
}

// Every area folder under translations/, each with one file per language.
std::map<QString, std::map<QString, Texts>> readAll()
{
    std::map<QString, std::map<QString, Texts>> byLanguage;  // language → area → texts
    const QDir root(kSource + "/app/i18n/translations");
    for (const QString& area : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString& language : kLanguages) {
            const QString path = root.filePath(QStringLiteral("%1/%1_%2.ts").arg(area, language));
            EXPECT_TRUE(QFile::exists(path)) << "missing catalogue file " << path.toStdString();
            byLanguage[language][area] = readTs(path);
        }
    }
    return byLanguage;
}

Texts merged(const std::map<QString, Texts>& areas)
{
    Texts all;
    for (const auto& [area, texts] : areas)
        all.insert(texts.begin(), texts.end());
    return all;
}

// Key-shaped string literals in the C++ and QML sources of the programs.
std::map<QString, QString> keysUsedInSources()  // key → first file using it
{
    static const QRegularExpression literal(QStringLiteral(R"re("([a-z][A-Za-z0-9]*(?:\.[A-Za-z][A-Za-z0-9]*)+)")re"));
    std::map<QString, QString> keys;
    for (const QString& folder : {QStringLiteral("app"), QStringLiteral("cli"), QStringLiteral("platform")}) {
        QDirIterator it(kSource + '/' + folder, {"*.cpp", "*.h", "*.qml", "*.js"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = literal.globalMatch(text); match.hasNext();) {
                const QString key = match.next().captured(1);
                if (kKeyAreas.count(key.section('.', 0, 0)))
                    keys.emplace(key, QDir(kSource).relativeFilePath(path));
            }
        }
    }
    return keys;
}

// The format arguments of a text: %1, %L1, %n, … as a sorted multiset.
std::multiset<QString> arguments(const QString& text)
{
    static const QRegularExpression argument(QStringLiteral(R"(%L?(\d+|n))"));
    std::multiset<QString> found;
    for (auto match = argument.globalMatch(text); match.hasNext();)
        found.insert(match.next().captured(0).remove('L'));
    return found;
}

TEST(Catalogue, EveryKeyTheSourcesUseIsInEveryLanguage)
{
    const auto catalogues = readAll();
    const auto used = keysUsedInSources();
    ASSERT_FALSE(used.empty());
    for (const QString& language : kLanguages) {
        const Texts texts = merged(catalogues.at(language));
        for (const auto& [key, file] : used) {
            const auto found = texts.find(key);
            EXPECT_TRUE(found != texts.end() && !found->second.trimmed().isEmpty())
                << language.toStdString() << " lacks \"" << key.toStdString() << "\" used in " << file.toStdString();
        }
    }
}

TEST(Catalogue, KeysBuiltFromModuleAndPermissionNamesAreInEveryLanguage)
{
    // These keys are assembled from raw values, so no literal names them.
    QStringList keys;
    for (ModuleID id : moduleid::allCases)
        keys << moduleid::nameKey(id) << moduleid::descriptionKey(id);
    for (PermissionRequirement requirement : permission::allCases)
        keys << permission::labelKey(requirement);
    const auto catalogues = readAll();
    for (const QString& language : kLanguages) {
        const Texts texts = merged(catalogues.at(language));
        for (const QString& key : keys)
            EXPECT_TRUE(texts.count(key)) << language.toStdString() << " lacks " << key.toStdString();
    }
}

TEST(Catalogue, EveryLanguageHasTheSameKeysAsEnglishWithTheSameArguments)
{
    const auto catalogues = readAll();
    for (const auto& [area, english] : catalogues.at("en")) {
        for (const QString& language : kLanguages) {
            const Texts& texts = catalogues.at(language).at(area);
            for (const auto& [key, englishText] : english) {
                const auto found = texts.find(key);
                if (found == texts.end()) {
                    ADD_FAILURE() << language.toStdString() << " lacks " << key.toStdString();
                    continue;
                }
                EXPECT_EQ(arguments(found->second), arguments(englishText))
                    << language.toStdString() << " " << key.toStdString() << ": \"" << found->second.toStdString()
                    << "\"";
            }
            for (const auto& [key, text] : texts)
                EXPECT_TRUE(english.count(key)) << language.toStdString() << " has " << key.toStdString()
                                                << " which English lacks";
        }
    }
}

TEST(Catalogue, InstallsEveryAreaOfALanguageWithEnglishUnderneath)
{
    EXPECT_EQ(tovlin::Catalogue::availableLanguages(),
              QStringList({"de", "en", "es", "fr", "ja", "ko", "zh-Hans"}));
    ASSERT_EQ(tovlin::Catalogue::install("ja"), "ja");
    EXPECT_EQ(qtTrId("module.trash.name"), QStringLiteral("ゴミ箱"));          // core area
    EXPECT_EQ(qtTrId("common.button.cancel"), QStringLiteral("キャンセル"));  // window area
    ASSERT_EQ(tovlin::Catalogue::install("xx"), "en");
    EXPECT_EQ(qtTrId("module.trash.name"), QStringLiteral("Trash"));
    tovlin::Catalogue::install("en");
}

// Byte counts come from the platform layer, which has no catalogue of its own: its words
// follow the interface language, and stay English where none is installed.
TEST(Catalogue, ByteCountsReadInTheInterfaceLanguage)
{
    struct Case {
        const char* language;
        qint64 bytes;
        const char* expected;
    };
    const Case cases[] = {
        {"de", 0, "Null KB"},   {"de", 1, "1 Byte"},    {"de", 532, "532 Byte"}, {"de", 12'000, "12 KB"},
        {"ja", 0, "0 KB"},      {"ja", 532, "532 バイト"}, {"fr", 1, "1 octet"},  {"en", 0, "Zero KB"},
        {"en", -532, "-532 bytes"}, {"fr", 0, "0 Ko"},     {"fr", 3'000'000'000, "3 Go"}, {"fr", 12'000, "12 Ko"},
        {"en", 1'500'000, "1.5 MB"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(tovlin::Catalogue::install(QString::fromLatin1(c.language)), QString::fromLatin1(c.language));
        EXPECT_EQ(tovlin::formatByteCount(c.bytes), QString::fromUtf8(c.expected)) << c.language << " " << c.bytes;
    }
    tovlin::Catalogue::install("en");
}

// A file error is the platform's, yet the user reads why a save or a removal failed in the
// interface language; without a catalogue (the helper) it stays English.
TEST(Catalogue, FileErrorsReadInTheInterfaceLanguage)
{
    struct Case {
        const char* language;
        int posixError;
        tovlin::FileError::Access access;
        const char* expected;
    };
    using Access = tovlin::FileError::Access;
    const Case cases[] = {
        {"en", ENOSPC, Access::Write, "“a.plist” couldn’t be saved because there isn’t enough space."},
        {"ja", ENOSPC, Access::Write, "空き容量が足りないため、「a.plist」を保存できませんでした。"},
        {"de", EROFS, Access::Write, "„a.plist“ konnte nicht geändert werden, weil das Volume schreibgeschützt ist."},
        {"zh-Hans", EACCES, Access::Read, "无法打开文件“a.plist”，因为你没有查看它的权限。"},
        {"fr", EACCES, Access::Write, "Vous n’avez pas l’autorisation de modifier «\u202fa.plist\u202f»."},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(tovlin::Catalogue::install(QString::fromLatin1(c.language)), QString::fromLatin1(c.language));
        EXPECT_EQ(tovlin::FileError::fromErrno(c.posixError, c.access, "/home/u/a.plist").localizedDescription(),
                  QString::fromUtf8(c.expected))
            << c.language;
    }
    tovlin::Catalogue::install("en");
}

TEST(Catalogue, PicksTheBestLanguageFromThePreferredList)
{
    const struct {
        QStringList preferred;
        const char* expected;
    } cases[] = {
        {{}, "en"},
        {{"ja"}, "ja"},
        {{"de-DE"}, "de"},
        {{"fr_CA"}, "fr"},
        {{"zh-Hans"}, "zh-Hans"},
        {{"zh-CN"}, "zh-Hans"},
        {{"zh-Hant", "ko"}, "ko"},  // no Traditional Chinese: the next choice wins
        {{"pt-BR", "es-MX"}, "es"},
        {{"pt"}, "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tovlin::Catalogue::bestLanguage(c.preferred), QString::fromLatin1(c.expected))
            << c.preferred.join(',').toStdString();
}

}  // namespace
}  // namespace tovlin
