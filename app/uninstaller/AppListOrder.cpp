/*
 * Orders and filters the application list. sortedAppOrder stable-sorts indices by collated name or
 * by size, and NameMatcher tests a name against the search text with an ICU string search at
 * primary strength. shownApps walks the sorted indices and keeps the names that match. The header
 * helpers switch a column between its two directions. NameMatcher opens its collator and search
 * once, in the constructor; matches reuses that search for each name by resetting its text.
 */
#include "AppListOrder.h"

#include <unicode/ucol.h>
#include <unicode/usearch.h>

#include <algorithm>
#include <numeric>

namespace tovlin {

// Every order except nameAsc, including both size orders, leads to nameAsc: sizeDesc → nameAsc,
// nameAsc → nameDesc.
AppSort afterNameHeader(AppSort current) { return current == AppSort::nameAsc ? AppSort::nameDesc : AppSort::nameAsc; }

// sizeDesc → sizeAsc; every other order, including both name orders, → sizeDesc.
AppSort afterSizeHeader(AppSort current) { return current == AppSort::sizeDesc ? AppSort::sizeAsc : AppSort::sizeDesc; }

namespace {

// QString holds UTF-16 code units, the same units ICU's UChar uses, so no conversion is needed.
// The pointer stays valid only while the QString lives unchanged.
const UChar* utf16(const QString& text) { return reinterpret_cast<const UChar*>(text.utf16()); }

}  // namespace

NameMatcher::NameMatcher(const QString& searchText, const QLocale& locale)
    : m_pattern(searchText)
{
    // With an empty pattern, neither the collator nor the search is opened; matches returns true
    // before it would use them.
    if (m_pattern.isEmpty())
        return;
    // Primary strength: base letters only, so neither case nor accents tell two texts apart.
    UErrorCode status = U_ZERO_ERROR;
    m_collator = ucol_open(locale.name().toLatin1().constData(), &status);
    if (U_SUCCESS(status)) {
        ucol_setStrength(m_collator, UCOL_PRIMARY);
        // The search needs some text to start with; the pattern itself will do.
        m_search = usearch_openFromCollator(utf16(m_pattern), int32_t(m_pattern.size()), utf16(m_pattern),
                                            int32_t(m_pattern.size()), m_collator, nullptr, &status);
    }
    // Catches a failure of either ucol_open or usearch_openFromCollator. A collator that did open
    // stays open and is closed by the destructor.
    if (U_FAILURE(status)) {
        // A pattern the collator cannot search for (nothing but ignorable characters, say):
        // matches() falls back to a plain case-insensitive test.
        if (m_search)
            usearch_close(m_search);
        m_search = nullptr;
    }
}

NameMatcher::~NameMatcher()
{
    if (m_search)
        usearch_close(m_search);
    if (m_collator)
        ucol_close(m_collator);
}

bool NameMatcher::matches(const QString& name) const
{
    if (m_pattern.isEmpty())
        return true;
    if (name.isEmpty())
        return false;
    if (m_search) {
        UErrorCode status = U_ZERO_ERROR;
        usearch_setText(m_search, utf16(name), int32_t(name.size()), &status);
        const int32_t found = usearch_first(m_search, &status);
        // If setting the text or searching fails, control falls through to the plain test below.
        if (U_SUCCESS(status))
            return found != USEARCH_DONE;
    }
    // Here case is ignored but accents still count: "cafe" does not find "Café".
    return name.contains(m_pattern, Qt::CaseInsensitive);
}

std::vector<int> sortedAppOrder(const QList<AppInfo>& apps, AppSort sort, const QCollator& collator)
{
    std::vector<int> order(std::size_t(apps.size()));
    // Indices start as 0..n-1, so the stable sorts keep scan order among equal keys.
    std::iota(order.begin(), order.end(), 0);
    auto byName = [&](int a, int b) { return collator.compare(apps[a].name, apps[b].name) < 0; };
    switch (sort) {
    case AppSort::nameAsc: std::stable_sort(order.begin(), order.end(), byName); break;
    case AppSort::nameDesc:
        // The arguments are swapped, not the result negated, so equal names still keep their
        // original order.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return byName(b, a); });
        break;
    case AppSort::sizeDesc:
        // Sizes [5, 9, 5] give [1, 0, 2].
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return apps[a].size > apps[b].size; });
        break;
    case AppSort::sizeAsc:
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return apps[a].size < apps[b].size; });
        break;
    }
    return order;
}

QList<AppInfo> shownApps(const QList<AppInfo>& apps, const QString& searchText, AppSort sort, const QLocale& locale)
{
    QCollator collator(locale);
    const NameMatcher matcher(searchText, locale);
    QList<AppInfo> shown;
    // Sorting comes first and filtering keeps that order, so the shown list stays sorted.
    for (int index : sortedAppOrder(apps, sort, collator)) {
        if (matcher.matches(apps[index].name))
            shown.push_back(apps[index]);
    }
    return shown;
}

}  // namespace tovlin
