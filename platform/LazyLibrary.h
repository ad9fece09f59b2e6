#pragma once

#include <mutex>
#include <utility>

namespace tovlin {

// A shared library that is loaded the first time one of its functions is called, so that
// a program pays for it (loading, relocation, its initialisers and exit handlers) only on
// the paths that use it; a command that never hashes or reads a database starts without
// it. The library is a dependency of the package: when it cannot be loaded, or lacks a
// function, the program stops with a message that names it.
class LazyLibrary {
public:
    explicit constexpr LazyLibrary(const char* soname) : m_soname(soname) {}
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    // The address of the function name, loading the library first if need be.
    void* resolve(const char* name);

private:
    const char* m_soname;
    std::once_flag m_loaded;
    void* m_handle = nullptr;
};

// A function of type Function found in a LazyLibrary; Symbol supplies library() and name.
template <typename Function, typename Symbol>
struct LazyFunction;

template <typename Result, typename... Args, typename Symbol>
struct LazyFunction<Result (*)(Args...), Symbol> {
    static Result call(Args... args)
    {
        static const auto function = reinterpret_cast<Result (*)(Args...)>(Symbol::library().resolve(Symbol::name));
        return function(std::forward<Args>(args)...);
    }
};

}  // namespace tovlin

// Declares, in the current namespace, `function`: a pointer to a function with the
// signature of the C function ::function (from the library's own header) that loads the
// library ::tovlin::libraryOf() returns at its first call. Use it as the function itself:
// function(...), or as a deleter: decltype(function).
#define TOVLIN_LAZY_FUNCTION(libraryOf, function)                                                  \
    struct function##_lazy_symbol {                                                                \
        static ::tovlin::LazyLibrary& library() { return ::tovlin::libraryOf(); }                  \
        static constexpr const char* name = #function;                                             \
    };                                                                                             \
    inline constexpr auto function = &::tovlin::LazyFunction<decltype(&::function), function##_lazy_symbol>::call;
