// The dashboard against the real QML: which cards show, the module cards, the core grid,
// the load and disk colours, and the monitors following the dashboard on and off screen.
#include "AppContext.h"
#include "AppSettings.h"
#include "DashboardModel.h"
#include "FixtureMonitors.h"
#include "MemoryInfoStore.h"
#include "ModuleID.h"
#include "Navigation.h"
#include "QmlHarness.h"
#include "SystemStatsStore.h"

#include <QColor>
#include <QCoreApplication>
#include <QQuickItem>
#include <QSignalSpy>

using namespace tovlin;
using namespace tovlin::ui;
using namespace tovlin::ui::test;

namespace {

// Runs against the real QML window provided by WindowTest, whose helpers find objects by
// objectName.
class DashboardTest : public WindowTest {
protected:
    // The dashboard model is found in the QML object tree by its objectName.
    DashboardModel* dashboard() { return qobject_cast<DashboardModel*>(find(QStringLiteral("dashboardModel"))); }

    // Records a test failure when the named descendant is missing, and then returns null.
    QObject* child(const QString& parent, const QString& name)
    {
        QObject* found = find(parent)->findChild<QObject*>(name);
        EXPECT_TRUE(found) << name.toStdString() << " in " << parent.toStdString();
        return found;
    }

    // The items named name below parent, in the order they were laid out.
    QList<QQuickItem*> items(const QString& parent, const QString& name)
    {
        QList<QQuickItem*> found;
        for (QQuickItem* item : qobject_cast<QQuickItem*>(find(parent))->childItems()) {
            // An empty name selects the children that carry a moduleID property, which is what
            // sets the module cards apart.
            if (name.isEmpty() ? item->property("moduleID").isValid() : item->objectName() == name)
                found.append(item);
        }
        return found;
    }

    void showCores(const QList<double>& loads, std::optional<int> gpu = std::nullopt)
    {
        // The store's own timer would sample the unchanged files again and show no load.
        world().systemStatsStore().stop();
        // Feeds the per-core loads, and the GPU figure if one is given, through the monitor folder
        // fixture, then lets the QML catch up.
        fixture::showCpuSample(world().systemStatsStore(), world().monitorFolder(), loads, gpu);
        settle();
    }

    // Navigates, and lets the screen that was shown go: the detail area deletes it later,
    // which a test's nested event loop would not get to on its own.
    void navigate(const std::function<void(Navigation&)>& go)
    {
        go(*world().context().navigation());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
    }

    void showDisk(qint64 total, qint64 used)
    {
        // The reader returns the fixed total and used figures, so the model sees exactly the
        // numbers the case chose.
        dashboard()->setDiskReader([total, used] { return DiskInfo{total, used}; });
        // The spy is created before readDisk, so a diskRead sent during the call is not missed;
        // the wait allows up to 5 s.
        QSignalSpy read(dashboard(), &DashboardModel::diskRead);
        dashboard()->readDisk();
        ASSERT_TRUE(read.wait(5000));
        settle();
    }
};

void expectColour(const QColor& actual, double red, double green, double blue, double alpha)
{
    // One step of an 8-bit channel, so colours stored as bytes still match the expected fractions.
    const double tolerance = 1.0 / 255.0;
    EXPECT_NEAR(actual.redF(), red, tolerance);
    EXPECT_NEAR(actual.greenF(), green, tolerance);
    EXPECT_NEAR(actual.blueF(), blue, tolerance);
    EXPECT_NEAR(actual.alphaF(), alpha, tolerance);
}

}  // namespace

TEST_F(DashboardTest, WithoutHistoryOnlyTheFreeSpaceCardShows)
{
    EXPECT_FALSE(shows(QStringLiteral("lastScanCard")));
    EXPECT_FALSE(shows(QStringLiteral("lastFreedCard")));
    EXPECT_TRUE(shows(QStringLiteral("freeSpaceCard")));

    // Three days back and 1.5 billion bytes; the cards show them as "3 days ago" and, in decimal
    // gigabytes, as "1.5 GB".
    world().settings().setLastScanDate(QDateTime::currentDateTime().addDays(-3));
    world().settings().setLastFreedSize(1'500'000'000);
    settle();
    EXPECT_TRUE(shows(QStringLiteral("lastScanCard")));
    EXPECT_EQ(child(QStringLiteral("lastScanCard"), QStringLiteral("statValue"))->property("text").toString(),
              QStringLiteral("3 days ago"));
    EXPECT_TRUE(shows(QStringLiteral("lastFreedCard")));
    EXPECT_EQ(child(QStringLiteral("lastFreedCard"), QStringLiteral("statValue"))->property("text").toString(),
              QStringLiteral("1.5 GB"));

    // Nothing freed: that card goes again.
    world().settings().setLastFreedSize(0);
    settle();
    EXPECT_FALSE(shows(QStringLiteral("lastFreedCard")));
}

TEST_F(DashboardTest, NineModuleCardsSmartScanFirstRestorableMarkedTrashLast)
{
    const QList<QQuickItem*> cards = items(QStringLiteral("moduleCards"), QString());
    // Only children with a moduleID are counted, so nine means exactly the module cards.
    ASSERT_EQ(cards.size(), 9);
    const ModuleID order[] = {ModuleID::junk, ModuleID::duplicates, ModuleID::photoLibrary,
                              ModuleID::mail, ModuleID::dmg,        ModuleID::devCache,
                              ModuleID::screenshots, ModuleID::browserCache, ModuleID::trash};
    const QSet<ModuleID> restorable = {ModuleID::mail, ModuleID::dmg, ModuleID::devCache, ModuleID::screenshots,
                                       ModuleID::browserCache};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const auto id = ModuleID(cards[i]->property("moduleID").toInt());
        EXPECT_EQ(id, order[i]);
        auto* badge = cards[i]->findChild<QQuickItem*>(QStringLiteral("smartScanBadge"));
        auto* symbol = cards[i]->findChild<QQuickItem*>(QStringLiteral("restorableSymbol"));
        ASSERT_TRUE(badge && symbol);
        // The Smart Scan badge shows on the first card only, and the restorable symbol shows on
        // the five modules in restorable.
        EXPECT_EQ(badge->isVisible(), i == 0);
        EXPECT_EQ(symbol->isVisible(), restorable.contains(id));
    }
}

TEST_F(DashboardTest, CoreGridIsSquareWithEmptyCellsAfterTheLastCore)
{
    struct Case {
        int cores;
        int cells;
    };
    // The grid is the smallest square that holds every core: 10 cores need 4 × 4 = 16 cells and 2
    // need 4, while 1 and 64 are already squares.
    for (const Case& c : {Case{10, 16}, Case{1, 1}, Case{2, 4}, Case{64, 64}}) {
        SCOPED_TRACE(c.cores);
        showCores(QList<double>(c.cores, 0.5));
        const QList<QQuickItem*> cells = items(QStringLiteral("coreGrid"), QStringLiteral("coreCell"));
        ASSERT_EQ(cells.size(), c.cells);
        for (int i = 0; i < c.cells; ++i) {
            const bool hasCore = i < c.cores;
            EXPECT_EQ(cells[i]->property("hasLoad").toBool(), hasCore) << i;
            // Cells past the last core stay in the grid but fade to an opacity of 0.08.
            EXPECT_NEAR(cells[i]->opacity(), hasCore ? 1.0 : 0.08, 1e-6) << i;
        }
    }
}

TEST_F(DashboardTest, LoadColoursOfCoresAndGPU)
{
    // 0.29 and 0.3 fall on either side of the first colour step, and 0.6 and 0.8 land in the
    // orange and red bands.
    showCores({0.29, 0.3, 0.6, 0.8}, 80);
    const QList<QQuickItem*> cells = items(QStringLiteral("coreGrid"), QStringLiteral("coreCell"));
    ASSERT_EQ(cells.size(), 4);
    expectColour(cells[0]->property("color").value<QColor>(), 0.2, 0.75, 0.6, 0.93);
    expectColour(cells[1]->property("color").value<QColor>(), 1.0, 0.80, 0.0, 1.0);    // yellow
    expectColour(cells[2]->property("color").value<QColor>(), 1.0, 0.584, 0.0, 1.0);   // orange
    expectColour(cells[3]->property("color").value<QColor>(), 1.0, 0.231, 0.188, 1.0); // red
    // The average is (0.29 + 0.3 + 0.6 + 0.8) / 4 = 0.4975, shown rounded as 50%.
    EXPECT_EQ(text(QStringLiteral("averageLoad")), QStringLiteral("avg 50%"));

    EXPECT_TRUE(shows(QStringLiteral("gpuSection")));
    EXPECT_EQ(text(QStringLiteral("gpuLoad")), QStringLiteral("80%"));
    // A GPU at 80 takes the same red as the core at 0.8.
    expectColour(find(QStringLiteral("gpuBar"))->property("color").value<QColor>(), 1.0, 0.231, 0.188, 1.0);

    // A machine without a GPU figure: the CPU part alone.
    showCores({0.1, 0.1}, std::nullopt);
    EXPECT_TRUE(shows(QStringLiteral("cpuGpuCard")));
    EXPECT_FALSE(shows(QStringLiteral("gpuSection")));
}

TEST_F(DashboardTest, DiskRingThresholds)
{
    struct Case {
        qint64 total;
        qint64 used;
        const char* percent;
        double red, green, blue;
    };
    // Pairs on either side of 70% and 85% fix where the ring changes between its three colours;
    // 699 of 1000 shows 69%, so the percentage is truncated rather than rounded, and a zero total
    // reads as 0% in the lowest colour.
    const Case cases[] = {
        {1000, 500, "50%", 0.06, 0.72, 0.51},
        {1000, 699, "69%", 0.06, 0.72, 0.51},
        {1000, 700, "70%", 0.96, 0.62, 0.04},
        {1000, 849, "84%", 0.96, 0.62, 0.04},
        {1000, 850, "85%", 0.94, 0.27, 0.27},
        {1000, 1000, "100%", 0.94, 0.27, 0.27},
        {0, 0, "0%", 0.06, 0.72, 0.51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        showDisk(c.total, c.used);
        EXPECT_EQ(text(QStringLiteral("diskPercent")), QString::fromLatin1(c.percent));
        expectColour(find(QStringLiteral("diskRing"))->property("ringColor").value<QColor>(), c.red, c.green, c.blue, 1.0);
    }
    // 500 GB total less 400 GB used leaves 100 GB, which shows both under the ring and on the free
    // space card.
    showDisk(500'000'000'000, 400'000'000'000);
    EXPECT_EQ(text(QStringLiteral("diskFree")), QStringLiteral("100 GB free"));
    EXPECT_EQ(child(QStringLiteral("freeSpaceCard"), QStringLiteral("statValue"))->property("text").toString(),
              QStringLiteral("100 GB"));
}

TEST_F(DashboardTest, MemoryCardOnlyWithASample)
{
    EXPECT_TRUE(shows(QStringLiteral("memoryCard")));
    EXPECT_FALSE(text(QStringLiteral("memoryUsedTotal")).isEmpty());

    // A failed reading: the card goes away.
    world().memoryStore().setStatsProvider([] { return std::optional<MemoryInfoStore::MemoryStats>(); });
    // With the provider now returning an empty optional, the round trip through another screen
    // brings the dashboard back fresh, and the card must then be gone.
    navigate([](Navigation& navigation) { navigation.showSecurity(); });
    navigate([](Navigation& navigation) { navigation.showDashboard(); });
    EXPECT_FALSE(shows(QStringLiteral("memoryCard")));
}

TEST_F(DashboardTest, MonitorsSampleOnlyWhileTheDashboardIsOnScreen)
{
    MemoryInfoStore& memory = world().memoryStore();
    SystemStatsStore& stats = world().systemStatsStore();
    EXPECT_TRUE(memory.isSampling());
    EXPECT_TRUE(stats.isSampling());

    // Opening any module screen takes the dashboard off screen, and that must stop both monitors.
    navigate([](Navigation& navigation) { navigation.showModule(int(ModuleID::junk)); });
    EXPECT_FALSE(memory.isSampling());
    EXPECT_FALSE(stats.isSampling());

    navigate([](Navigation& navigation) { navigation.showDashboard(); });
    EXPECT_TRUE(memory.isSampling());
    EXPECT_TRUE(stats.isSampling());

    // Minimised or hidden, nobody sees the figures.
    window().showMinimized();
    // Window state changes arrive asynchronously, so waitFor is used here instead of an immediate
    // check.
    EXPECT_TRUE(waitFor([&] { return !memory.isSampling() && !stats.isSampling(); }));
    window().showNormal();
    EXPECT_TRUE(waitFor([&] { return memory.isSampling() && stats.isSampling(); }));
    window().hide();
    EXPECT_TRUE(waitFor([&] { return !memory.isSampling() && !stats.isSampling(); }));
    window().show();
    EXPECT_TRUE(waitFor([&] { return memory.isSampling() && stats.isSampling(); }));
}

TEST_F(DashboardTest, SmartScanButtonOpensJunkWithItsScanRunning)
{
    // The hold ending keeps the scripted junk scan from finishing, so the scanning state can still
    // be observed.
    world().module(ModuleID::junk).ending = fixture::ScriptedModule::Ending::hold;
    click(QStringLiteral("smartScanButton"));
    EXPECT_EQ(world().context().navigation()->moduleID(), int(ModuleID::junk));
    EXPECT_TRUE(waitFor([&] { return world().scanStore().state().kind == ScanState::Kind::scanning; }));
}
