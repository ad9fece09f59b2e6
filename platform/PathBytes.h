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

// What displayPath escapes besides the bytes that are not UTF-8.
enum class DisplayEscapes {
    bytesOnly,          // for JSON, whose own escaping carries every character exactly
    controlCharacters,  // for a terminal: control characters (C0, DEL, C1) and the invisible
                        // characters that reorder or break text, so a name can neither split a
                        // line nor send the terminal a command
};

// The path (or any text holding one) as a person reads it: each byte that is not UTF-8
// shown as "\xNN"; with DisplayEscapes::controlCharacters also "\n", "\t", "\r", "\x1b",
// "\u202e". When anything is escaped a backslash is shown as "\\", so that the text stays
// unambiguous. Text with nothing to escape is returned unchanged.
QString displayPath(const QString& path, DisplayEscapes escapes = DisplayEscapes::bytesOnly);

}  // namespace tovlin
