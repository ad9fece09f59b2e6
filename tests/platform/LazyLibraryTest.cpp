#include "Crypto.h"
#include "LazyLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <dlfcn.h>

using tovlin::LazyLibrary;

TEST(LazyLibrary, AFunctionIsTheLibrarysOwn)
{
    LazyLibrary maths("libm.so.6");
    void* const own = ::dlsym(RTLD_DEFAULT, "cos");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(maths.resolve("cos"), own);
    EXPECT_EQ(maths.resolve("cos"), own);
}

TEST(LazyLibrary, AFunctionCalledThroughTheSeamWorksAsTheLibrarysOwn)
{
    // SHA-256 of "abc" (FIPS 180-2, appendix B.1).
    const unsigned char expected[32] = {0xba, 0x78, 0x16, 0xbf, 0x8f, 0x01, 0xcf, 0xea, 0x41, 0x41, 0x40,
                                        0xde, 0x5d, 0xae, 0x22, 0x23, 0xb0, 0x03, 0x61, 0xa3, 0x96, 0x17,
                                        0x7a, 0x9c, 0xb4, 0x10, 0xff, 0x61, 0xf2, 0x00, 0x15, 0xad};
    namespace crypto = tovlin::crypto;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(crypto::EVP_MD_CTX_new(), crypto::EVP_MD_CTX_free);
    ASSERT_TRUE(context);
    ASSERT_EQ(crypto::EVP_DigestInit_ex(context.get(), crypto::EVP_sha256(), nullptr), 1);
    ASSERT_EQ(crypto::EVP_DigestUpdate(context.get(), "abc", 3), 1);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    ASSERT_EQ(crypto::EVP_DigestFinal_ex(context.get(), digest, &length), 1);
    ASSERT_EQ(length, 32u);
    EXPECT_EQ(std::memcmp(digest, expected, 32), 0);
}

// The library belongs to the package; a broken installation stops the program with a
// message naming what is missing instead of crashing on a null function.
TEST(LazyLibraryDeathTest, AMissingLibraryOrFunctionStopsTheProgramNamingIt)
{
    EXPECT_DEATH(LazyLibrary("libtovlin-missing.so.7").resolve("anything"), "libtovlin-missing.so.7");
    EXPECT_DEATH(LazyLibrary("libm.so.6").resolve("tovlin_no_such_function"), "tovlin_no_such_function");
}
