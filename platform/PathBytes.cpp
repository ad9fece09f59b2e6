/*
 * Holds file names as QStrings without losing bytes, and turns them back into the same bytes.
 * decodePath keeps valid UTF-8 runs as they are and maps each other byte to a lone surrogate.
 * encodePath finds those surrogates and writes back the raw byte, UTF-8-encoding the text between
 * them. hasUndecodableBytes and displayPath look for the same surrogate range, displayPath showing
 * each such byte as "\xNN".
 */
#include "PathBytes.h"

#include <algorithm>

namespace tovlin {

namespace {

// Only bytes 0x80..0xFF are ever escaped, since ASCII is always valid, so escapeBase plus the byte
// lands in U+DC80..U+DCFF; byte 0xFF becomes U+DCFF.
constexpr char16_t escapeBase = 0xDC00;

bool isEscapedByte(char16_t unit) { return unit >= 0xDC80 && unit <= 0xDCFF; }

// Length of the valid UTF-8 sequence starting at p (1..4), or 0 when it is not one.
int validSequenceLength(const unsigned char* p, const unsigned char* end)
{
    const unsigned char lead = p[0];
    int length;
    char32_t min;
    char32_t code;
    // Leads 0xC0 and 0xC1 could only start overlong forms and leads above 0xF4 only code points
    // above 0x10FFFF, so both fall to the escape branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        min = 0x80;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        min = 0x800;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        min = 0x10000;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (end - p < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 yields 0, below 0x800) and encoded surrogates, which would
    // otherwise decode into the range used for escaped bytes.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

QString decodePath(const char* bytes, qsizetype size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const auto* end = p + size;
    // Most names are ASCII.
    const auto* scan = p;
    // For an all-ASCII name Latin-1 and UTF-8 agree, so the cheaper conversion gives the same
    // text.
    while (scan < end && *scan < 0x80)
        ++scan;
    if (scan == end)
        return QString::fromLatin1(bytes, size);

    QString result;
    result.reserve(size);
    const auto* run = p;  // start of the pending valid run
    // Valid bytes are collected into a run and decoded with one fromUtf8 call, instead of one call
    // per sequence.
    auto flush = [&](const unsigned char* upTo) {
        if (upTo > run)
            result += QString::fromUtf8(reinterpret_cast<const char*>(run), upTo - run);
    };
    while (scan < end) {
        if (*scan < 0x80) {
            ++scan;
            continue;
        }
        const int length = validSequenceLength(scan, end);
        if (length > 0) {
            scan += length;
            continue;
        }
        // For "a\xFFb" the run "a" is flushed, U+DCFF is appended, and the run restarts at "b".
        flush(scan);
        result += QChar(char16_t(escapeBase + *scan));
        ++scan;
        run = scan;
    }
    flush(end);
    return result;
}

QByteArray encodePath(const QString& path)
{
    // Without escapes the text is plain UTF-8 and needs no scan.
    if (!hasUndecodableBytes(path))
        return path.toUtf8();
    QByteArray result;
    result.reserve(path.size() * 3);
    qsizetype run = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path.at(i).unicode();
        if (!isEscapedByte(unit))
            continue;
        result += QStringView(path).mid(run, i - run).toUtf8();
        // Subtracting escapeBase restores the byte, 0x80..0xFF.
        result += char(unit - escapeBase);
        run = i + 1;
    }
    result += QStringView(path).mid(run).toUtf8();
    return result;
}

bool hasUndecodableBytes(const QString& path)
{
    for (const QChar c : path) {
        if (isEscapedByte(c.unicode()))
            return true;
    }
    return false;
}

namespace {

bool isControlCharacter(char16_t c)
{
    // C0 controls, DEL and the C1 range.
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
        return true;
    // Bidirectional embeddings, overrides and isolates, marks, and the line and paragraph
    // separators: they reorder or break what follows them.
    return (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029 ||
           c == 0x200e || c == 0x200f || c == 0x061c;
}

}  // namespace

QString displayPath(const QString& path, DisplayEscapes escapes)
{
    const bool controls = escapes == DisplayEscapes::controlCharacters;
    auto needsEscape = [controls](char16_t c) { return isEscapedByte(c) || (controls && isControlCharacter(c)); };
    // Returning early keeps backslashes single when nothing else needs escaping.
    if (std::none_of(path.begin(), path.end(), [&](QChar c) { return needsEscape(c.unicode()); }))
        return path;
    QString shown;
    shown.reserve(path.size() + 8);
    for (const QChar c : path) {
        const char16_t code = c.unicode();
        // Escaped bytes are tested first, and backslashes are doubled before the needsEscape test,
        // so "\x" in a real name cannot pass for an escape.
        if (isEscapedByte(code))
            shown += QStringLiteral("\\x%1").arg(unsigned(code - escapeBase), 2, 16, QLatin1Char('0'));
        else if (code == u'\\')
            shown += QStringLiteral("\\\\");
        else if (!needsEscape(code))
            shown += c;
        else if (code == u'\n')
            shown += QStringLiteral("\\n");
        else if (code == u'\t')
            shown += QStringLiteral("\\t");
        else if (code == u'\r')
            shown += QStringLiteral("\\r");
        else if (code < 0x100)
            shown += QStringLiteral("\\x%1").arg(unsigned(code), 2, 16, QLatin1Char('0'));
        else
            shown += QStringLiteral("\\u%1").arg(unsigned(code), 4, 16, QLatin1Char('0'));
    }
    return shown;
}

}  // namespace tovlin
