#include "Catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace tovlin {

namespace {

QTranslator* loadTranslator(const QString& language)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/i18n/tovlin_%1.qm").arg(language))) {
        delete translator;
        return nullptr;
    }
    return translator;
}

QTranslator*& englishTranslator()
{
    static QTranslator* translator = nullptr;
    return translator;
}

}  // namespace

QString Catalogue::install(const QString& language)
{
    static QTranslator* current = nullptr;
    if (!englishTranslator()) {
        englishTranslator() = loadTranslator(QStringLiteral("en"));
        if (englishTranslator())
            QCoreApplication::installTranslator(englishTranslator());
    }
    if (current) {
        QCoreApplication::removeTranslator(current);
        delete current;
        current = nullptr;
    }
    if (language == QLatin1String("en") || language.isEmpty())
        return QStringLiteral("en");
    current = loadTranslator(language);
    if (!current)
        return QStringLiteral("en");
    QCoreApplication::installTranslator(current);
    return language;
}

QStringList Catalogue::availableLanguages()
{
    QStringList languages;
    const auto files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tovlin_*.qm")});
    for (const QString& file : files)
        languages << file.mid(7, file.size() - 10);
    return languages;
}

bool Catalogue::hasKey(const QString& key)
{
    if (!englishTranslator())
        install();
    return englishTranslator()
        && !englishTranslator()->translate(nullptr, key.toUtf8().constData()).isEmpty();
}

}  // namespace tovlin
