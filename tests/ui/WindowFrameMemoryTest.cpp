// The main window's frame: kept across runs, passed over when it no longer fits.
#include "DefaultsDatabase.h"
#include "WindowFrameMemory.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace tovlin::ui::test {
namespace {

// Each test gets its own temporary folder. store() writes a raw value under the key that a memory
// named main reads, so malformed frames can be planted directly.
class WindowFrames : public ::testing::Test {
protected:
    QString settingsFile() const { return m_home.filePath("settings.plist"); }
    QRect screen() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    void store(const QVariant& value) { DefaultsDatabase(settingsFile()).setObject("NSWindow Frame main", value); }

    QTemporaryDir m_home;
};

TEST_F(WindowFrames, AMovedWindowOpensWhereItWasLeft)
{
    const QRect where(screen().x() + 40, screen().y() + 30, 700, 500);
    {
        QWindow window;
        window.setMinimumSize({600, 400});
        WindowFrameMemory memory(window, settingsFile(), "main");
        window.setGeometry(where);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The geometry is set again after the window is exposed, so the frame recorded is the one
        // the shown window has.
        window.setGeometry(where);
        QTest::qWait(700);  // past the quiet time after the last move
        memory.flush();
        // The frame is stored as text: x, y, width and height separated by spaces.
        EXPECT_EQ(DefaultsDatabase(settingsFile()).object("NSWindow Frame main").toString(),
                  QStringLiteral("%1 %2 700 500").arg(where.x()).arg(where.y()));
    }
    QWindow again;
    again.setMinimumSize({600, 400});
    WindowFrameMemory memory(again, settingsFile(), "main");
    // Building the memory on a fresh window applies the stored frame at once, before any show().
    EXPECT_EQ(again.geometry(), where);
}

TEST_F(WindowFrames, AFrameThatNoLongerFitsOrCannotBeReadIsPassedOver)
{
    const struct {
        QVariant stored;
        const char* why;
    } cases[] = {
        {QStringLiteral("%1 %2 700 500").arg(screen().right() + 2000).arg(screen().y()), "off every screen"},
        {QStringLiteral("%1 %2 700 500").arg(screen().x()).arg(screen().bottom() + 500), "below every screen"},
        {QStringLiteral("%1 %2 300 200").arg(screen().x()).arg(screen().y()), "below the minimum size"},
        {QStringLiteral("ten 20 700 500"), "not numbers"},
        {QStringLiteral("10 20 700"), "too few numbers"},
        {QVariant(qint64(42)), "not text"},
    };
    for (const auto& c : cases) {
        store(c.stored);
        // storedFrame takes the minimum size, so a 300 by 200 frame is refused against 600 by 400.
        // Frames wholly outside the available area, and values that do not parse as four numbers,
        // are refused as well.
        EXPECT_FALSE(WindowFrameMemory::storedFrame(settingsFile(), "main", {600, 400})) << c.why;
    }
}

}  // namespace
}  // namespace tovlin::ui::test
