#include "Catalogue.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// Every test binary runs with a QCoreApplication on its main thread (the stores' thread)
// and the English catalogue installed.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    tovlin::Catalogue::install();
    return RUN_ALL_TESTS();
}
