/*
 * Tests withTimeout, which runs an operation that is given a completion callback and passes an
 * outcome to a final handler. That outcome is either the operation's own or an XPCTimeoutError
 * once the limit, given in seconds, has passed. Recorder counts deliveries so each test can check
 * that a second outcome never arrives, whichever way the first one came.
 */
#include "HelperConnecting.h"
#include "HelperError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

using namespace tovlin;

namespace {

struct Recorder {
    int calls = 0;
    HelperOutcome<qint64> last;
    void operator()(HelperOutcome<qint64> outcome)
    {
        ++calls;
        last = std::move(outcome);
    }
};

// Rethrows the stored exception and reports whether it is an E or derives from one. A null pointer
// throws nothing and so gives false.
template <typename E>
bool holds(const std::exception_ptr& error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
    }
    return false;
}

}  // namespace

// The limit is 0.2 s. At least 190 ms must pass before the timeout outcome, which leaves 10 ms for
// timer precision.
TEST(WithTimeout, AnOperationThatNeverEndsTimesOutOnce)
{
    auto recorder = std::make_shared<Recorder>();
    HelperCompletion<qint64> kept;  // the operation holds its completion and never calls it
    QElapsedTimer clock;
    clock.start();
    withTimeout<qint64>(
        0.2, [&](HelperCompletion<qint64> done) { kept = std::move(done); },
        [recorder](HelperOutcome<qint64> o) { (*recorder)(std::move(o)); });
    // qWaitFor keeps processing events while it waits, for up to five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->calls > 0; }, 5000));
    EXPECT_GE(clock.elapsed(), 190);
    EXPECT_TRUE(holds<XPCTimeoutError>(recorder->last.error));
    EXPECT_EQ(describeException(recorder->last.error),
              QStringLiteral("Helper not responding \u2014 install the helper from Onboarding."));

    // processEvents lets any queued delivery from the late call run before the count is checked.
    kept(HelperOutcome<qint64>::success(42));  // the late outcome is ignored
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder->calls, 1);
}

TEST(WithTimeout, AnOutcomeBeforeTheLimitPassesThroughUnchanged)
{
    for (const bool fails : {false, true}) {
        auto recorder = std::make_shared<Recorder>();
        withTimeout<qint64>(
            0.1,
            [fails](HelperCompletion<qint64> done) {
                // The outcome arrives from the event loop after 10 ms, well inside the 0.1 s
                // limit.
                QTimer::singleShot(10, qApp, [fails, done] {
                    done(fails ? HelperOutcome<qint64>::failure(std::make_exception_ptr(
                                     HelperError::pathNotAllowed(QStringLiteral("/x")).bridged()))
                               : HelperOutcome<qint64>::success(1000));
                });
            },
            [recorder](HelperOutcome<qint64> o) { (*recorder)(std::move(o)); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->calls > 0; }, 5000));
        // Waiting 200 ms goes past the limit, so a timeout firing as well would show up as a
        // second call.
        QTest::qWait(200);  // past the limit: no second ending
        EXPECT_EQ(recorder->calls, 1);
        if (fails) {
            // A failure keeps its own exception type rather than being replaced by a timeout
            // error.
            EXPECT_TRUE(holds<BridgedError>(recorder->last.error));
        } else {
            EXPECT_EQ(recorder->last.get(), 1000);
        }
    }
}
