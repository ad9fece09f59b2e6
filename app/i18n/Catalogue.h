#pragma once

#include <QString>
#include <QStringList>

namespace tovlin {

// The string catalogue: texts are looked up by dotted keys with qtTrId(). English is
// always installed underneath, so a key missing from another language falls back to
// English rather than showing the key.
class Catalogue {
public:
    // Installs English and, when it differs and is available, language (e.g. "ja").
    // Returns the language actually installed on top of English.
    static QString install(const QString& language = QStringLiteral("en"));
    static QStringList availableLanguages();
    // True when key has a text in the English catalogue.
    static bool hasKey(const QString& key);
};

}  // namespace tovlin
