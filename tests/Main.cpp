#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/system/Allocator.h"

#ifdef __SANITIZE_ADDRESS__
// Blocks that the keyring's libraries lose. GLib has no frame pointers, so the sanitizer sees no caller beyond the
// allocation by which to name them more narrowly: libsecret 0.20's file backend loses a short string from g_malloc
// each time it saves, and, rarely, a process that has used it ends with two kilobyte blocks from g_malloc0 unfreed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:^g_malloc$\n"
           "leak:^g_malloc0$\n";
}
#endif

int main(int argc, char** argv) {
    // As in the game, so that what a test finds of memory holds for the game.
    reelpath::ShareOneHeap();
    // Keeps the tests, and the programs that they start, away from the developer's keyring and speakers.
    setenv("SECRET_BACKEND", "service", true);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);
    setenv("ALSOFT_DRIVERS", "null", true);

    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
