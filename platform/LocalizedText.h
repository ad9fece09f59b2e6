#pragma once

#include <QString>

namespace tovlin {

// The interface language's text for key from the installed catalogue, or english (UTF-8)
// where none is installed: the helper and the platform layer's own tests run without one.
inline QString localizedText(const char* key, const char* english)
{
    const QString text = qtTrId(key);
    return text == QLatin1String(key) ? QString::fromUtf8(english) : text;
}

}  // namespace tovlin
