// The results model on its own: categories, orders, selection and batches.
#include "AppContext.h"
#include "QmlHarness.h"
#include "ResultsModel.h"
#include "ScanStore.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace tovlin::ui::test {
namespace {

// Log wins over Cache wherever either folder comes in the path; only whole folder names between
// slashes count, in the cases shown as "Logs", "log", "Caches", ".cache" and "cache", and anything
// else falls back to "Developer Caches" for this module.
TEST(ResultsCategory, LogsBeatCachesAndOnlyExactFolderNamesCount)
{
    const struct {
        const char* path;
        const char* category;
    } cases[] = {
        {"/Users/a/Library/Logs/app.log", "Log"},
        {"/Users/a/Library/Caches/com.app/data", "Cache"},
        {"/Users/a/Library/Caches/app/Logs/today.txt", "Log"},
        {"/Users/a/Library/Logs/app/Caches/x", "Log"},
        {"/home/a/.cache/x/log/y", "Log"},
        {"/home/a/x/cache/y", "Cache"},
        {"/Users/a/logfiles/app.txt", "Developer Caches"},
        {"/Users/a/Library/Logs", "Developer Caches"},  // no closing slash
        {"/Users/a/MyCaches/x", "Developer Caches"},
        {"/Users/a/LOGS/x", "Developer Caches"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultsModel::category(QString::fromUtf8(c.path), int(ModuleID::devCache)), c.category) << c.path;
}

// Runs without a window: the context's results model is filled by a real scan of the junk module.
class ResultsModelFixture : public ::testing::Test {
protected:
    fixture::FixtureWorld world;
    ResultsModel& model() { return *world.context().results(); }
    // The scan is awaited to results, so the model holds every item before a check.
    void scan(QList<CleanupItem> items)
    {
        world.module(ModuleID::junk).items = std::move(items);
        world.scanStore().startScan(ModuleID::junk);
        ASSERT_TRUE(world.waitForScanState(int(ScanState::Kind::results)));
    }
    // Display names row by row, in the model's current sort.
    QStringList names()
    {
        QStringList names;
        for (int row = 0; row < model().rowCount(); ++row)
            names << model().data(model().index(row), ResultsModel::NameRole).toString();
        return names;
    }
    static CleanupItem item(const QString& name, qint64 size)
    {
        return CleanupItem::forFile(ModuleID::junk, "/h/Library/Caches/" + name, size, name);
    }
};

TEST_F(ResultsModelFixture, SortsByLocalizedNameAndSizeKeepingTheFoundOrderForTies)
{
    // Fatal mode aborts on the first breach of the model rules during the scan and the re-sorts.
    QAbstractItemModelTester tester(&model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    scan({item("b", 10), item("A2", 30), item("a10", 20), item("é", 10), item("c", 30)});

    // Sizes 30, 30, 20, 10, 10: A2 comes before c and b before é because ties keep the found
    // order.
    EXPECT_EQ(names(), QStringList({"A2", "c", "a10", "b", "é"}));  // sizeDesc; ties as found
    model().setSort(ResultSort::SizeAsc);
    // Ascending gives b and é at 10, a10 at 20, then A2 and c at 30, still in found order within
    // each tie.
    EXPECT_EQ(names(), QStringList({"b", "é", "a10", "A2", "c"}));
    model().setSort(ResultSort::NameAsc);
    // A2 before a10 because 2 is less than 10 when digits are compared as numbers; case does not
    // split them, and é sorts after c.
    EXPECT_EQ(names(), QStringList({"A2", "a10", "b", "c", "é"}));  // numbers compared as numbers
    model().setSort(ResultSort::NameDesc);
    EXPECT_EQ(names(), QStringList({"é", "c", "b", "a10", "A2"}));
}

TEST_F(ResultsModelFixture, ToggleChangesOneRowAndTheTotalsInStep)
{
    scan({item("a", 100), item("b", 200), item("c", 300)});
    ScanStore& store = world.scanStore();
    // All are selected after a scan: 100 + 200 + 300 = 600.
    EXPECT_EQ(store.selectedSize(), 600);
    QSignalSpy changed(&model(), &QAbstractItemModel::dataChanged);
    model().toggle(0);  // "c", the largest
    ASSERT_EQ(changed.count(), 1);
    // Row 0 is "c" under the default size order; the change signal covers that single row.
    EXPECT_EQ(changed.first().at(0).value<QModelIndex>().row(), 0);
    EXPECT_EQ(changed.first().at(1).value<QModelIndex>().row(), 0);
    // Deselecting "c" leaves 600 − 300 = 300 bytes across two items.
    EXPECT_EQ(store.selectedSize(), 300);
    EXPECT_EQ(store.selectedCount(), 2);
    EXPECT_FALSE(model().data(model().index(0), ResultsModel::SelectedRole).toBool());
    model().toggle(0);
    EXPECT_EQ(store.selectedSize(), 600);
    // With every row selected again, the selection box clears them all and shows the empty
    // "square" symbol.
    model().pressSelectionBox();
    EXPECT_EQ(store.selectedSize(), 0);
    EXPECT_EQ(model().selectionSymbol(), "square");
}

TEST_F(ResultsModelFixture, BatchesArriveAsOneInsertionEach)
{
    QSignalSpy inserted(&model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model(), &QAbstractItemModel::modelReset);
    QList<CleanupItem> items;
    // 20,000 items sized 0 to 19,999, enough that each one arriving as its own insertion would
    // show.
    for (int i = 0; i < 20000; ++i)
        items << item(QString::number(i), i);
    scan(items);
    EXPECT_EQ(model().rowCount(), 20000);
    EXPECT_LT(inserted.count(), 20000 / 10);  // batches, not items
    int rows = 0;
    for (const auto& arguments : inserted)
        rows += arguments.at(2).toInt() - arguments.at(1).toInt() + 1;
    EXPECT_EQ(rows, 20000);
    EXPECT_LE(reset.count(), 1);  // the reset of the scan's start, none per batch
    // Under the default size order the largest item, "19999", comes first.
    EXPECT_EQ(names().first(), "19999");
}

}  // namespace
}  // namespace tovlin::ui::test
