// A signed-in player, a small story and a scripted server.
#pragma once

#include <nlohmann/json.hpp>

#include "net/WebReqMgr.h"
#include "support/GameTest.h"

namespace reelpath {

class NetTest : public UnstartedGameTest {
protected:
    void SetUp() override {
        WriteTable("Chapter", R"({"Id":1,"openId":11,"reward1":10,"reward2":20,"reward3":30,"reward4":40}
{"Id":2,"openId":21})");
        WriteTable("Story", R"({"Id":11,"chapter":1}
{"Id":12,"chapter":1}
{"Id":21,"chapter":2})");
        WriteTable("Drama", R"({"Id":34,"storyId":12,"unlock2":"1:1"})");
        WriteTable("Character", R"({"Id":1,"name":108,"initialLove":5,"portraitunlock1":1,"portraitunlock2":3}
{"Id":2,"initialLove":8})");
        WriteTable("Achievement", R"({"Id":1,"name":109})");
        WriteTable("Titbits", R"({"Id":4,"character":1})");
        Start();
        Model().SignIn("secret-token", "7");
    }

    static WebReqMgr& Client() { return *WebReqMgr::Instance(); }

    template <class Message>
    static Message Make(std::string_view json = "{}") {
        return ReadJson<Message>(json);
    }

    // A callback that writes its name, and the number that it gets, into `calls`.
    auto Note(std::string name) {
        return [this, name](const auto&... arguments) {
            calls += name;
            ((calls += fmt::format(":{}", arguments)), ...);
            calls += ' ';
        };
    }
    std::string TakeCalls() {
        Settle();
        return std::exchange(calls, {});
    }

    // The reports so far, as "event parameter", sorted, since they race each other.
    std::vector<std::string> Reports() {
        Settle();
        std::vector<std::string> reports;
        for (const ServerRequest& request : server.Requests("report/manage")) {
            const auto event = nlohmann::json::parse(request.body).at("reportReq").at(0);
            reports.push_back(fmt::format("{} {}", event.at("eventName").get<std::string>(),
                                          event.at("parameter").get<std::string>()));
        }
        std::ranges::sort(reports);
        return reports;
    }

    std::string calls;
};

}  // namespace reelpath
