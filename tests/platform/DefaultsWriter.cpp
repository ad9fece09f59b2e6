// Writes to a defaults file in a loop until killed; the crash-safety test kills it at
// random moments and checks what is left on disk.
#include "DefaultsDatabase.h"

#include <QVariantList>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tovlin_defaults_writer FILE\n");
        return 2;
    }
    tovlin::DefaultsDatabase defaults(QString::fromLocal8Bit(argv[1]));
    // Continues the count of the writer killed before, so blob and round always agree
    // up to the one write in between.
    const QVariant previous = defaults.object(QStringLiteral("round"));
    const qint64 first = previous.isValid() ? previous.toLongLong() + 1 : 0;
    for (qint64 round = first;; ++round) {
        // A large value makes every write long enough for the kill to land inside one.
        QVariantList blob;
        for (int i = 0; i < 2000; ++i)
            blob << QStringLiteral("entry %1 of round %2").arg(i).arg(round);
        defaults.setObject(QStringLiteral("blob"), blob);
        defaults.setObject(QStringLiteral("round"), round);
        if (round == first) {
            // Tells the test that a whole file exists; kills land after this.
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
        }
    }
}
