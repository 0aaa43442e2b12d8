// The game's rules: what each of a player's calls does to their save, and what it answers. They know the story only
// from its tables, and nothing of HTTP, accounts or the database.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Content.h"
#include "rules/Refusal.h"

namespace reelpath {

class Rules {
public:
    // Throws an error that names the broken table.
    explicit Rules(const std::filesystem::path& gameFolder) : content_(gameFolder) {}

    // The last word of each call's path.
    static std::vector<std::string_view> Calls();

    // Gives the JSON of the reply's data, and updates `save`, which is empty for a new player. Throws a Refusal, or a
    // JsonError for a malformed body, and then leaves `save` as it was. Any thread may call it.
    std::string Answer(std::string_view call, std::string_view body, std::string& save) const;

private:
    Content content_;
};

}  // namespace reelpath
