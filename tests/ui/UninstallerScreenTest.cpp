// The uninstaller screen over a real uninstaller store and real bundles in the fixture's
// Applications folder.
#include "AppContext.h"
#include "AppListModel.h"
#include "Catalogue.h"
#include "FixtureApps.h"
#include "Format.h"
#include "Navigation.h"
#include "QmlHarness.h"
#include "UninstallerStore.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTest>

namespace tovlin::ui::test {
namespace {

using fixture::makeAppBundle;

// Each test makes bundles under applications() before calling open(), so the scan that ends in the
// ready phase sees them. Helpers reach QML items by object name through find(). store() is the
// live store whose phase the tests poll to know when the screen has moved between ready, reviewing
// and complete.
class UninstallerScreen : public WindowTest {
protected:
    UninstallerStore& store() { return world().uninstallerStore(); }
    QString applications() { return world().home() + QStringLiteral("/Applications"); }
    // The model holds what the list displays after search and sorting, so its row order is the
    // on-screen order that shownNames() and review() rely on.
    AppListModel& apps() { return *qobject_cast<AppListModel*>(find(QStringLiteral("appListModel"))); }

    // Opens the uninstaller from the sidebar and waits for the list.
    void open()
    {
        world().context().navigation()->showModule(int(ModuleID::appUninstaller));
        ASSERT_TRUE(waitFor([&] { return store().phase().kind == UninstallerPhase::Kind::ready; }));
        settle();
    }
    QStringList shownNames()
    {
        QStringList names;
        for (int row = 0; row < apps().count(); ++row)
            names << apps().app(row).name;
        return names;
    }
    // Clicks the application's row and waits for its review.
    void review(const QString& name)
    {
        auto* list = qobject_cast<QQuickItem*>(find(QStringLiteral("appList")));
        // indexOf gives -1 when the name is filtered out or was never scanned, and the assertion
        // then reports that name.
        const int row = int(shownNames().indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        QQuickItem* item = nullptr;
        // itemAtIndex is the ListView method, called through the meta-object; it yields null for a
        // row whose delegate has not been created, such as one scrolled out of view.
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
        ASSERT_TRUE(item);
        // The click lands at the centre of the row, mapped into scene coordinates because
        // mouseClick on the window expects window positions.
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        ASSERT_TRUE(waitFor([&] { return store().phase().kind == UninstallerPhase::Kind::reviewing; }));
        settle();
    }
    // Focus comes first so the key clicks reach the field. toLatin1 turns any character above
    // Latin-1 into 0, so the text typed here must stay within Latin-1, as "CAFE m" and "zz" do.
    void typeSearch(const QString& text)
    {
        auto* field = qobject_cast<QQuickItem*>(find(QStringLiteral("searchField")));
        field->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(&window(), c.toLatin1());
        settle();
    }
};

// The names differ in case and are made out of order. Ascending order Alpha, beta, Gamma shows
// that case is ignored, and Gamma, which has no bundle identifier, is listed all the same.
TEST_F(UninstallerScreen, FirstShowingListsNamesAscendingWithTheUpArrowOnTheNameHeader)
{
    makeAppBundle(applications(), QStringLiteral("beta"), QStringLiteral("com.example.beta"), 30000);
    makeAppBundle(applications(), QStringLiteral("Alpha"), QStringLiteral("com.example.alpha"), 10000);
    makeAppBundle(applications(), QStringLiteral("Gamma"), std::nullopt, 20000);
    open();

    EXPECT_EQ(shownNames(), QStringList({"Alpha", "beta", "Gamma"}));
    EXPECT_EQ(text(QStringLiteral("appCount")), "Applications (3)");
    // Gives the arrow's icon name only while the arrow is visible and an empty string otherwise,
    // so a header without an arrow compares equal to "".
    auto arrowOf = [&](const QString& header) {
        QObject* arrow = find(header)->findChild<QObject*>(QStringLiteral("arrow"));
        return arrow->property("visible").toBool() ? arrow->property("name").toString() : QString();
    };
    EXPECT_EQ(arrowOf(QStringLiteral("nameHeader")), "arrow.up");
    EXPECT_EQ(arrowOf(QStringLiteral("sizeHeader")), "");

    click(QStringLiteral("nameHeader"));
    EXPECT_EQ(shownNames(), QStringList({"Gamma", "beta", "Alpha"}));
    EXPECT_EQ(arrowOf(QStringLiteral("nameHeader")), "arrow.down");
    click(QStringLiteral("sizeHeader"));
    EXPECT_EQ(arrowOf(QStringLiteral("nameHeader")), "");
    EXPECT_EQ(arrowOf(QStringLiteral("sizeHeader")), "arrow.down");
    // beta was made with 30000 bytes against 10000 and 20000, so a descending size sort puts it
    // first.
    EXPECT_EQ(shownNames().first(), "beta");  // the largest
}

TEST_F(UninstallerScreen, SearchIgnoresCaseAndAccentsAndTheClearButtonEmptiesIt)
{
    makeAppBundle(applications(), QStringLiteral("Café Manager"), QStringLiteral("com.example.cafe"), 10);
    makeAppBundle(applications(), QStringLiteral("Notes"), QStringLiteral("com.example.notes"), 10);
    open();
    EXPECT_FALSE(shows(QStringLiteral("clearSearchButton")));

    // "CAFE m" matches "Café Manager" only once upper case and the accent on é are both folded
    // away. Notes drops out, and the count follows the filtered list.
    typeSearch(QStringLiteral("CAFE m"));
    EXPECT_EQ(shownNames(), QStringList({"Café Manager"}));
    EXPECT_EQ(text(QStringLiteral("appCount")), "Applications (1)");
    ASSERT_TRUE(shows(QStringLiteral("clearSearchButton")));

    click(QStringLiteral("clearSearchButton"));
    EXPECT_EQ(find(QStringLiteral("searchField"))->property("text").toString(), "");
    EXPECT_EQ(shownNames(), QStringList({"Café Manager", "Notes"}));
    EXPECT_FALSE(shows(QStringLiteral("clearSearchButton")));

    // "zz" matches neither name, so the list gives way to a message that quotes the query.
    typeSearch(QStringLiteral("zz"));
    EXPECT_TRUE(shows(QStringLiteral("emptyListText")));
    EXPECT_EQ(text(QStringLiteral("emptyListText")), "No applications match “zz”.");
}

TEST_F(UninstallerScreen, AnApplicationWithoutLeftoversSaysSoAndTotalsItsOwnSize)
{
    makeAppBundle(applications(), QStringLiteral("Lonely"), QStringLiteral("com.example.lonely"), 4321);
    open();
    review(QStringLiteral("Lonely"));

    EXPECT_TRUE(shows(QStringLiteral("noRelatedFilesText")));
    EXPECT_FALSE(shows(QStringLiteral("relatedFileList")));
    EXPECT_EQ(text(QStringLiteral("reviewAppName")), "Lonely");
    // The measured size covers more of the bundle than the 4321 bytes written, so only a lower
    // bound is checked, and the total shown must equal that measured size formatted.
    const qint64 appSize = store().phase().plan.app.size;
    EXPECT_GE(appSize, 4321);
    EXPECT_EQ(text(QStringLiteral("reviewTotal")), Format::bytes(appSize));

    click(QStringLiteral("backButton"));
    // This is read straight after the click with no wait, so going back must change the phase
    // within the click itself.
    EXPECT_EQ(store().phase().kind, UninstallerPhase::Kind::ready);
    EXPECT_TRUE(shows(QStringLiteral("appList")));
}

TEST_F(UninstallerScreen, SelectingNoneThenConfirmingRemovesOnlyTheApplication)
{
    const QString bundle = makeAppBundle(applications(), QStringLiteral("Foo"), QStringLiteral("com.example.foo"), 5000);
    fixture::makeLeftovers(world().home(), QStringLiteral("com.example.foo"), 2);
    open();
    review(QStringLiteral("Foo"));
    // Kept as a copy because the phase moves on to complete and then ready, while the plan's sizes
    // and paths are still needed after removal.
    const UninstallPlan plan = store().phase().plan;
    ASSERT_EQ(plan.relatedFiles.size(), 2);
    // everything is the app's size plus each leftover's size. With both leftovers selected on
    // entry, the review total must show this sum.
    qint64 everything = plan.app.size;
    for (const RelatedFile& file : plan.relatedFiles)
        everything += file.size;
    EXPECT_EQ(text(QStringLiteral("reviewTotal")), Format::bytes(everything));  // all selected at first

    click(QStringLiteral("selectNoneButton"));
    EXPECT_EQ(text(QStringLiteral("reviewTotal")), Format::bytes(plan.app.size));
    click(QStringLiteral("uninstallButton"));
    ASSERT_TRUE(waitFor([&] { return shows(QStringLiteral("acceptButton")); }));
    EXPECT_EQ(store().phase().kind, UninstallerPhase::Kind::reviewing);  // nothing before the confirmation
    click(QStringLiteral("acceptButton"));

    ASSERT_TRUE(waitFor([&] { return store().phase().kind == UninstallerPhase::Kind::complete; }));
    settle();
    EXPECT_FALSE(QDir(bundle).exists());
    // Deselected leftovers stay on disk and only the bundle goes, so the freed figure counts the
    // app's size alone.
    for (const RelatedFile& file : plan.relatedFiles)
        EXPECT_TRUE(QFileInfo::exists(file.path())) << file.path().toStdString();
    EXPECT_TRUE(shows(QStringLiteral("uninstallComplete")));
    EXPECT_EQ(find(QStringLiteral("uninstallComplete"))->property("text").toString(),
              Format::bytes(plan.app.size) + " freed");

    click(QStringLiteral("doneButton"));
    EXPECT_EQ(store().phase().kind, UninstallerPhase::Kind::ready);
    // Foo was the only bundle, so the list that comes back holds nothing.
    EXPECT_TRUE(shownNames().isEmpty());
}

TEST_F(UninstallerScreen, RemovalShowsThePercentageOfItemsHandled)
{
    // The helper never answers, so the removal waits at the launch agent it asks the
    // helper to unload: the seventh of eight items, six of them handled.
    fixture::SilentHelper helper(world().home());
    ASSERT_TRUE(helper.listening());
    makeAppBundle(applications(), QStringLiteral("Foo"), QStringLiteral("com.example.foo"), 100);
    fixture::makeLeftovers(world().home(), QStringLiteral("com.example.foo"), 7);
    // Six of the seven leftovers come before the launch agent in the review's order.
    open();
    review(QStringLiteral("Foo"));
    ASSERT_EQ(store().phase().plan.relatedFiles.size(), 7);
    ASSERT_EQ(store().phase().plan.relatedFiles[6].category, relatedcategory::launchAgent);
    click(QStringLiteral("uninstallButton"));
    ASSERT_TRUE(waitFor([&] { return shows(QStringLiteral("acceptButton")); }));
    click(QStringLiteral("acceptButton"));

    // The eight items are the application and its seven leftovers. Six handled gives 6 × 100 / 8 =
    // 75, which the text must show as "75%" and the bar as 0.75.
    ASSERT_TRUE(waitFor([&] { return store().statusProgress() == StatusProgress{6, 8}; }));
    settle(50);
    EXPECT_TRUE(shows(QStringLiteral("uninstallerProgress")));
    EXPECT_EQ(text(QStringLiteral("percentText")), "75%");
    EXPECT_DOUBLE_EQ(find(QStringLiteral("progressBar"))->property("value").toDouble(), 0.75);
    EXPECT_EQ(text(QStringLiteral("progressItems")), "6 of 8 items");
    EXPECT_EQ(text(QStringLiteral("statusMessage")), "Removing com.example.foo.plist\u2026");
}

TEST_F(UninstallerScreen, AFailedRemovalShowsWhatCouldNotBeRemovedAndDoneReturnsToTheList)
{
    // A launch daemon in the system Library goes to the helper, and there is none.
    makeAppBundle(applications(), QStringLiteral("Foo"), QStringLiteral("com.example.foo"), 100);
    // QFileInfo(home).path() is the folder that holds the home folder, so the daemon goes in a
    // Library beside home rather than in the home Library.
    const QString daemon = QFileInfo(world().home()).path() + QStringLiteral("/Library/LaunchDaemons/com.example.foo.plist");
    QDir().mkpath(QFileInfo(daemon).path());
    // Opening a temporary QFile for writing creates the empty file, and it closes when the
    // temporary is destroyed at the end of the statement.
    QFile(daemon).open(QIODevice::WriteOnly);
    open();
    review(QStringLiteral("Foo"));
    click(QStringLiteral("uninstallButton"));
    ASSERT_TRUE(waitFor([&] { return shows(QStringLiteral("acceptButton")); }));
    click(QStringLiteral("acceptButton"));

    ASSERT_TRUE(waitFor([&] { return shows(QStringLiteral("uninstallFailure")); }, 15000));
    EXPECT_EQ(find(QStringLiteral("uninstallFailure"))->property("text").toString(),
              "Failed to remove: com.example.foo.plist");
    // Said in the interface language, the names as they are.
    tovlin::Catalogue::install(QStringLiteral("ja"));
    // The message is read again after the catalogue switches, so it must follow the interface
    // language while keeping the file name unchanged.
    EXPECT_EQ(find(QStringLiteral("uninstallerStatus"))->property("errorMessage").toString(),
              QStringLiteral("削除できなかった項目：com.example.foo.plist"));
    // English is put back before the remaining checks, which compare English text.
    tovlin::Catalogue::install(QStringLiteral("en"));
    click(QStringLiteral("doneButton"));
    EXPECT_EQ(store().phase().kind, UninstallerPhase::Kind::ready);
    EXPECT_TRUE(shows(QStringLiteral("appList")));
}

TEST(StatusProgress, PercentIsTheWholePartOfTheShareHandled)
{
    // Percent is done × 100 / total cut to a whole number. So 2/3 gives 66 and 1/3 gives 33,
    // neither rounded up, and 0/0 gives 0 rather than dividing by zero.
    const std::tuple<qint64, qint64, int> cases[] = {{3, 4, 75}, {0, 0, 0}, {0, 5, 0}, {2, 3, 66}, {1, 3, 33}, {5, 5, 100}};
    for (const auto& [done, total, percent] : cases)
        EXPECT_EQ((StatusProgress{done, total}.percent()), percent) << done << "/" << total;
}

}  // namespace
}  // namespace tovlin::ui::test
