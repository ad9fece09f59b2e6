/*
 * Maps the product's symbol names to single glyphs of an icon font. A constexpr table sorted by
 * name is searched by find, and glyph, contains and codePoint all rest on that one lookup. The
 * constructor registers the font file with Qt and takes the family it reports, falling back to a
 * fixed family name when none comes back. create gives QML a singleton parented to the engine, so
 * the engine's destruction ends it.
 */
#include "Symbols.h"

#include <QFontDatabase>
#include <QQmlEngine>

#include <algorithm>
#include <array>
#include <string_view>

namespace tovlin::ui {

namespace {

// One table entry; the lookups order and match rows by name alone.
struct SymbolRow {
    std::string_view name;      // the symbol's name in the product's vocabulary
    std::string_view material;  // the Material Icons glyph drawn for it
    // The character drawn from fontFamily for this name.
    char32_t codePoint;
};

// Sorted by name (checked by the tests), so lookups are a binary search.
constexpr std::array symbolRows = {
    SymbolRow{"app", "web_asset", 0xe069},
    SymbolRow{"app.badge.checkmark", "verified", 0xef76},
    SymbolRow{"arrow.clockwise", "refresh", 0xe5d5},
    SymbolRow{"arrow.counterclockwise", "replay", 0xe042},
    SymbolRow{"arrow.down", "arrow_downward", 0xe5db},
    SymbolRow{"arrow.up", "arrow_upward", 0xe5d8},
    SymbolRow{"arrow.up.trash", "restore_from_trash", 0xe938},
    SymbolRow{"arrow.uturn.backward.circle.fill", "restore", 0xe8b3},
    SymbolRow{"bolt.fill", "bolt", 0xea0b},
    SymbolRow{"camera.viewfinder", "screenshot", 0xf056},
    SymbolRow{"checkmark.circle.fill", "check_circle", 0xe86c},
    SymbolRow{"checkmark.shield.fill", "verified_user", 0xe8e8},
    SymbolRow{"checkmark.square.fill", "check_box", 0xe834},
    SymbolRow{"chevron.left", "chevron_left", 0xe5cb},
    SymbolRow{"chevron.right", "chevron_right", 0xe5cc},
    SymbolRow{"clock.arrow.circlepath", "history", 0xe889},
    SymbolRow{"cpu", "developer_board", 0xe30d},
    SymbolRow{"display", "desktop_windows", 0xe30c},
    SymbolRow{"doc.on.doc", "content_copy", 0xe14d},
    SymbolRow{"envelope", "mail", 0xe158},
    SymbolRow{"exclamationmark.circle.fill", "error", 0xe000},
    SymbolRow{"exclamationmark.triangle.fill", "warning", 0xe002},
    SymbolRow{"folder", "folder", 0xe2c7},
    SymbolRow{"gearshape", "settings", 0xe8b8},
    SymbolRow{"globe", "public", 0xe80b},
    SymbolRow{"hammer", "build", 0xe869},
    SymbolRow{"house.fill", "home", 0xe88a},
    SymbolRow{"info.circle", "info_outline", 0xe88f},
    SymbolRow{"internaldrive", "storage", 0xe1db},
    SymbolRow{"line.3.horizontal.decrease", "filter_list", 0xe152},
    SymbolRow{"lock.fill", "lock", 0xe897},
    SymbolRow{"lock.open.fill", "lock_open", 0xe898},
    SymbolRow{"lock.shield", "security", 0xe32a},
    SymbolRow{"lock.shield.fill", "admin_panel_settings", 0xef3d},
    SymbolRow{"magnifyingglass", "search", 0xe8b6},
    SymbolRow{"memorychip", "memory", 0xe322},
    SymbolRow{"minus.circle.fill", "remove_circle", 0xe15c},
    SymbolRow{"minus.square.fill", "indeterminate_check_box", 0xe909},
    SymbolRow{"network.badge.shield.half.filled", "vpn_lock", 0xe62f},
    SymbolRow{"opticaldisc", "album", 0xe019},
    SymbolRow{"photo", "photo", 0xe410},
    SymbolRow{"photo.fill", "image", 0xe3f4},
    SymbolRow{"photo.on.rectangle", "photo_library", 0xe413},
    SymbolRow{"play.circle.fill", "play_circle_filled", 0xe038},
    SymbolRow{"puzzlepiece.extension.fill", "extension", 0xe87b},
    SymbolRow{"questionmark.circle", "help_outline", 0xe8fd},
    SymbolRow{"shield.lefthalf.filled", "shield", 0xe9e0},
    SymbolRow{"shield.slash", "remove_moderator", 0xe9d4},
    SymbolRow{"sparkles", "auto_awesome", 0xe65f},
    SymbolRow{"sparkles.rectangle.stack", "auto_awesome_motion", 0xe661},
    SymbolRow{"square", "check_box_outline_blank", 0xe835},
    SymbolRow{"square.stack.3d.up", "apps", 0xe5c3},
    SymbolRow{"stop.circle.fill", "stop_circle", 0xef71},
    SymbolRow{"trash", "delete_outline", 0xe92e},
    SymbolRow{"trash.fill", "delete", 0xe872},
    SymbolRow{"wrench.and.screwdriver", "handyman", 0xf10b},
    SymbolRow{"xmark.circle", "highlight_off", 0xe888},
    SymbolRow{"xmark.circle.fill", "cancel", 0xe5c9},
};

const SymbolRow* find(const QString& name)
{
    // Table names are plain ASCII, so a Latin-1 copy compares bytewise; characters Latin-1 lacks
    // come out as '?', which matches no row.
    const QByteArray key = name.toLatin1();
    const std::string_view wanted(key.constData(), std::size_t(key.size()));
    // lower_bound yields the first row whose name is not less than wanted, so it relies on the
    // table staying sorted in std::string_view's bytewise order; a prefix sorts first, so
    // "arrow.up" lands before "arrow.up.trash".
    const auto it = std::lower_bound(symbolRows.begin(), symbolRows.end(), wanted,
                                     [](const SymbolRow& row, std::string_view n) { return row.name < n; });
    // lower_bound gives only the insertion point, so equality must be checked: "arrow" lands on
    // "arrow.clockwise" and is rejected, returning null.
    return it != symbolRows.end() && it->name == wanted ? &*it : nullptr;
}

}  // namespace

const QString& Symbols::fontFile()
{
    // A function-local static is built once, on first use, with initialisation the language makes
    // thread-safe.
    static const QString path =
        QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
    return path;
}

Symbols::Symbols(QObject* parent)
    : QObject(parent)
{
    // The font is a system package; fontconfig normally lists it already.
    const int id = QFontDatabase::addApplicationFont(fontFile());
    // addApplicationFont returns -1 when the file cannot be loaded, and then no families are asked
    // for.
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    // Without a registered family the fixed name is used, so a font of that name installed on the
    // system can still be picked by name.
    m_family = families.isEmpty() ? QStringLiteral("Material Icons") : families.first();
}

Symbols* Symbols::create(QQmlEngine* engine, QJSEngine*)
{
    // The engine becomes the QObject parent and owns the singleton; the JavaScript engine argument
    // is not needed.
    return new Symbols(engine);
}

// Static, so callers without an instance or a loaded font can test a name.
bool Symbols::contains(const QString& name) { return find(name) != nullptr; }

QString Symbols::glyph(const QString& name) const
{
    const SymbolRow* row = find(name);
    if (!row)
        return {};
    // fromUcs4 takes a pointer, so the code point is copied into a local; a length of 1 gives one
    // character, which becomes two UTF-16 units if the code point lies above the basic plane.
    const char32_t codePoint = row->codePoint;
    return QString::fromUcs4(&codePoint, 1);
}

std::optional<char32_t> Symbols::codePoint(const QString& name)
{
    const SymbolRow* row = find(name);
    // std::nullopt tells a missing name apart from any code point, where glyph can only return an
    // empty string.
    return row ? std::optional<char32_t>(row->codePoint) : std::nullopt;
}

QStringList Symbols::names()
{
    QStringList names;
    // Rows are read in table order, so the list comes out sorted by name.
    for (const SymbolRow& row : symbolRows)
        names << QString::fromLatin1(row.name.data(), qsizetype(row.name.size()));
    return names;
}

}  // namespace tovlin::ui
