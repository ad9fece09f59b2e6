#include "Catalogue.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <grp.h>
#include <unistd.h>

#include <cstdio>

// These tests need the file system to refuse a removal, which it never does for root.
// Run as root (as CI does), the process becomes nobody before anything else starts, so
// that a read-only folder really is read-only; as a normal user nothing changes.
int main(int argc, char** argv)
{
    if (geteuid() == 0) {
        const gid_t nobody = 65534;
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) {
            std::perror("cannot drop privileges");
            return 1;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    tovlin::Catalogue::install();
    return RUN_ALL_TESTS();
}
