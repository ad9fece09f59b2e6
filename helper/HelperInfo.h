#pragma once

#include <QVariantMap>

namespace tovlin::helper {

// The helper's bundle information dictionary, compiled into the program.
const QVariantMap& helperInfoDictionary();

// The version the helper reports: the dictionary's "CFBundleShortVersionString" when it
// is a string, else "1.0".
QString shortVersionString(const QVariantMap& info);

}  // namespace tovlin::helper
