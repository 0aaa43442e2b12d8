// A player model of the test's own, in a game whose content tables the test writes.
#pragma once

#include <map>

#include <fmt/format.h>

#include "api/Json.h"
#include "net/PlayerDataModel.h"
#include "support/GameTest.h"

namespace reelpath {

class ModelTest : public UnstartedGameTest {
protected:
    using Ids = std::vector<int>;

    // Tables by name, a row to a line. The others that the model reads are empty.
    void StartWith(std::map<std::string, std::vector<std::string>> tables) {
        for (const char* name : {"Chapter", "Story", "Drama", "Combination", "MixedCombination", "Character",
                                 "Favorability", "Titbits", "Message"}) {
            WriteTable(name, fmt::to_string(fmt::join(tables[name], "\n")));
        }
        Start();
    }

    void Receive(std::string_view save) { model.SetUserData(ReadJson<v1::GetDataResp>(save)); }

    PlayerDataModel model;
};

}  // namespace reelpath
