/*
 * Opens the library on the first lookup, then finds each function by name; a missing library or
 * function prints the loader's message and aborts.
 */
#include "LazyLibrary.h"

#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>

namespace tovlin {

namespace {

[[noreturn]] void stop(const char* what)
{
    std::fprintf(stderr, "tovlin: %s\n", what ? what : "a library could not be loaded");
    std::abort();
}

}  // namespace

void* LazyLibrary::resolve(const char* name)
{
    // call_once loads the library once, even when first calls race.
    std::call_once(m_loaded, [this] {
        m_handle = ::dlopen(m_soname, RTLD_NOW | RTLD_LOCAL);
        if (!m_handle)
            stop(::dlerror());
    });
    void* address = ::dlsym(m_handle, name);
    if (!address)
        stop(::dlerror());
    return address;
}

}  // namespace tovlin
