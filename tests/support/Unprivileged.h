#pragma once

#include <QString>

#include <functional>
#include <string>

namespace tovlin::test {

// Runs check in a forked child that has dropped root (to nobody, 65534) when the tests
// run as root, so that file permissions really refuse. The child's verdict is its exit
// status: returns true when check returned true. The folders the child must reach need
// to be searchable by others (see makeReachableByOthers).
bool runUnprivileged(const std::function<bool()>& check);

// The same, for a check that explains itself: returns the text body returned in the
// child ("" usually meaning success), or a description of how the child failed.
std::string answerUnprivileged(const std::function<std::string()>& body);

// chmod o+x on path and on each of its parents up to (and including) root, so that an
// unprivileged child can reach what lies below.
void makeReachableByOthers(const QString& root, const QString& path);

}  // namespace tovlin::test
