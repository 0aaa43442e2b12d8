/*
 * Checks when fired events reach their subscribers, and how the tab-separated config text is
 * parsed.
 */
#include "core/GameEvents.h"
#include "framework/ConfigComponent.h"
#include "framework/event/EventComponent.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using EventsTest = GameTest;

TEST_F(EventsTest, AnEventReachesThoseSubscribedAtTheNextUpdateAndIsThenCleared) {
    EventComponent& events = GameManager::Event();
    ChatEventArgs::MessageIds sent{{1, {10, 11}}};
    ChatEventArgs::MessageIds copied;
    Subscription leaving = events.Subscribe<ChatEventArgs>([](const auto&) { FAIL(); });
    const Subscription other = events.Subscribe<DialogEventArgs>([](const auto&) { FAIL(); });
    events.Fire<ChatEventArgs>(nullptr, sent, true);
    events.Fire<RewardGetEventArgs>(nullptr);
    // Who gets an event is settled at the update, not when it is fired: this subscriber leaves
    // after the firing and is not called, while the one joining next is.
    leaving.Reset();
    // The handler copies the ids because the fired map is empty once the update is over.
    const Subscription joining = events.Subscribe<ChatEventArgs>([&](const auto& chat) { copied = *chat.CurChatIds; });
    EXPECT_THAT(copied, IsEmpty());
    game->Step();
    EXPECT_THAT(copied[1], ElementsAre(10, 11));
    EXPECT_THAT(sent, IsEmpty());
}

TEST(ConfigTest, ReadsFourColumnLinesUpToTheFirstBadOne) {
    LogWatch log;
    ConfigComponent config;
    // The name is in the second column and the value in the fourth; the x and y in the others are
    // ignored. Lines may end in \r, \n or both, and blank lines and those starting with # are
    // skipped.
    EXPECT_TRUE(config.ParseConfig("#\tNote\r\n\r\n\tPort\t\t8443\rx\tOn\ty\tTrue\n\tName\t\tsea side"));
    EXPECT_EQ(config.GetInt("Port"), 8443);
    EXPECT_EQ(config.GetFloat("Port"), 8443);
    EXPECT_TRUE(config.GetBool("On"));
    EXPECT_EQ(config.GetInt("Name"), 0);

    // Short has only three columns, so parsing stops there: Above is kept and Below is never read.
    EXPECT_FALSE(config.ParseConfig("\tAbove\t\t1\n\tShort\t2\n\tBelow\t\t3"));
    EXPECT_EQ(config.GetString("Above"), "1");
    EXPECT_EQ(FailureOf([&] { config.GetString("Below"); }), "Config name 'Below' is not exist.");
    EXPECT_FALSE(config.ParseConfig("\tPort\t\t1"));
    EXPECT_EQ(log.Take("config name 'Port' which may be invalid or duplicate"), 1);
}

}  // namespace
}  // namespace reelpath
