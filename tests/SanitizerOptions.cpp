// Linked into every program of the tests and tools that loads the GL driver.
//
// The address sanitizer's runtime guesses where each block of a loaded library's thread-local storage begins, and for
// a block that happens to start 16 bytes into a page it reads a header that this C library no longer writes. The leak
// check at exit then scans a wild range and dies, now and then, in whichever test it hits. The blocks stay reachable
// through each thread's own vector of them, so the check loses nothing when the runtime does not guess.
extern "C" [[gnu::visibility("default"), gnu::used]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The software GL driver keeps the storage of a texture that was deleted after its last draw at a place that the leak
// check does not see, and frees it when the context goes, which in these programs is never. Loading and deleting
// large pictures over and over leaves the memory in use where it was, so nothing grows; and the driver allocates
// nothing for the game that the game could leak, since a texture not deleted stays reachable through its context.
extern "C" [[gnu::visibility("default"), gnu::used]] const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n";
}
