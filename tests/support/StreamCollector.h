/*
 * Drains an ItemStream into a Collected record by running a local event loop: each batch is moved
 * into items as it arrives, and the end callback stores the StreamEnd, sets ended and quits the
 * loop. A single-shot timer bounds the wait, and on a timeout ended stays false while end keeps
 * its default value.
 */
#pragma once

#include "ItemStream.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <vector>

namespace tovlin::test {

template <typename T>
struct Collected {
    std::vector<T> items;
    StreamEnd end;
    bool ended = false;
};

// Runs the event loop until the stream ends (or timeoutMs passes) and returns all it gave.
template <typename T>
Collected<T> collect(ItemStream<T>& stream, int timeoutMs = 30000)
{
    Collected<T> result;
    QEventLoop loop;
    stream.consume(
        &loop,
        [&](std::vector<T>&& batch) {
            for (auto& item : batch)
                result.items.push_back(std::move(item));
        },
        [&](const StreamEnd& end) {
            result.end = end;
            result.ended = true;
            loop.quit();
        });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // An end delivered inside consume has already called quit, and quit does not stop a loop
    // entered afterwards, so exec is skipped in that case.
    if (!result.ended)
        loop.exec();
    return result;
}

template <typename T>
Collected<T> collect(ItemStream<T>&& stream, int timeoutMs = 30000)
{
    return collect(stream, timeoutMs);
}

}  // namespace tovlin::test
