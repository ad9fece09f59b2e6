// Moves N small items from a producer thread to the main thread through ItemStream and
// prints the wall time and the peak resident memory. Goal: 1,000,000 items < 0.1 s, < 50 MB.
#include "ItemStream.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const long count = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    QElapsedTimer timer;
    timer.start();
    auto stream = tovlin::ItemStream<long>::run([count](tovlin::StreamSink<long>& sink) {
        for (long i = 0; i < count; ++i)
            sink.yield(i);
    });
    long received = 0;
    long sum = 0;
    QEventLoop loop;
    stream.consume(
        &loop,
        [&](std::vector<long>&& batch) {
            received += long(batch.size());
            for (long v : batch)
                sum += v;
        },
        [&](const tovlin::StreamEnd&) { loop.quit(); });
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::printf("items=%ld sum=%ld wall_seconds=%.4f cpu_seconds=%.4f peak_rss_mb=%.1f\n", received, sum, seconds, cpu,
                usage.ru_maxrss / 1024.0);
    return received == count ? 0 : 1;
}
