#include <cstdlib>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // Keeps the tests, and the programs that they start, away from the developer's keyring and speakers.
    setenv("SECRET_BACKEND", "service", true);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);
    setenv("ALSOFT_DRIVERS", "null", true);

    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
