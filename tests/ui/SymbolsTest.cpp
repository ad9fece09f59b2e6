// The symbol table against the sources and the icon font.
#include "ModuleID.h"
#include "Symbols.h"

#include <QDirIterator>
#include <QFile>
#include <QRawFont>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

#include <map>

namespace tovlin::ui {
namespace {

// Whether a dotted literal is something else than a symbol: a catalogue key or a file.
bool isKeyOrFile(const QString& literal)
{
    static const QRegularExpression other(QStringLiteral(
        R"(^(about|chip|common|completion|dashboard|disk|memory|menu|module|modulescan|permission|permissiondialog|results|)"
        R"(scanning|security|settings|sidebar|uninstaller|updater|window)\.|\.(qml|js|png|qm|ts|sock|sqlite|plist|json)$)"));
    // Domains, versions, colour names and the keys of the chips' maps are not symbols.
    static const QRegularExpression notSymbol(QStringLiteral(
        R"(^(\d.*|com\..*|.*\.(com|us)|white|black|transparent|label|style|symbol)$)"));
    return other.match(literal).hasMatch() || notSymbol.match(literal).hasMatch();
}

// Symbol names in the window's QML and C++: every dotted literal ("trash.fill") that is
// not a key or a file, and every literal on a line that speaks of a symbol or an icon
// ("symbol: …", "Symbols.glyph(…)", "iconName", …), which catches the undotted ones.
std::map<QString, QString> symbolNamesInSources()
{
    static const QRegularExpression line(QStringLiteral(R"((?i)(symbol|icon|glyph))"));
    static const QRegularExpression literal(QStringLiteral(R"re("([a-z0-9]+(?:\.[a-z0-9]+)*)")re"));
    std::map<QString, QString> names;
    // The window's own files; the module vocabulary's symbols are asked of its API below.
    for (const QString& folder : {QStringLiteral("app/ui"), QStringLiteral("app/ui/qml")}) {
        QDirIterator it(QStringLiteral(TOVLIN_SOURCE_DIR) + '/' + folder, {"*.qml", "*.cpp", "*.h"}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String("/Symbols.cpp")))
                continue;  // the table itself
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const QString& text : QString::fromUtf8(file.readAll()).split('\n')) {
                const bool aboutSymbols = line.match(text).hasMatch();
                for (auto match = literal.globalMatch(text); match.hasNext();) {
                    const QString name = match.next().captured(1);
                    if ((aboutSymbols || name.contains('.')) && !isKeyOrFile(name))
                        names.emplace(name, path);
                }
            }
        }
    }
    return names;
}

TEST(Symbols, EveryNameTheWindowUsesIsInTheTable)
{
    auto names = symbolNamesInSources();
    for (ModuleID id : moduleid::allCases) {
        names.emplace(moduleid::iconName(id), "ModuleID");
        for (const InfoChip& chip : moduleid::infoChips(id))
            names.emplace(chip.icon, "ModuleID chips");
    }
    for (PermissionRequirement requirement : permission::allCases)
        names.emplace(permission::iconName(requirement), "permissions");
    ASSERT_GT(names.size(), 20u);
    for (const auto& [name, where] : names) {
        if (name.isEmpty() || name == QLatin1String("qml"))
            continue;
        EXPECT_TRUE(Symbols::contains(name)) << "\"" << name.toStdString() << "\" (" << where.toStdString()
                                             << ") has no glyph in the symbol table";
    }
}

TEST(Symbols, EveryGlyphOfTheTableIsInTheFont)
{
    QRawFont font(Symbols::fontFile(), 24);
    ASSERT_TRUE(font.isValid()) << Symbols::fontFile().toStdString();
    const QStringList names = Symbols::names();
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toLatin1() < b.toLatin1(); });
    EXPECT_EQ(names, sorted) << "the table must stay sorted for its lookups";
    for (const QString& name : names)
        EXPECT_TRUE(font.supportsCharacter(uint(*Symbols::codePoint(name)))) << name.toStdString();
    EXPECT_FALSE(Symbols::contains("no.such.symbol"));
}

}  // namespace
}  // namespace tovlin::ui
