/*
 * Runs SecureStorage against a keyring file, a missing bus or a socket that never replies, chosen
 * through environment variables. Requests queue up in the storage and their callbacks come through
 * Background, so a test sees a result once Settle has delivered it. Each storage is opened on a
 * path that serves as its scope, and reopening the same path finds the same secrets.
 */
#include <map>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/system/Background.h"
#include "engine/system/SecureStorage.h"
#include "playtest/TemporaryFolder.h"
#include "support/Checks.h"
#include "support/LogWatch.h"

namespace reelpath {
namespace {

using namespace std::string_literals;

// libsecret may keep the backend that it first opened, so all tests of a process share one file, and differ in scope.
Path KeyringFile() {
    // Made at the first call and kept until the process ends, so the path stays valid from one
    // fixture to the next.
    static const TemporaryFolder folder;
    return folder / "test.keyring";
}

// A bus that takes a connection and never says a word.
class SilentBus {
public:
    explicit SilentBus(const Path& path) {
        sockaddr_un address{AF_UNIX, {}};
        // The copy adds no terminator; the zeroed address provides it, as the last byte is left
        // out of the copy.
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The system completes connections to a listening socket by itself, so a caller gets
        // through although nothing here accepts it.
        EXPECT_EQ(listen(socket_, 4), 0);
    }
    ~SilentBus() { close(socket_); }

    // A listening socket becomes readable when a connection waits on it. Gives false if none comes
    // within 30 seconds.
    bool AwaitCaller() const {
        pollfd wanted{socket_, POLLIN, 0};
        return poll(&wanted, 1, 30'000) == 1;
    }

private:
    int socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
};

class SecureStorageTest : public testing::Test {
protected:
    // Nothing listens at the bus path, which lies in this test's own folder, until a test puts a
    // SilentBus there.
    SecureStorageTest() {
        SetVariable("SECRET_BACKEND", "file");
        SetVariable("SECRET_FILE_TEST_PATH", KeyringFile().c_str());
        SetVariable("SECRET_FILE_TEST_PASSWORD", "for tests");
        SetVariable("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder / "bus").string()).c_str());
        Open("first");
    }

    // The storage ends first, while the test's variables still hold for whatever it has queued.
    ~SecureStorageTest() override {
        storage.reset();
        for (const auto& [name, value] : originals_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    void SetVariable(const char* name, const char* value) {
        const char* original = getenv(name);
        // try_emplace keeps the first entry, so a variable that a test sets again still gets back
        // its value from before the test. An empty optional marks one that was not set.
        originals_.try_emplace(name, original ? std::optional<std::string>(original) : std::nullopt);
        setenv(name, value, 1);
    }

    // emplace destroys the previous storage before it builds the next, so the two never overlap.
    void Open(const std::string& name) { storage.emplace(folder / name); }

    // A delivered callback may queue another request; the loop goes on until that one is answered
    // too.
    void Settle() {
        for (; background.IsBusy(); std::this_thread::sleep_for(1ms)) background.Deliver();
    }

    std::optional<std::string> Read(const std::string& key) {
        // Tells a callback that never came from one that brought no value.
        std::optional<std::string> result = "no answer";
        storage->Read(key, [&](std::optional<std::string> value) { result = std::move(value); });
        Settle();
        return result;
    }

    std::optional<bool> Write(const std::string& key, const std::string& value) {
        std::optional<bool> result;
        storage->Write(key, value, [&](bool stored) { result = stored; });
        Settle();
        return result;
    }

    LogWatch log;
    TemporaryFolder folder;
    Background background;
    std::optional<SecureStorage> storage;

private:
    std::map<std::string, std::optional<std::string>> originals_;
};

TEST_F(SecureStorageTest, SecretsComeBackAndAreNowhereInTheClear) {
    EXPECT_EQ(Read("password"), std::nullopt);
    for (const std::string& secret : {""s, "密码 \n%s"s, "a\0\xFF"s, "open sesame"s}) {
        EXPECT_EQ(Write("password", secret), true);
        EXPECT_EQ(Read("password"), secret);
    }
    // "open sesame" was written last, so it is the secret that the file holds now.
    EXPECT_THAT(ReadFile(KeyringFile()), testing::AllOf(Not(IsEmpty()), Not(HasSubstr("sesame"))));
    EXPECT_EQ(log.Take(""), 0);
}

TEST_F(SecureStorageTest, OperationsKeepTheirOrderAndCallBackOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> seen;
    const auto read = [&] {
        // A shared_ptr to null still runs its deleter, here when the last copy of the callback
        // goes. This checks that callbacks are destroyed on the main thread, not just called
        // there.
        std::shared_ptr<void> capture(nullptr, [&](void*) { EXPECT_EQ(std::this_thread::get_id(), mainThread); });
        storage->Read("key", [&, capture = std::move(capture)](std::optional<std::string> value) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            seen.push_back(value.value_or("none"));
        });
    };
    EXPECT_FALSE(background.IsBusy());
    storage->Write("key", "one");
    read();
    // This read is sent when the write's callback is delivered in Settle. By then Remove is
    // already queued ahead of it, so it finds "none".
    storage->Write("key", "two", [&](bool) { read(); });
    read();
    storage->Remove("key");
    EXPECT_TRUE(background.IsBusy());
    EXPECT_THAT(seen, IsEmpty());
    Settle();
    EXPECT_THAT(seen, ElementsAre("one", "two", "none"));
}

TEST_F(SecureStorageTest, RemovalsKeepToTheirKeyAndScope) {
    Write("a", "first a");
    Open("not UTF-8 \xFF");
    EXPECT_EQ(Read("a"), std::nullopt);
    for (const char* key : {"a", "b", "c"}) Write(key, "second");
    storage->Remove("a");
    EXPECT_EQ(Read("a"), std::nullopt);
    EXPECT_EQ(Read("b"), "second");
    storage->RemoveAll();
    EXPECT_EQ(Read("b"), std::nullopt);
    EXPECT_EQ(Read("c"), std::nullopt);
    Open("first");
    EXPECT_EQ(Read("a"), "first a");
}

TEST_F(SecureStorageTest, ChangesQueuedAtTheEndAreMadeButNotReported) {
    Write("old", "secret");
    storage->Read("old", [](auto) { ADD_FAILURE(); });
    storage->Write("new", "secret", [](bool) { ADD_FAILURE(); });
    storage->Remove("old");
    // Ends the storage with all three requests undelivered. The write and the removal must still
    // take effect, while a callback that runs would fail the test.
    Open("first");
    EXPECT_EQ(Read("new"), "secret");
    EXPECT_EQ(Read("old"), std::nullopt);
}

TEST_F(SecureStorageTest, WithNoKeyringNothingIsStoredAndTheLogSaysSoOnce) {
    SetVariable("SECRET_BACKEND", "service");
    EXPECT_EQ(Write("password", "open sesame"), false);
    EXPECT_EQ(Read("password"), std::nullopt);
    storage->RemoveAll();
    Settle();
    EXPECT_EQ(log.Take("sesame"), 0);
    EXPECT_EQ(log.Take("no keyring"), 1);

    SetVariable("DBUS_SESSION_BUS_ADDRESS", "autolaunch:");
    // A newly opened storage reports its trouble again, even though the previous one already had.
    Open("first");
    EXPECT_EQ(Read("password"), std::nullopt);
    EXPECT_EQ(log.Take("there is no session bus"), 1);
}

TEST_F(SecureStorageTest, AKeyringThatNeverAnswersHoldsUpNeitherFramesNorTheEnd) {
    SetVariable("SECRET_BACKEND", "service");
    const SilentBus bus(folder / "bus");
    storage->Write("password", "open sesame", [](bool) { ADD_FAILURE(); });
    // Makes sure that the write is already stuck on the bus before the storage is ended.
    ASSERT_TRUE(bus.AwaitCaller());
    background.Deliver();
    EXPECT_TRUE(background.IsBusy());
    storage.reset();
    background.Deliver();
    EXPECT_FALSE(background.IsBusy());
    EXPECT_EQ(log.Take("given up"), 1);
}

}  // namespace
}  // namespace reelpath
