#pragma once

#include "Error.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace tovlin {

// Property lists (XML or binary) as QVariant trees: dictionary → QVariantMap, array →
// QVariantList, string → QString, integer → qint64, real → double, Boolean → bool,
// date → QDateTime (UTC; to the millisecond in binary, whole seconds in XML),
// data → QByteArray.
//
// Every property list the program reads is written by someone else, so the readers apply
// limits while they build the tree, in one pass and without recursion: size, nesting
// depth, object count, and for binary lists references in range, no cycles and a bound on
// the values that shared containers expand to.
namespace plist {

struct Limits {
    qint64 maxBytes = 16 * 1024 * 1024;
    int maxDepth = 64;
    // Objects of a binary property list (its own count, checked before parsing).
    qint64 maxObjects = 1 << 20;
};

class PropertyListError final : public Error {
public:
    explicit PropertyListError(QString reason) : m_reason(std::move(reason)) {}
    QString localizedDescription() const override { return m_reason; }

private:
    QString m_reason;
};

// Throws PropertyListError for malformed, over-large or over-deep input.
QVariant parse(const QByteArray& data, const Limits& limits = {});
// Throws FileError when the file cannot be read, PropertyListError as parse().
QVariant readFile(const QString& path, const Limits& limits = {});

// Serialises a tree made of the types above. Throws PropertyListError for other types,
// and toXml also for text XML cannot carry (see fitsXml).
QByteArray toXml(const QVariant& value);
QByteArray toBinary(const QVariant& value);
// Whether every string and key of the tree can be written as XML 1.0 text: control
// characters other than tab, line feed and carriage return cannot (a file name may hold
// them), and neither can U+FFFE and U+FFFF. The binary form carries any text.
bool fitsXml(const QVariant& value);

}  // namespace plist
}  // namespace tovlin
