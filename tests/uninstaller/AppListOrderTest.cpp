/*
 * Checks the helpers that order the application list. NameMatcher does a substring search that
 * ignores case and accents. afterNameHeader and afterSizeHeader give the next AppSort when a
 * column header is clicked. shownApps filters by a search text, then orders the result so that
 * apps with equal sizes keep the order they came in.
 */
#include "AppListOrder.h"

#include <gtest/gtest.h>

using namespace tovlin;

namespace {

// Gives each app a fresh random id, so apps with the same name and size are still separate
// records.
AppInfo app(const QString& name, qint64 size)
{
    AppInfo info;
    info.id = QUuid::createUuid();
    info.name = name;
    info.size = size;
    return info;
}

// Reduces a result to its names in order, so a whole ordering compares as one QStringList.
QStringList names(const QList<AppInfo>& apps)
{
    QStringList out;
    for (const AppInfo& a : apps)
        out << a.name;
    return out;
}

}  // namespace

TEST(NameMatcher, IgnoresCaseAndAccentsButNotLetters)
{
    struct Case {
        const char* name;
        const char* search;
        bool found;
    };
    // Each row is a name, a search text and whether they should match. The rows cover ß against
    // ss, accents on either side, an empty search (matches) and an empty name (no match). One
    // search is longer than the name it is tested against.
    const Case cases[] = {
        {"Café Tools", "cafe", true},
        {"cafe tools", "CAFÉ", true},
        {"Résumé Builder", "RESUME b", true},
        {"Straße Maps", "strasse", true},
        {"Übersicht", "ubers", true},
        {"Firefox", "fox", true},
        {"Firefox", "foxy", false},
        {"Firefox", "", true},
        {"", "a", false},
        {"Notes", "nötes", true},
        {"Cafe", "cafè tools", false},
        {"テキストエディタ", "エディタ", true},
        {"テキストエディタ", "メモ", false},
        {"Xcode 15", "15", true},
    };
    for (const Case& c : cases) {
        // The locale is fixed, so the outcome does not depend on the machine running the test.
        const NameMatcher matcher(QString::fromUtf8(c.search), QLocale(QLocale::English));
        EXPECT_EQ(matcher.matches(QString::fromUtf8(c.name)), c.found) << c.name << " / " << c.search;
    }
}

TEST(NameMatcher, OneMatcherServesManyNames)
{
    // A German locale still folds the É of Édition, so folding is not tied to the English locale
    // above.
    const NameMatcher matcher(QStringLiteral("edit"), QLocale(QLocale::German));
    EXPECT_TRUE(matcher.matches(QStringLiteral("TextEdit")));
    EXPECT_FALSE(matcher.matches(QStringLiteral("Safari")));
    EXPECT_TRUE(matcher.matches(QStringLiteral("Édition")));
}

TEST(AppSort, HeadersToggleTheirOwnKeyAndStartFromTheirDefault)
{
    // The name header flips between the two name orders, and from any size order it starts at
    // nameAsc. The size header does the same and starts at sizeDesc.
    EXPECT_EQ(afterNameHeader(AppSort::nameAsc), AppSort::nameDesc);
    EXPECT_EQ(afterNameHeader(AppSort::nameDesc), AppSort::nameAsc);
    EXPECT_EQ(afterNameHeader(AppSort::sizeDesc), AppSort::nameAsc);
    EXPECT_EQ(afterSizeHeader(AppSort::sizeDesc), AppSort::sizeAsc);
    EXPECT_EQ(afterSizeHeader(AppSort::sizeAsc), AppSort::sizeDesc);
    EXPECT_EQ(afterSizeHeader(AppSort::nameAsc), AppSort::sizeDesc);
}

TEST(ShownApps, FiltersThenOrdersKeepingTheStoreOrderForEqualKeys)
{
    const QList<AppInfo> apps = {
        app("zebra", 10), app("Äpfel", 30), app("apple", 30), app("Banana", 5), app("Apple", 30),
    };
    const QLocale german(QLocale::German);
    // Names are compared with the locale's collation, not by code point. By code point Ä (U+00C4)
    // would sort after every plain ASCII letter, including z.
    EXPECT_EQ(names(shownApps(apps, {}, AppSort::nameAsc, german)),
              QStringList({"Äpfel", "apple", "Apple", "Banana", "zebra"}));  // "Äpf" before "App"
    // Descending by name is the exact reverse of the ascending list, including the apple/Apple
    // pair.
    EXPECT_EQ(names(shownApps(apps, {}, AppSort::nameDesc, german)),
              QStringList({"zebra", "Banana", "Apple", "apple", "Äpfel"}));
    // Equal sizes keep the store's order in both directions.
    EXPECT_EQ(names(shownApps(apps, {}, AppSort::sizeDesc, german)),
              QStringList({"Äpfel", "apple", "Apple", "zebra", "Banana"}));
    // Ascending sizes (5, 10, 30, 30, 30) still keep the three 30-byte apps in store order rather
    // than reversing them.
    EXPECT_EQ(names(shownApps(apps, {}, AppSort::sizeAsc, german)),
              QStringList({"Banana", "zebra", "Äpfel", "apple", "Apple"}));
    // "AP" matches without regard to case and through the accent of Äpfel, and the filtered list
    // keeps the size order.
    EXPECT_EQ(names(shownApps(apps, QStringLiteral("AP"), AppSort::sizeDesc, german)),
              QStringList({"Äpfel", "apple", "Apple"}));
    // A search with no match gives an empty list.
    EXPECT_TRUE(shownApps(apps, QStringLiteral("kiwi"), AppSort::nameAsc, german).isEmpty());
}
