/*
 * Checks formatByteCount against a table of counts and expected texts in two styles: File counts
 * in powers of 1000, Memory in powers of 1024, as the 1000 and 1024 rows both giving "1 KB" show.
 */
#include "ByteCountFormatter.h"

#include <gtest/gtest.h>

using namespace tovlin;

TEST(FormatByteCount, FileAndMemoryStyles)
{
    struct Case {
        qint64 bytes;
        ByteCountStyle style;
        const char* text;
    } cases[] = {
        {0, ByteCountStyle::File, "Zero KB"},
        {1, ByteCountStyle::File, "1 byte"},
        {999, ByteCountStyle::File, "999 bytes"},
        {1000, ByteCountStyle::File, "1 KB"},
        {1500, ByteCountStyle::File, "2 KB"},
        {1'500'000, ByteCountStyle::File, "1.5 MB"},
        {1'000'000, ByteCountStyle::File, "1 MB"},
        {999'999, ByteCountStyle::File, "1 MB"},
        {2'340'000'000, ByteCountStyle::File, "2.34 GB"},
        {1024, ByteCountStyle::Memory, "1 KB"},
        {1'073'741'824, ByteCountStyle::Memory, "1 GB"},
        {-2000, ByteCountStyle::File, "-2 KB"},
    };
    // Rows pin the rounding: 1500 becomes "2 KB" with no decimal, 999,999 rounds up to "1 MB"
    // rather than "1000 KB", 2,340,000,000 keeps two decimals, zero reads "Zero KB", and a
    // negative count keeps its sign.
    for (const Case& c : cases)
        EXPECT_EQ(formatByteCount(c.bytes, c.style).toStdString(), c.text) << c.bytes;
}
