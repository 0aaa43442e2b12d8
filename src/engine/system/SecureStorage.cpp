/*
 * Carries each operation from the main thread to a worker and its result back. Queue stores the
 * callback in a deque and hands the operation to the Worker, whose thread performs it through the
 * Keyring and posts the outcome to Background; there the oldest callback is taken off and called.
 * Operations and callbacks sit in separate queues and are matched by order alone, so every
 * operation needs exactly one callback entry, even an empty one. Stop ends the thread within a
 * bounded time, whatever the keyring does.
 */
#include "engine/system/SecureStorage.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <thread>

#include <libsecret/secret.h>

#include "engine/system/Background.h"
#include "engine/system/Error.h"
#include "engine/system/Log.h"

namespace reelpath {
namespace {

// The two waits of Stop: first for queued changes, then for the thread to end after the cancel.
// Together they hold up the destructor for about 1.25 seconds at most.
constexpr std::chrono::milliseconds kTimeToFinish(1000);
constexpr std::chrono::milliseconds kTimeToCancel(250);

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;
using Attributes = Owned<GHashTable, g_hash_table_unref>;
using Value = Owned<SecretValue, secret_value_unref>;

// Static, because callers get its address. The zeroed attributes after the second end the list for
// libsecret.
const SecretSchema* Schema() {
    static const SecretSchema schema = [] {
        SecretSchema made{};
        made.name = "reelpath.Secret";
        made.attributes[0] = {"scope", SECRET_SCHEMA_ATTRIBUTE_STRING};
        made.attributes[1] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return &schema;
}

// With no key they match every item of the scope.
Attributes AttributesOf(const std::string& scope, const std::optional<std::string>& key) {
    // The table frees both names and values, hence the copy of the constant name below.
    Attributes attributes(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
    // The bus carries UTF-8 only, and a folder's name may be any bytes.
    const auto add = [&](const char* name, const std::string& text) {
        // Bytes that are not valid UTF-8 become percent escapes. A percent sign is escaped too,
        // "a%" giving "a%25", so different texts stay different.
        g_hash_table_insert(attributes.get(), g_strdup(name), g_uri_escape_string(text.c_str(), "/", true));
    };
    add("scope", scope);
    if (key) add("key", *key);
    return attributes;
}

// Takes over the error and frees it; null means success.
void ThrowIfFailed(GError* failure) {
    if (const Owned<GError, g_error_free> owned{failure}) throw Error("{}", owned->message);
}

std::string_view Environment(const char* name) {
    const char* value = g_getenv(name);
    return value ? value : "";
}

// Looks where GLib does. When GLib finds no bus there, it launches one.
bool IsSessionBusAnnounced() {
    if (const char* address = g_getenv("DBUS_SESSION_BUS_ADDRESS")) {
        // An "autolaunch:" address tells GLib to launch a bus, so it does not count as an
        // announced one.
        return std::string_view(address).find("autolaunch:") == std::string_view::npos;
    }
    std::error_code ignored;
    return std::filesystem::is_socket(std::filesystem::path(g_get_user_runtime_dir()) / "bus", ignored);
}

// The calls to libsecret. They block, for as long as an unlock prompt stays open, and throw `Error`.
class Keyring {
public:
    explicit Keyring(std::string scope) : scope_(std::move(scope)) {}

    // From any thread: fails the call under way and all later ones.
    void Cancel() { g_cancellable_cancel(cancel_.get()); }

    // Gives none when nothing matches and throws when the keyring fails. Without a key, one item
    // of the scope is enough for an answer.
    std::optional<std::string> Read(const std::optional<std::string>& key) {
        Connect();
        GError* failure = nullptr;
        const Value value(
            secret_password_lookupv_binary_sync(Schema(), AttributesOf(scope_, key).get(), cancel_.get(), &failure));
        ThrowIfFailed(failure);
        if (!value) return {};
        gsize size = 0;
        const char* bytes = secret_value_get(value.get(), &size);
        // Copied by length, because a secret may contain zero bytes.
        return std::string(bytes, bytes + size);
    }

    bool Write(const std::string& key, const std::string& secret) {
        Connect();
        const Value value(secret_value_new(secret.data(), std::ssize(secret), "text/plain"));
        GError* failure = nullptr;
        // An item with the same attributes is replaced, so a key has one value.
        const bool stored =
            secret_password_storev_binary_sync(Schema(), AttributesOf(scope_, key).get(), SECRET_COLLECTION_DEFAULT,
                                               "Reelpath", value.get(), cancel_.get(), &failure);
        ThrowIfFailed(failure);
        return stored;
    }

    // Needs no Connect of its own, because Read does it first.
    void Remove(const std::optional<std::string>& key) {
        // Clearing silently passes over locked items, whereas reading asks the user to unlock them.
        if (!Read(key)) return;
        GError* failure = nullptr;
        secret_password_clearv_sync(Schema(), AttributesOf(scope_, key).get(), cancel_.get(), &failure);
        ThrowIfFailed(failure);
    }

private:
    // Runs on the worker thread before a call. A failure leaves `bus_` null, so the next operation
    // tries again.
    void Connect() {
        // libsecret's encrypted file needs no bus.
        if (bus_ || Environment("SECRET_BACKEND") == "file") return;
        if (!IsSessionBusAnnounced()) throw Error("there is no session bus");
        GError* failure = nullptr;
        bus_.reset(g_bus_get_sync(G_BUS_TYPE_SESSION, cancel_.get(), &failure));
        ThrowIfFailed(failure);
        // libsecret shares this connection, which by default ends the process when the bus goes away.
        g_dbus_connection_set_exit_on_close(bus_.get(), false);
    }

    const std::string scope_;
    const Owned<GCancellable, g_object_unref> cancel_{g_cancellable_new()};
    Owned<GDBusConnection, g_object_unref> bus_;
};

}  // namespace

struct SecureStorage::Operation {
    enum class Kind { Read, Write, Remove };

    Kind kind;
    std::optional<std::string> key;  // none: all of the scope
    std::string value = {};
};

// The defaults also stand for failure: a read that failed looks like a secret that is not there.
struct SecureStorage::Outcome {
    std::optional<std::string> value;
    bool stored = false;
};

// The thread shares the ownership, because it is left behind when even cancelling does not end its call.
class SecureStorage::Worker {
public:
    Worker(std::string scope, std::weak_ptr<std::deque<Callback>> callbacks)
        : keyring_(std::move(scope)), callbacks_(std::move(callbacks)) {}

    static std::shared_ptr<Worker> Start(std::string scope, std::weak_ptr<std::deque<Callback>> callbacks) {
        auto worker = std::make_shared<Worker>(std::move(scope), std::move(callbacks));
        // Only after make_shared, as the thread needs a shared pointer to hold. Run must not touch
        // `thread_`, which may still be unassigned when it begins.
        worker->thread_ = std::thread(&Worker::Run, worker);
        return worker;
    }

    void Add(Operation operation) {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(operation));
        changed_.notify_all();
    }

    void Stop() {
        std::unique_lock lock(mutex_);
        // Nobody will receive what a read finds, so only writes and removals are worth waiting
        // for.
        std::erase_if(queue_, [](const Operation& operation) { return operation.kind == Operation::Kind::Read; });
        stopping_ = true;
        changed_.notify_all();
        // A read under way does not count as a change. If it hangs on an unlock prompt and nothing
        // else is queued, this wait ends at once and the read is cancelled.
        if (!changed_.wait_for(lock, kTimeToFinish, [&] { return queue_.empty() && !changing_; })) {
            Log::Warning("the keyring did not answer in time, so a change of a secret is given up");
        }
        queue_.clear();
        // Set before the cancel, so that Perform does not log the failure which the cancel causes.
        abandoned_ = true;
        lock.unlock();
        // Without the lock, which the worker takes as soon as its call fails.
        keyring_.Cancel();
        lock.lock();
        const bool ended = changed_.wait_for(lock, kTimeToCancel, [&] { return ended_; });
        lock.unlock();
        // A detached thread keeps the Worker, with its mutex and keyring, alive until Run returns.
        ended ? thread_.join() : thread_.detach();
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            // Stopping alone does not end the loop; queued changes are performed first.
            if (queue_.empty()) break;
            const Operation operation = std::move(queue_.front());
            queue_.pop_front();
            // In the same locked section as the pop, so Stop cannot see an empty queue and miss
            // the change just taken from it.
            changing_ = operation.kind != Operation::Kind::Read;
            // The call may block for long, and Add must not wait for it on the main thread.
            lock.unlock();
            Outcome outcome = Perform(operation);
            lock.lock();
            changing_ = false;
            // Checked and posted under the lock, so nothing is posted to Background once Stop has
            // set `stopping_`.
            if (!stopping_) Report(std::move(outcome));
            changed_.notify_all();
        }
        ended_ = true;
        changed_.notify_all();
    }

    Outcome Perform(const Operation& operation) {
        Outcome outcome;
        try {
            switch (operation.kind) {
                case Operation::Kind::Read: outcome.value = keyring_.Read(operation.key); break;
                case Operation::Kind::Write: outcome.stored = keyring_.Write(*operation.key, operation.value); break;
                case Operation::Kind::Remove: keyring_.Remove(operation.key); break;
            }
        } catch (const Error& failure) {
            // Held while logging too, so Stop cannot return, and the log cannot go away, in the
            // middle of the warning.
            const std::scoped_lock lock(mutex_);
            if (!abandoned_ && !std::exchange(warned_, true)) {
                Log::Warning("no keyring can be used, so no secret is kept: {}", failure.what());
            }
        }
        return outcome;
    }

    // The posted function alone touches the deque, on the main thread like Queue, so the deque
    // needs no lock. After the storage is gone the weak pointer gives null and the result is
    // dropped.
    void Report(Outcome outcome) const {
        Background::Get().Post([weak = callbacks_, outcome = std::move(outcome)] {
            const auto callbacks = weak.lock();
            if (!callbacks) return;
            // Taken off before the call, because the callback may queue further operations on the
            // same deque.
            const Callback done = std::move(callbacks->front());
            callbacks->pop_front();
            if (done) done(outcome);
        });
    }

    Keyring keyring_;
    const std::weak_ptr<std::deque<Callback>> callbacks_;
    std::thread thread_;

    std::mutex mutex_;  // for all below
    // Shared by the wait for work in Run and both waits in Stop, hence notify_all everywhere.
    std::condition_variable changed_;
    std::deque<Operation> queue_;
    bool changing_ = false;  // a write or a removal is under way
    bool warned_ = false;
    bool stopping_ = false;
    bool abandoned_ = false;  // the rest of the program, the log included, may be gone
    bool ended_ = false;
};

// Reports busy while a callback is pending, and keeps a true that another listener has set. No
// thread exists yet.
SecureStorage::SecureStorage(std::string scope)
    : scope_(std::move(scope)),
      callbacks_(std::make_shared<std::deque<Callback>>()),
      busy_(Background::Get().onIsBusy.Subscribe([this](bool& busy) { busy = busy || !callbacks_->empty(); })) {}

SecureStorage::~SecureStorage() {
    if (worker_) worker_->Stop();
}

void SecureStorage::Read(std::string key, std::function<void(std::optional<std::string>)> done) {
    Queue({Operation::Kind::Read, std::move(key)}, [done = std::move(done)](const Outcome& outcome) {
        if (done) done(outcome.value);
    });
}

void SecureStorage::Write(std::string key, std::string value, std::function<void(bool stored)> done) {
    Queue({Operation::Kind::Write, std::move(key), std::move(value)}, [done = std::move(done)](const Outcome& outcome) {
        if (done) done(outcome.stored);
    });
}

void SecureStorage::Remove(std::string key) {
    Queue({Operation::Kind::Remove, std::move(key)}, {});
}

void SecureStorage::RemoveAll() {
    Queue({Operation::Kind::Remove, std::nullopt}, {});
}

// To be called on the main thread. The first operation starts the worker.
void SecureStorage::Queue(Operation operation, Callback done) {
    if (!worker_) worker_ = Worker::Start(scope_, callbacks_);
    callbacks_->push_back(std::move(done));
    worker_->Add(std::move(operation));
}

}  // namespace reelpath
