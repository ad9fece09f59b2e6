#pragma once

#include "AppDiscovery.h"

#include <QCollator>
#include <QList>
#include <QLocale>
#include <QString>

#include <memory>
#include <vector>

struct UCollator;
struct UStringSearch;

namespace tovlin {

// The order of the application list, chosen by its column headers.
enum class AppSort { nameAsc, nameDesc, sizeDesc, sizeAsc };

// The order after the name header is activated: descending from ascending, else ascending.
AppSort afterNameHeader(AppSort current);
// The order after the size header is activated: ascending from descending, else descending.
AppSort afterSizeHeader(AppSort current);

// Whether a name contains a search text the way a person means it in their language:
// case and accents do not count ("cafe" finds "Café", "STRASSE" finds "Straße"), letters
// compare by the locale's collation rather than code point by code point. Built once per
// search text; matching is cheap enough to run over every name at each keystroke. Main
// thread, or any one thread at a time.
class NameMatcher {
public:
    explicit NameMatcher(const QString& searchText, const QLocale& locale = QLocale());
    ~NameMatcher();
    NameMatcher(const NameMatcher&) = delete;
    NameMatcher& operator=(const NameMatcher&) = delete;

    // True for an empty search text, else when name contains it.
    bool matches(const QString& name) const;

private:
    QString m_pattern;
    UCollator* m_collator = nullptr;
    mutable UStringSearch* m_search = nullptr;
};

// The indices of apps in the order sort asks for. Names compare with the locale's
// collation (collator); equal keys keep the order of apps.
std::vector<int> sortedAppOrder(const QList<AppInfo>& apps, AppSort sort, const QCollator& collator);

// The applications the list shows: apps whose names contain searchText, in sort's order.
QList<AppInfo> shownApps(const QList<AppInfo>& apps, const QString& searchText, AppSort sort,
                         const QLocale& locale = QLocale());

}  // namespace tovlin
