/*
 * Tests ItemStream, which runs a producer function on another thread and hands its yielded items
 * to a consumer in batches, then one StreamEnd that reports finished, failed or cancelled. Each
 * test either drives consume() with a QEventLoop that the end callback quits, or uses collect() to
 * gather the items and the end. Together they pin down order across batches, delivery on the
 * consumer's thread, cancellation from the consumer and from dropping the handle, and buffering of
 * items yielded before a consumer attaches. They also check that keepOnly filtering runs off the
 * consumer's thread and applies to items already buffered.
 */
#include "ItemStream.h"
#include "StreamCollector.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using namespace tovlin;
using namespace tovlin::test;
using namespace std::chrono_literals;

TEST(ItemStream, DeliversEveryItemInOrderOnTheConsumersThread)
{
    // The batch callback below appends batches of whatever size arrives, so the order check holds
    // however the 100000 items are split into batches.
    auto stream = ItemStream<int>::run([](StreamSink<int>& sink) {
        for (int i = 0; i < 100000; ++i)
            sink.yield(i);
    });
    // Captured before consume() so each batch callback can compare its own thread with the thread
    // that runs the event loop.
    const QThread* mainThread = QThread::currentThread();
    bool onMainThread = true;
    std::vector<int> items;
    StreamEnd end;
    bool ended = false;
    QEventLoop loop;
    stream.consume(
        &loop,
        [&](std::vector<int>&& batch) {
            // Stays true only if every batch ran on the main thread; one batch delivered elsewhere
            // turns it false for good.
            onMainThread = onMainThread && QThread::currentThread() == mainThread;
            items.insert(items.end(), batch.begin(), batch.end());
        },
        [&](const StreamEnd& e) {
            end = e;
            ended = true;
            // Quitting here is what makes loop.exec() return; this test sets no timeout, so a
            // missing end would hang it.
            loop.quit();
        });
    loop.exec();
    ASSERT_TRUE(ended);
    EXPECT_TRUE(end.finished());
    EXPECT_TRUE(onMainThread);
    // ASSERT rather than EXPECT, so the index loop below cannot read past a short vector.
    ASSERT_EQ(items.size(), 100000u);
    for (int i = 0; i < 100000; ++i)
        ASSERT_EQ(items[i], i);
}

TEST(ItemStream, AProducerErrorEndsTheStreamFailedAfterTheItemsBeforeIt)
{
    // A local Error subclass gives the failure a known description to compare against.
    struct Boom : Error {
        QString localizedDescription() const override { return "boom"; }
    };
    auto result = collect(ItemStream<int>::run([](StreamSink<int>& sink) {
        sink.yield(1);
        sink.yield(2);
        throw Boom();
    }));
    ASSERT_TRUE(result.ended);
    // The two items yielded before the throw still arrive, and only then does the end report the
    // failure.
    EXPECT_EQ(result.items, (std::vector<int>{1, 2}));
    EXPECT_TRUE(result.end.failed());
    EXPECT_EQ(result.end.errorDescription(), "boom");
}

TEST(ItemStream, CancellingTheConsumerCancelsTheProducerAndEndsCancelled)
{
    std::atomic<bool> producerSawCancel{false};
    std::atomic<bool> producerReturned{false};
    auto stream = ItemStream<int>::run([&](StreamSink<int>& sink) {
        // The destructor sets producerReturned, so the flag turns true whether the producer leaves
        // by returning or by an exception.
        struct Flag {
            std::atomic<bool>& f;
            ~Flag() { f = true; }
        } flag{producerReturned};
        // The loop has no exit of its own: only checkCancelled() can leave it. The 1 ms sleep
        // keeps the producer running while the consumer counts its first five items.
        for (int i = 0;; ++i) {
            if (sink.isCancelled()) {
                producerSawCancel = true;
                sink.checkCancelled();
            }
            sink.yield(i);
            std::this_thread::sleep_for(1ms);
        }
    });
    int received = 0;
    StreamEnd end;
    bool ended = false;
    int itemsAfterCancel = 0;
    bool cancelled = false;
    QEventLoop loop;
    stream.consume(
        &loop,
        [&](std::vector<int>&& batch) {
            // Counts items that arrive after cancel(); the test expects none, so delivery must
            // stop at once even if the producer yielded more before it noticed.
            if (cancelled)
                itemsAfterCancel += int(batch.size());
            received += int(batch.size());
            // Batches may hold more than one item, so the threshold is >= 5 rather than == 5, and
            // cancelled makes cancel() run only once.
            if (received >= 5 && !cancelled) {
                cancelled = true;
                stream.cancel();
            }
        },
        [&](const StreamEnd& e) {
            end = e;
            ended = true;
            loop.quit();
        });
    // Guard: if no end ever arrives, the loop quits after 10 s and ASSERT_TRUE(ended) fails
    // instead of hanging.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_TRUE(ended);
    EXPECT_TRUE(end.cancelled());
    EXPECT_FALSE(end.failed());
    EXPECT_TRUE(producerSawCancel);
    EXPECT_TRUE(producerReturned);
    EXPECT_EQ(itemsAfterCancel, 0);
}

TEST(ItemStream, DroppingTheHandleCancelsTheProducer)
{
    std::atomic<bool> stopped{false};
    {
        // The handle goes out of scope at the closing brace without consume() or cancel(); its
        // destruction alone must make isCancelled() true.
        auto stream = ItemStream<int>::run([&](StreamSink<int>& sink) {
            while (!sink.isCancelled())
                std::this_thread::sleep_for(1ms);
            stopped = true;
        });
    }
    // qWaitFor processes events and polls for up to 5000 ms, because the producer only sees the
    // cancellation on its next 1 ms wake-up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stopped.load(); }, 5000));
}

TEST(ItemStream, ItemsYieldedBeforeTheConsumerAttachesAreKept)
{
    auto stream = ItemStream<int>::run([](StreamSink<int>& sink) {
        for (int i = 0; i < 3; ++i)
            sink.yield(i);
    });
    // The sleep gives the producer time to yield all three items and return before collect()
    // attaches, so both the items and the end must have been kept until then.
    std::this_thread::sleep_for(50ms);
    auto result = collect(stream);
    EXPECT_EQ(result.items, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(result.end.finished());
}

TEST(ItemStream, ACancellationErrorFromTheProducerIsNotAFailure)
{
    // A producer that throws CancellationError before yielding anything ends cancelled, not
    // failed, even though no one called cancel().
    auto result = collect(ItemStream<int>::run([](StreamSink<int>&) { throw CancellationError(); }));
    EXPECT_TRUE(result.end.cancelled());
}

TEST(ItemStream, KeepOnlyFiltersOnTheProducersThreadInOrder)
{
    // Atomic because the filter runs on the producer's thread. It counts the filter calls made on
    // the main thread, and that count must stay 0.
    std::atomic<int> filteredOnMainThread{0};
    const QThread* mainThread = QThread::currentThread();
    auto stream = ItemStream<int>::run([](StreamSink<int>& sink) {
        for (int i = 0; i < 100000; ++i)
            sink.yield(i);
    });
    // The filter is set after run() has started, so some items may already have been yielded; the
    // next test shows that those are filtered too.
    stream.keepOnly([&](const int& i) {
        filteredOnMainThread += QThread::currentThread() == mainThread;
        return i % 3 == 0;
    });
    const auto result = collect(stream);
    ASSERT_TRUE(result.end.finished());
    EXPECT_EQ(filteredOnMainThread, 0);
    // The multiples of 3 from 0 to 99999 are 0, 3, …, 99999, which is 99999/3 + 1 = 33334 items.
    ASSERT_EQ(result.items.size(), 33334u);
    // Position n must hold 3n, which checks both which items were kept and that their order
    // survived.
    for (std::size_t n = 0; n < result.items.size(); ++n)
        ASSERT_EQ(result.items[n], int(n) * 3);
}

// A producer may yield before the consumer has set its filter, or even end: those items
// are filtered too, in their place, and the end still comes last.
TEST(ItemStream, KeepOnlyAlsoFiltersWhatWasYieldedBeforeIt)
{
    // endsFirst=true: the producer returns after yielding 0..9. endsFirst=false: it waits for
    // filterSet, then yields 10..19 after the filter is in place.
    for (const bool endsFirst : {false, true}) {
        SCOPED_TRACE(endsFirst ? "producer ended first" : "producer still running");
        std::atomic<bool> yieldedEarly{false};
        std::atomic<bool> filterSet{false};
        auto stream = ItemStream<int>::run([&](StreamSink<int>& sink) {
            for (int i = 0; i < 10; ++i)
                sink.yield(i);
            yieldedEarly = true;
            if (endsFirst)
                return;
            // Makes 10..19 come only after keepOnly, so one stream mixes items buffered before the
            // filter with items yielded after it.
            while (!filterSet)
                std::this_thread::sleep_for(1ms);
            for (int i = 10; i < 20; ++i)
                sink.yield(i);
        });
        // The consumer side waits until 0..9 have been yielded, so keepOnly is set after them in
        // both runs.
        while (!yieldedEarly)
            std::this_thread::sleep_for(1ms);
        if (endsFirst)
            std::this_thread::sleep_for(50ms);  // the producer has returned by now
        stream.keepOnly([](const int& i) { return i % 2 == 1; });
        filterSet = true;
        const auto result = collect(stream);
        EXPECT_TRUE(result.end.finished());
        // The odd numbers are kept: 1..9 from the early items, plus 11..19 when the producer was
        // still running.
        EXPECT_EQ(result.items, endsFirst ? (std::vector<int>{1, 3, 5, 7, 9})
                                          : (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19}));
    }
}
