#pragma once

#include <QString>
#include <QStringList>

namespace tovlin {

// The string catalogue: texts are looked up by dotted keys with qtTrId()/qsTrId(). The
// catalogue is split by screen area (core, window, dashboard, …), one compiled file per
// area and language, ":/i18n/<area>_<language>.qm"; every file of a language is
// installed. English is always installed underneath, so a key missing from another
// language falls back to English rather than showing the key.
class Catalogue {
public:
    // Installs English and, when it differs and is available, language (e.g. "ja",
    // "zh-Hans"). Returns the language actually installed on top of English.
    static QString install(const QString& language = QStringLiteral("en"));
    // The languages that have at least one catalogue file, sorted.
    static QStringList availableLanguages();
    // The first of preferred (e.g. the stored "AppleLanguages") that the catalogue has,
    // matching "de-DE" to "de" and "zh-CN"/"zh" to "zh-Hans"; "en" when none does.
    static QString bestLanguage(const QStringList& preferred);
    // True when key has a text in the English catalogue.
    static bool hasKey(const QString& key);
};

}  // namespace tovlin
