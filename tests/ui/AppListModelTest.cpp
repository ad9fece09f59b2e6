// The application list model: typing changes rows without resetting the list, and an
// uninstalled application leaves by itself.
#include "AppListModel.h"
#include "FixtureApps.h"
#include "FixtureWorld.h"
#include "UninstallerStore.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tovlin::ui {
namespace {

// Each test builds its own fixture world and loads applications through its uninstaller store,
// which the model under test reads from.
class AppList : public ::testing::Test {
protected:
    fixture::FixtureWorld world;
    UninstallerStore& store() { return world.uninstallerStore(); }

    // Creates one bundle per name under the home's Applications folder, with identifier
    // com.example. plus the lowercase name, then reloads and waits for the ready phase.
    void load(const QStringList& names)
    {
        for (const QString& name : names)
            fixture::makeAppBundle(world.home() + QStringLiteral("/Applications"), name,
                                   QStringLiteral("com.example.") + name.toLower(), 1000);
        store().loadApps();
        ASSERT_TRUE(QTest::qWaitFor([&] { return store().phase().kind == UninstallerPhase::Kind::ready; }));
    }
    // The row names in the model's current order.
    static QStringList names(const AppListModel& model)
    {
        QStringList out;
        for (int row = 0; row < model.count(); ++row)
            out << model.app(row).name;
        return out;
    }
};

TEST_F(AppList, TypingRemovesAndInsertsRowsInsteadOfResettingTheList)
{
    load({"Mail", "Maps", "Music", "Notes", "Numbers"});
    AppListModel model(store());
    ASSERT_EQ(model.count(), 5);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    // Matching ignores case: the lowercase m matches the capital M of Mail, Maps and Music.
    model.setSearchText(QStringLiteral("m"));  // every name but "Notes" has an m
    EXPECT_EQ(names(model), QStringList({"Mail", "Maps", "Music", "Numbers"}));
    model.setSearchText(QStringLiteral("ma"));
    EXPECT_EQ(names(model), QStringList({"Mail", "Maps"}));
    model.setSearchText(QStringLiteral("m"));
    model.setSearchText(QString());
    EXPECT_EQ(names(model), QStringList({"Mail", "Maps", "Music", "Notes", "Numbers"}));
    // From all five rows, "m" removes Notes; "ma" removes Music and Numbers, which are adjacent,
    // in one removal; going back to "m" inserts them as one run, and the empty text inserts Notes,
    // giving two of each.
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(removed.count(), 2);   // "Notes"; then "Music" and "Numbers" as one run
    EXPECT_EQ(inserted.count(), 2);
    // Each insertion lands where the order puts it.
    model.setSearchText(QStringLiteral("s"));
    // From the full list, "s" leaves out only Mail.
    EXPECT_EQ(names(model), QStringList({"Maps", "Music", "Notes", "Numbers"}));
}

TEST_F(AppList, AnUninstalledApplicationLeavesItsRowOnly)
{
    load({"Alpha", "Beta", "Gamma"});
    AppListModel model(store());
    // Sorting by name descending puts Beta at row 1.
    model.setSort(AppListModel::NameDescending);
    ASSERT_EQ(names(model), QStringList({"Gamma", "Beta", "Alpha"}));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    model.open(1);  // Beta
    ASSERT_TRUE(QTest::qWaitFor([&] { return store().phase().kind == UninstallerPhase::Kind::reviewing; }));
    // The plan from the reviewing phase is uninstalled, with an empty second argument.
    store().uninstall(store().phase().plan, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return store().phase().kind == UninstallerPhase::Kind::complete; }))
        << int(store().phase().kind) << " " << store().phase().message.toStdString();

    EXPECT_EQ(names(model), QStringList({"Gamma", "Alpha"}));
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(removed.count(), 1);
    // rowsRemoved carries parent, first and last; first must be 1, Beta's row.
    EXPECT_EQ(removed.first().at(1).toInt(), 1);
    // A refresh is a new list.
    store().loadApps();
    ASSERT_TRUE(QTest::qWaitFor([&] { return store().phase().kind == UninstallerPhase::Kind::ready; }));
    // The reload resets the model once instead of removing and inserting rows.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(names(model), QStringList({"Gamma", "Alpha"}));
}

}  // namespace
}  // namespace tovlin::ui
