// A library the tests preload into a signed program. It does nothing: that its code is
// mapped into the process at all is what the helper must notice.
extern "C" int tovlinTestPreloadedLibrary()
{
    return 1;
}
