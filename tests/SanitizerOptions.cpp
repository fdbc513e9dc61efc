// Linked into every test program that loads the GL driver.
//
// The address sanitizer's runtime guesses where each block of a loaded library's thread-local storage begins, and for
// a block that happens to start 16 bytes into a page it reads a header that this C library no longer writes. The leak
// check at exit then scans a wild range and dies, now and then, in whichever test it hits. The blocks stay reachable
// through each thread's own vector of them, so the check loses nothing when the runtime does not guess.
extern "C" [[gnu::visibility("default"), gnu::used]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
