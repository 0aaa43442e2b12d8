// Part of every program built with the sanitizers. The graphics driver keeps its caches in globals, which the leak
// check would report, with no names to suppress them by, once the driver has been unloaded.

extern "C" int dlclose(void*) {
    return 0;
}
