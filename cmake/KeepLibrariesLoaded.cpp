// Part of every program built with the sanitizers. The graphics driver keeps its caches in globals, which the leak
// check would report, with no names to suppress them by, once the driver has been unloaded.

extern "C" int dlclose(void*) {
    return 0;
}

// GCC 12's runtime now and then guesses wrong bounds for the thread-local storage of such a library, and its leak check
// then crashes at exit. Without the guess, that storage still counts as reachable.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
