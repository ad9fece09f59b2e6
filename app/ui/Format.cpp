/*
 * Formatting helpers called from QML through a singleton parented to its engine: byte counts use
 * formatByteCount in file or memory style, and integers use the default QLocale.
 */
#include "Format.h"

#include "ByteCountFormatter.h"

#include <QLocale>
#include <QQmlEngine>

namespace tovlin::ui {

Format* Format::create(QQmlEngine* engine, QJSEngine*) { return new Format(engine); }

QString Format::bytes(qint64 count) { return formatByteCount(count, ByteCountStyle::File); }

QString Format::memoryBytes(qint64 count) { return formatByteCount(count, ByteCountStyle::Memory); }

QString Format::number(qint64 value) { return QLocale().toString(value); }

}  // namespace tovlin::ui
