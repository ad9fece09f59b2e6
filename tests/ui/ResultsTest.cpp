// The results list on screen: headers, selection boxes, footer and the confirmation.
#include "AppContext.h"
#include "Navigation.h"
#include "QmlHarness.h"
#include "ResultsModel.h"
#include "ScanStore.h"

namespace tovlin::ui::test {
namespace {

// Every test starts with the devCache module shown and a finished scan of 20 items, and SetUp
// asserts the results view is on screen; the counts below ("20 selected", 19 after one toggle)
// rest on that 20.
class Results : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        world().context().navigation()->showModule(int(ModuleID::devCache));
        scan(ModuleID::devCache, 20);
        ASSERT_TRUE(shows("resultsView"));
    }
    ResultsModel& results() { return *world().context().results(); }
    // Returns the name of the header's "arrow" child only while it is visible, so an empty string
    // means that no arrow is drawn, whether the child is hidden or absent.
    QString arrow(const QString& header)
    {
        auto* arrowItem = find(header)->findChild<QObject*>("arrow");
        return arrowItem && arrowItem->property("visible").toBool() ? arrowItem->property("name").toString() : QString();
    }
};

// Table-driven: each press clicks one header and then checks the model's sort and both arrows. A
// second click on the same header reverses the direction, and switching to the name header starts
// at NameAsc while switching to the size header starts at SizeDesc.
TEST_F(Results, HeadersCycleTheSortAndShowItsDirection)
{
    // The state after the scan in SetUp, before any click: size descending, with only the size
    // header showing an arrow.
    EXPECT_EQ(results().sort(), ResultSort::SizeDesc);
    EXPECT_EQ(arrow("sizeHeader"), "arrow.down");
    EXPECT_EQ(arrow("nameHeader"), "");

    const struct {
        const char* header;
        ResultSort::Value sort;
        const char* nameArrow;
        const char* sizeArrow;
    } presses[] = {
        {"nameHeader", ResultSort::NameAsc, "arrow.up", ""},
        {"nameHeader", ResultSort::NameDesc, "arrow.down", ""},
        {"nameHeader", ResultSort::NameAsc, "arrow.up", ""},
        {"sizeHeader", ResultSort::SizeDesc, "", "arrow.down"},
        {"sizeHeader", ResultSort::SizeAsc, "", "arrow.up"},
        {"nameHeader", ResultSort::NameAsc, "arrow.up", ""},
    };
    for (const auto& press : presses) {
        click(press.header);
        // The header name is streamed into the message, but several rows share a header, so a
        // failure names the header and not the row.
        EXPECT_EQ(results().sort(), press.sort) << press.header;
        EXPECT_EQ(arrow("nameHeader"), press.nameArrow);
        EXPECT_EQ(arrow("sizeHeader"), press.sizeArrow);
    }
}

// The header box has three states: all selected shows the filled checkmark, some shows the minus,
// none shows an empty square.
TEST_F(Results, TheHeaderBoxShowsAndSetsTheSelection)
{
    ScanStore& store = world().scanStore();
    EXPECT_EQ(find("selectAllBox")->property("symbol").toString(), "checkmark.square.fill");
    EXPECT_EQ(text("footerSelected"), "20 selected");

    // The row is toggled on the model rather than clicked, so settle() is needed before the QML
    // bindings show the change.
    results().toggle(0);
    settle();
    EXPECT_EQ(find("selectAllBox")->property("symbol").toString(), "minus.square.fill");
    EXPECT_EQ(text("footerSelected"), "19 selected");

    // The same click does different things depending on the state: from a partial selection it
    // selects all 20, and from a full selection it clears everything.
    click("selectAllBox");  // some selected: select all
    EXPECT_EQ(store.selectedCount(), 20);
    click("selectAllBox");  // all selected: select none
    EXPECT_EQ(store.selectedCount(), 0);
    EXPECT_EQ(find("selectAllBox")->property("symbol").toString(), "square");
    // With nothing selected there is nothing to clean, so the button is disabled.
    EXPECT_FALSE(find("cleanupButton")->property("enabled").toBool());
}

// Escape must close the confirmation without leaving the results state, and accepting it must move
// the store out of results.
TEST_F(Results, TheCleanupAsksFirstAndEscapeCancels)
{
    click("cleanupButton");
    // The dialog's opened property is polled with waitFor instead of being read once after the
    // click.
    ASSERT_TRUE(waitFor([&] { return find("cleanupConfirm")->property("opened").toBool(); }));
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return !find("cleanupConfirm")->property("visible").toBool(); }));
    EXPECT_EQ(world().scanStore().stateKind(), ScanStore::StateKind::results);

    click("cleanupButton");
    ASSERT_TRUE(waitFor([&] { return find("cleanupConfirm")->property("opened").toBool(); }));
    click("acceptButton");
    // Any state other than results passes; the test does not pin which state the clean-up enters.
    EXPECT_TRUE(waitFor([&] { return world().scanStore().stateKind() != ScanStore::StateKind::results; }));
}

// Without a mouse: Tab reaches the list after the headers, the arrows move through the rows,
// Space flips the row the list is on, and the next Tab is the clean-up button.
TEST_F(Results, TheListAnswersTheKeyboard)
{
    auto* sizeHeader = qobject_cast<QQuickItem*>(find("sizeHeader"));
    ASSERT_TRUE(sizeHeader);
    // Focus is forced onto the size header so that the Tab order is measured from a known item;
    // the next Tab must land on the list.
    sizeHeader->forceActiveFocus();
    key(Qt::Key_Tab);
    auto* list = qobject_cast<QQuickItem*>(find("resultsList"));
    ASSERT_TRUE(list->hasActiveFocus());

    // Two Downs from row 0 put the current row at 2, so Space deselects row 2. Rows 0 and 1 stay
    // selected and the count drops from 20 to 19.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Space);
    // Selection is read through the model's SelectedRole, not from the delegates.
    const auto selectedAt = [&](int row) { return results().data(results().index(row), ResultsModel::SelectedRole).toBool(); };
    EXPECT_TRUE(selectedAt(0));
    EXPECT_TRUE(selectedAt(1));
    EXPECT_FALSE(selectedAt(2));
    EXPECT_EQ(world().scanStore().selectedCount(), 19);
    // A second Space on the same row selects it again.
    key(Qt::Key_Space);
    EXPECT_TRUE(selectedAt(2));

    // The Tab after the list skips the rows and goes to the clean-up button.
    key(Qt::Key_Tab);
    EXPECT_TRUE(qobject_cast<QQuickItem*>(find("cleanupButton"))->hasActiveFocus());
}

}  // namespace
}  // namespace tovlin::ui::test
