#pragma once

#include "LazyLibrary.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace tovlin {

// libcrypto, loaded when the first digest or signature is made (see LazyLibrary.h).
LazyLibrary& cryptoLibrary();

// The functions of libcrypto the program calls, under their own names: crypto::EVP_sha256().
// OpenSSL's function-like macros (EVP_PKEY_id, BIO_get_mem_data) work too, as
// crypto::EVP_PKEY_id(...), since they expand to functions declared here.
namespace crypto {
TOVLIN_LAZY_FUNCTION(cryptoLibrary, BIO_ctrl)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, BIO_free)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, BIO_new)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, BIO_new_mem_buf)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, BIO_s_mem)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_DigestFinal_ex)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_DigestInit_ex)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_DigestSign)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_DigestSignInit)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_DigestUpdate)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_DigestVerify)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_DigestVerifyInit)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_MD_CTX_copy_ex)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_MD_CTX_free)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_MD_CTX_new)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_PKEY_CTX_free)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_PKEY_CTX_new_id)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_PKEY_free)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_PKEY_get_id)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_PKEY_get_raw_public_key)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_PKEY_keygen)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_PKEY_keygen_init)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_PKEY_new_raw_public_key)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, EVP_sha256)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, PEM_read_bio_PrivateKey)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, PEM_read_bio_PUBKEY)
TOVLIN_LAZY_FUNCTION(cryptoLibrary, PEM_write_bio_PrivateKey)
}  // namespace crypto

}  // namespace tovlin
