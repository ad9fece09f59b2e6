#pragma once

#include <QByteArray>
#include <QString>

namespace tovlin {

// File names are bytes; most are UTF-8, but not all. A path read from the file system is
// held in a QString without losing a byte: each byte that is not part of valid UTF-8 is
// kept as the lone surrogate U+DC80..U+DCFF, and turned back into that byte when the path
// is used again. Valid UTF-8 decodes as usual, so ordinary names are unaffected.
QString decodePath(const char* bytes, qsizetype size);
inline QString decodePath(const QByteArray& bytes) { return decodePath(bytes.constData(), bytes.size()); }
inline QString decodePath(const char* bytes) { return decodePath(bytes, qsizetype(qstrlen(bytes))); }
QByteArray encodePath(const QString& path);

// True when the path holds a byte that is not valid UTF-8.
bool hasUndecodableBytes(const QString& path);

// The path as a person reads it: each byte that is not UTF-8 shown as "\xNN" (and then a
// backslash as "\\", so that the text stays unambiguous). Other paths are unchanged.
QString displayPath(const QString& path);

}  // namespace tovlin
