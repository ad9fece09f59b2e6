/*
 * Front of the property-list code. parse() refuses empty or over-large input, then sends data that
 * starts with the binary magic to the binary reader and everything else to the XML reader.
 * readFile() first loads a regular file, capped at the same byte limit, and turns each read
 * failure into an error. toXml() refuses any tree that fitsXml() rejects before writing.
 * toBinary() writes any text. fitsXml() walks lists and maps recursively, checking every string
 * and every key.
 */
#include "PropertyList.h"

#include "BoundedFile.h"
#include "FileError.h"
#include "PropertyListFormats.h"

#include <algorithm>

namespace tovlin::plist {

namespace {

bool isBinary(const QByteArray& data)
{
    return data.startsWith(detail::binaryMagic);
}

bool isXmlText(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The test is per UTF-16 unit. Surrogate halves pass, so characters built from a pair are
        // accepted. Example: "a\tb" fits, while a string holding U+0001 does not.
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF)
            return false;
    }
    return true;
}

}  // namespace

bool fitsXml(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString: return isXmlText(value.toString());
    // toList() turns a QStringList into a list of string variants, so both container types are
    // checked the same way.
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        return std::all_of(list.cbegin(), list.cend(), [](const QVariant& item) { return fitsXml(item); });
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!isXmlText(it.key()) || !fitsXml(it.value()))
                return false;
        }
        return true;
    }
    // Every other type is judged to fit: numbers, Booleans, dates and data hold no text to check.
    default: return true;
    }
}

QVariant parse(const QByteArray& data, const Limits& limits)
{
    if (data.isEmpty())
        throw PropertyListError(QStringLiteral("The property list is empty."));
    if (data.size() > limits.maxBytes)
        throw PropertyListError(QStringLiteral("The property list is too large."));
    // Only the leading magic decides the format, so arbitrary bytes without it go to the XML
    // reader and fail there.
    return isBinary(data) ? detail::parseBinary(data, limits) : detail::parseXml(data, limits);
}

QVariant readFile(const QString& path, const Limits& limits)
{
    // Only a regular file: a FIFO or device planted where a property list is expected must
    // not stall the reader.
    const RegularFileContent file = readRegularFile(path, limits.maxBytes);
    switch (file.failure) {
    case RegularFileFailure::none: break;
    // Each failure of the bounded read becomes its own error: a system error keeps its errno and
    // the path, while a non-regular file or an oversized one becomes a PropertyListError.
    case RegularFileFailure::system: throw FileError::fromErrno(file.posixError, FileError::Access::Read, path);
    case RegularFileFailure::notRegular:
        throw PropertyListError(QStringLiteral("“%1” is not a property list file.").arg(path));
    case RegularFileFailure::tooLarge: throw PropertyListError(QStringLiteral("The property list is too large."));
    }
    return parse(file.bytes, limits);
}

QByteArray toXml(const QVariant& value)
{
    // Written as it stands, such text would make a file no reader accepts.
    if (!fitsXml(value))
        throw PropertyListError(QStringLiteral("The property list holds text that XML cannot carry."));
    return detail::writeXml(value);
}
// No text check here: the binary form stores any UTF-16 string as it stands.
QByteArray toBinary(const QVariant& value) { return detail::writeBinary(value); }

}  // namespace tovlin::plist
