#pragma once

// The inputs others write that the program reads, each as one function over raw bytes.
// The libFuzzer programs (a separate clang build, bench/fuzz.sh) call one each; the
// ordinary test run replays every saved input through them. A function returns normally
// whatever the input is; any crash, sanitizer report or failed consistency check (which
// aborts) is a fault.

#include <cstddef>
#include <cstdint>

namespace tovlin::fuzz {

using Target = int (*)(const uint8_t* data, size_t size);

// A helper message payload, decoded as a request, a reply and a hello; what decodes is
// compared with Qt's own CBOR reader and must encode back to the same bytes.
int helperWire(const uint8_t* data, size_t size);
// A property list, XML or binary; what parses must write and read back.
int propertyList(const uint8_t* data, size_t size);
// The settings file, read by the settings database.
int settingsFile(const uint8_t* data, size_t size);
// The output of `docker system df` and of a docker prune command.
int dockerOutput(const uint8_t* data, size_t size);
// The output of the replacement scutil --dns and profiles tools, read by the security scan.
int systemToolOutput(const uint8_t* data, size_t size);
// The photo catalogue file, opened and read by the photo library.
int photoCatalogue(const uint8_t* data, size_t size);
// Launch items, extension manifests, browser preference files and the hosts file, read by
// the security scan.
int securityFiles(const uint8_t* data, size_t size);

// Aborts with the message when a consistency check fails.
void require(bool condition, const char* what);

}  // namespace tovlin::fuzz
