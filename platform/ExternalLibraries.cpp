#include "Crypto.h"
#include "Sqlite.h"

#include <openssl/opensslv.h>

#define TOVLIN_TEXT(x) #x
#define TOVLIN_EXPANDED_TEXT(x) TOVLIN_TEXT(x)

namespace tovlin {

// The sonames the headers were written for: the major version of the library's binary
// interface.
LazyLibrary& cryptoLibrary()
{
    static LazyLibrary library("libcrypto.so." TOVLIN_EXPANDED_TEXT(OPENSSL_SHLIB_VERSION));
    return library;
}

LazyLibrary& sqliteLibrary()
{
    static LazyLibrary library("libsqlite3.so.0");
    return library;
}

}  // namespace tovlin
