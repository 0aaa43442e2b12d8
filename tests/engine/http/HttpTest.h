// A client and a server for it to talk to, with no window.
#pragma once

#include <optional>
#include <thread>

#include "engine/http/HttpClient.h"
#include "engine/system/Background.h"
#include "playtest/TemporaryFolder.h"
#include "support/Checks.h"
#include "support/LogWatch.h"
#include "support/TestServer.h"

namespace reelpath {

class HttpTest : public testing::Test {
protected:
    HttpTest() { Restart({}); }

    void Restart(HttpOptions options) {
        options.caFile = server.CertificateFile();
        client.emplace(options, folder.Get());
    }

    // Runs the callbacks until `condition` holds.
    void Await(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + 30s;
        for (background.Deliver(); !condition(); background.Deliver()) {
            if (std::chrono::steady_clock::now() > limit) throw Error("waited in vain");
            std::this_thread::sleep_for(1ms);
        }
    }

    LogWatch log;
    TemporaryFolder folder;
    TestServer server;
    Background background;
    std::optional<HttpClient> client;
};

}  // namespace reelpath
