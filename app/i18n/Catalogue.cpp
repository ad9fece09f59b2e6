#include "Catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QResource>
#include <QTranslator>

#include <memory>
#include <vector>

namespace tovlin {

namespace {

const QString kFolder = QStringLiteral(":/i18n");

// "core_zh-Hans.qm" → "zh-Hans"; empty when the name is not an area file.
QString languageOf(const QString& fileName)
{
    const qsizetype underscore = fileName.lastIndexOf(QLatin1Char('_'));
    if (underscore <= 0 || !fileName.endsWith(QLatin1String(".qm")))
        return {};
    return fileName.mid(underscore + 1, fileName.size() - underscore - 1 - 3);
}

using Translators = std::vector<std::unique_ptr<QTranslator>>;

Translators loadLanguage(const QString& language)
{
    // Each area's file looked up by name (listing the catalogue costs more than loading
    // it) and read where it lies in the program's resources: stored uncompressed, it needs
    // neither a copy nor the file lookups of loading by file name.
    Translators translators;
    for (QLatin1StringView area : QLatin1StringView(TOVLIN_CATALOGUE_AREAS).tokenize(QLatin1Char(','))) {
        const QResource file(kFolder + QLatin1Char('/') + area + QLatin1Char('_') + language + QLatin1String(".qm"),
                             QLocale::c());
        if (!file.isValid())
            continue;
        auto translator = std::make_unique<QTranslator>();
        const bool loaded = file.compressionAlgorithm() == QResource::NoCompression
            ? translator->load(file.data(), int(file.size()))
            : translator->load(file.fileName());
        if (loaded)
            translators.push_back(std::move(translator));
    }
    return translators;
}

void installAll(const Translators& translators)
{
    for (const auto& translator : translators)
        QCoreApplication::installTranslator(translator.get());
}

void removeAll(const Translators& translators)
{
    for (const auto& translator : translators)
        QCoreApplication::removeTranslator(translator.get());
}

// Installed for the life of the process; translators installed later are asked first.
Translators& english()
{
    static Translators translators;
    return translators;
}

Translators& current()
{
    static Translators translators;
    return translators;
}

}  // namespace

QString Catalogue::install(const QString& language)
{
    if (english().empty()) {
        english() = loadLanguage(QStringLiteral("en"));
        installAll(english());
    }
    removeAll(current());
    current().clear();
    if (language == QLatin1String("en") || language.isEmpty())
        return QStringLiteral("en");
    current() = loadLanguage(language);
    if (current().empty())
        return QStringLiteral("en");
    installAll(current());
    return language;
}

QStringList Catalogue::availableLanguages()
{
    QStringList languages;
    for (const QString& file : QDir(kFolder).entryList({QStringLiteral("*.qm")}, QDir::Files)) {
        const QString language = languageOf(file);
        if (!language.isEmpty() && !languages.contains(language))
            languages << language;
    }
    languages.sort();
    return languages;
}

QString Catalogue::bestLanguage(const QStringList& preferred)
{
    const QStringList available = availableLanguages();
    for (QString code : preferred) {
        code.replace(QLatin1Char('_'), QLatin1Char('-'));
        if (available.contains(code))
            return code;
        const QString base = code.section(QLatin1Char('-'), 0, 0);
        // Simplified Chinese is what the catalogue has; Traditional scripts and regions
        // are left to English rather than shown in the wrong script.
        if (base == QLatin1String("zh")) {
            const QString rest = code.mid(2);
            if (rest.isEmpty() || rest.contains(QLatin1String("Hans")) || rest == QLatin1String("-CN")
                || rest == QLatin1String("-SG"))
                return QStringLiteral("zh-Hans");
            continue;
        }
        if (available.contains(base))
            return base;
    }
    return QStringLiteral("en");
}

bool Catalogue::hasKey(const QString& key)
{
    if (english().empty())
        install();
    const QByteArray id = key.toUtf8();
    for (const auto& translator : english()) {
        if (!translator->translate(nullptr, id.constData()).isEmpty())
            return true;
    }
    return false;
}

}  // namespace tovlin
