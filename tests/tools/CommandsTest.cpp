/*
 * Runs command lines one after another against a small form and compares each whole answer, for
 * successes and errors alike. The commands share one game, so an earlier one may affect those
 * after it.
 */
#include "playtest/Commands.h"
#include "support/EngineTest.h"

namespace reelpath {
namespace {

using CommandsTest = EngineTest;

TEST_F(CommandsTest, EachLineGetsOneAnswer) {
    Show(R"(<Object name="Scroll View" anchor="top-left" pos="10 -20" size="100 50" onClick="Ping">
              <Label name="L" text="a&#10;b"/>
            </Object>
            <Button name="Hidden" active="false"/>)");
    // In the tree, y counts downwards from the top, so pos "10 -20" becomes 10,20. The label has
    // no size and sits at the middle of its 100 by 50 parent: 10 + 50 = 60 and 20 + 25 = 45. The
    // inactive button is left out.
    const std::pair<const char*, const char*> cases[] = {
        {"forms", R"(ok ["TestForm"])"},
        {"text TestForm:**/L", R"(ok "a\nb")"},
        {"tree TestForm", R"(ok [{"path":"Scroll View","rect":[10,20,100,50]},)"
                          R"({"path":"Scroll View/L","rect":[60,45,0,0],"text":"a\nb"}])"},
        {"click TestForm:Scroll View", "ok"},
        {"drag TestForm:Scroll View 5 -5", "ok"},
        {"wait-shown TestForm:Scroll View 1", "ok"},
        {"key Keypad 1", "ok"},
        {R"(type "TestForm:Scroll View" hello)", "error TestForm:Scroll View is not a text input"},
        {"click TestForm:Hidden", "error TestForm:Hidden is hidden"},
        {"click TestForm:Nothing", "error there is no TestForm:Nothing"},
        {"click MenuForm:Logo", "error the form MenuForm is not open"},
        {"wait-form MenuForm 0.5", "error gave up waiting for MenuForm after 0.5 s"},
        {"key Hyper", "error there is no key named \"Hyper\""},
        {"advance inf", "error a number is missing"},
        {"click", "error an argument is missing"},
        {"dance", "error unknown command \"dance\""},
    };
    for (const auto& [command, answer] : cases) EXPECT_EQ(RunCommand(game, command), answer);
}

}  // namespace
}  // namespace reelpath
