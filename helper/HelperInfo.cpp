/*
 * Provides the helper's bundle metadata as a dictionary built once from compiled-in constants. It
 * also reads the reported short version from any such dictionary, falling back to "1.0".
 */
#include "HelperInfo.h"

#include "HelperProtocol.h"

namespace tovlin::helper {

const QVariantMap& helperInfoDictionary()
{
    static const QVariantMap info = {
        {QStringLiteral("CFBundleIdentifier"), QString::fromLatin1(kServiceName)},
        {QStringLiteral("CFBundleName"), QString::fromLatin1(kBundleName)},
        {QStringLiteral("CFBundleShortVersionString"), QString::fromLatin1(kShortVersion)},
        {QStringLiteral("CFBundleVersion"), QString::fromLatin1(kBuildNumber)},
        {QStringLiteral("LSMinimumSystemVersion"), QString::fromLatin1(kMinimumSystemVersion)},
    };
    return info;
}

QString shortVersionString(const QVariantMap& info)
{
    const QVariant value = info.value(QStringLiteral("CFBundleShortVersionString"));
    // A missing key gives an invalid QVariant, and a value of another type is not converted; both
    // fall through to "1.0".
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return QStringLiteral("1.0");
}

}  // namespace tovlin::helper
