// A reply whose lists are longer than the content tables could name is refused before any record is built.
#include <ranges>

#include <fmt/ranges.h>

#include "core/text/LocalizationExtension.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using namespace testing;
using LocalizationExtension::LoadLanguage;

// So many zeros, as a JSON array.
std::string Zeros(int count) {
    return fmt::format("[{}]", fmt::join(std::vector<int>(count, 0), ","));
}

std::string Empties(int count) {
    return fmt::format("[{}]", fmt::join(std::vector<std::string>(count, "{}"), ","));
}

// Three stories, two messages and one row of each other table that lists are held to: stories may be named 70
// times, messages 68, the others 66, any other list 70 times, and the whole reply holds no more than 32 times the
// sum of them, 14976 values.
class ListBoundsTest : public UnstartedGameTest {
protected:
    void SetUp() override {
        WriteTable("Story", R"({"Id":11,"chapter":1}
{"Id":12,"chapter":1}
{"Id":21,"chapter":2})");
        WriteTable("Message", R"({"Id":1}
{"Id":2})");
        for (const char* table : {"Chapter", "Character", "Achievement", "Titbits", "Drama"}) {
            WriteTable(table, R"({"Id":1})");
        }
        Start();
        Model().SignIn("secret-token", "7");
    }

    // What became of a save-data reply with that data.
    std::string FetchSave(const std::string& data) {
        server.Answer("user/data", Data(data));
        std::string calls;
        WebReqMgr::Instance()->GetUserData([&] { calls += "got"; }, [&] { calls += "failed"; });
        Settle();
        return calls;
    }
};

TEST_F(ListBoundsTest, AListPastItsBoundIsRefusedAndOneAtItTaken) {
    const struct {
        std::string data;
        std::string refusal;
    } cases[] = {
        {fmt::format(R"({{"storys":{}}})", Empties(70)), ""},
        {fmt::format(R"({{"storys":{}}})", Empties(71)), R"(the list "storys" has over 70 elements)"},
        {fmt::format(R"({{"Storys":{}}})", Empties(71)), R"(the list "Storys" has over 70 elements)"},
        {fmt::format(R"({{"historyMessages":{}}})", Empties(69)), R"(the list "historyMessages" has over 68)"},
        {fmt::format(R"({{"characters":{}}})", Empties(67)), R"(the list "characters" has over 66 elements)"},
        {fmt::format(R"({{"junk":{}}})", Zeros(70)), ""},
        {fmt::format(R"({{"junk":{}}})", Zeros(71)), R"(the list "junk" has over 70 elements)"},
        {fmt::format(R"({{"junk":[{}]}})", Zeros(71)), R"(the list "junk[]" has over 70 elements)"},
        {fmt::format(R"({{"appHistoryMessages":{{{}}}}})",
                     fmt::join(std::views::iota(1, 68) |
                                   std::views::transform([](int team) { return fmt::format(R"("{}":{{}})", team); }),
                               ",")),
         R"(the list "appHistoryMessages" has over 66 elements)"},
        {fmt::format(R"({{"a":[{}]}})", fmt::join(std::vector<std::string>(4, Zeros(60)), ",")), ""},
        {fmt::format(R"({{"a":[{0}],"b":[{0}],"c":[{0}],"d":[{0}]}})",
                     fmt::join(std::vector<std::string>(70, Zeros(60)), ",")),
         "the reply has over 14976 values"},
    };
    for (const auto& [data, refusal] : cases) {
        SCOPED_TRACE(data.substr(0, 60));
        Model().userdata.reset();
        EXPECT_EQ(FetchSave(data), refusal.empty() ? "got" : "failed");
        EXPECT_EQ(Model().userdata.has_value(), refusal.empty());
        EXPECT_EQ(game->Toasts(), refusal.empty() ? std::vector<std::string>() : std::vector{LoadLanguage(146)});
        EXPECT_EQ(log.Take(refusal.empty() ? "cannot be read" : refusal), refusal.empty() ? 0 : 1);
    }
    EXPECT_EQ(FetchSave(fmt::format(R"({{"storys":{}}})", Empties(70))), "got");
    EXPECT_EQ(Model().userdata->storys_size(), 70);
}

}  // namespace
}  // namespace reelpath
