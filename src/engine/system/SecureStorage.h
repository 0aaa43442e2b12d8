// Secrets by key, in the user's keyring and nowhere else. Operations run on a worker thread in the order given and
// call back on the main thread in a later frame. With no keyring nothing is stored, and the log says so once.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/system/Service.h"
#include "engine/system/Signal.h"

namespace reelpath {

class SecureStorage : public Service<SecureStorage> {
public:
    // Storages of different scopes never see or remove each other's secrets. `Background` must outlive this.
    explicit SecureStorage(std::string scope);

    // Gives queued writes and removals a second to finish and then cancels them. No callback runs any more.
    ~SecureStorage();

    void Read(std::string key, std::function<void(std::optional<std::string>)> done);
    void Write(std::string key, std::string value, std::function<void(bool stored)> done = {});
    void Remove(std::string key);
    void RemoveAll();

private:
    struct Operation;
    struct Outcome;
    class Worker;
    using Callback = std::function<void(const Outcome&)>;

    void Queue(Operation operation, Callback done);

    std::string scope_;
    // One for each pending operation, oldest first. The worker only holds it weakly, and never looks inside.
    std::shared_ptr<std::deque<Callback>> callbacks_;
    std::shared_ptr<Worker> worker_;
    Subscription busy_;
};

}  // namespace reelpath
