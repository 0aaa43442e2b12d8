#include <gtest/gtest.h>

#include "core/content/RowJson.h"
#include "play/chat/ChatRules.h"

namespace reelpath {
namespace {

// A conversation of drama 5 with partner 1, and a row of another partner between its rows.
std::vector<DRMessage> Rows() {
    std::vector<DRMessage> rows;
    for (const char* text : {
             R"({"Id":13,"dramaId":5,"teamId":1,"owner":1,"time":2,"next1":14,"next2":15})",
             R"({"Id":11,"dramaId":5,"teamId":1,"owner":1,"name":7,"icon":"Chat/a","time":3,"passNextId":12})",
             R"({"Id":12,"dramaId":5,"teamId":1,"owner":1,"time":4,"passNextId":13})",
             R"({"Id":20,"dramaId":5,"teamId":2,"owner":1,"name":8,"icon":"Chat/b"})",
             R"({"Id":14,"dramaId":5,"teamId":1,"owner":2,"passNextId":16})",
             R"({"Id":15,"dramaId":5,"teamId":1,"owner":2,"passNextId":99})",
             R"({"Id":16,"dramaId":5,"teamId":1,"owner":1,"passNextId":17})",
             R"({"Id":17,"dramaId":5,"teamId":1,"owner":1,"time":-1})",
             R"({"Id":30,"dramaId":6,"teamId":1,"owner":1,"time":0,"passNextId":31})",
             R"({"Id":31,"dramaId":6,"teamId":1,"owner":1,"passNextId":30})",
             R"({"Id":32,"dramaId":6,"teamId":1,"owner":1,"passNextId":-4})",
             R"({"Id":40,"dramaId":7,"teamId":0,"picture":"Chat/special"})",
         }) {
        rows.push_back(RowJson::DeserializeObject<DRMessage>(text));
    }
    return rows;
}

TEST(ChatRules, WhatFollowsARowOnScreen) {
    using enum ChatStep::Kind;
    const std::vector<DRMessage> rows = Rows();
    struct Case {
        int shown;
        bool isFirst;
        std::set<int> before;
        ChatStep::Kind kind;
        int next;
        float delay;
    };
    const Case cases[] = {
        // The first row's time is the pause after it, whatever the follower's own.
        {11, true, {}, Follow, 12, 3},
        // Any later row waits its own time.
        {12, false, {11}, Follow, 13, 2},
        // A first row that goes on at once, and a follower's follower without a pause: the talk goes on.
        {30, true, {}, Follow, 31, 0},
        {14, false, {}, Follow, 16, 0},
        {16, false, {14}, Follow, 17, 0},
        // Replies on offer, after the first row's pause when it is the first.
        {13, false, {}, Options, 0, 0},
        {13, true, {}, Options, 0, 2},
        {17, false, {}, End, 0, 0},
        // A follower that names no row, a chain that comes round again, a negative link.
        {15, false, {}, Broken, 0, 0},
        {31, false, {30}, Broken, 0, 0},
        {32, false, {}, Broken, 0, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.shown);
        const ChatStep step = StepAfter(rows, *FindMessage(rows, each.shown), each.isFirst, each.before);
        EXPECT_EQ(step.kind, each.kind);
        EXPECT_EQ(step.row ? step.row->Id : 0, each.next);
        EXPECT_EQ(step.delay, each.delay);
    }
}

TEST(ChatRules, ConversationsHeadersAndTheSpecialRow) {
    const std::vector<DRMessage> rows = Rows();
    std::vector<int> ids;
    for (const DRMessage* row : Conversation(rows, 5, 1)) ids.push_back(row->Id);
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 13, 14, 15, 16, 17}));
    EXPECT_TRUE(Conversation(rows, 5, 3).empty());
    EXPECT_EQ(HeaderRow(rows, 1, 5)->Id, 11);
    EXPECT_EQ(HeaderRow(rows, 1)->Id, 11);
    EXPECT_EQ(HeaderRow(rows, 1, 6), nullptr);
    EXPECT_EQ(SpecialRow(rows, 7)->Id, 40);
    EXPECT_EQ(SpecialRow(rows, 5), nullptr);
    EXPECT_EQ(ReplyIds(*FindMessage(rows, 13)), (std::vector<int>{14, 15}));
}

TEST(ChatRules, PlacesAndSizes) {
    EXPECT_EQ(ChatViewHeight(0), 957);
    EXPECT_EQ(ChatViewHeight(1), 831);
    EXPECT_EQ(ChatViewHeight(2), 699);
    const std::pair<int, std::string_view> panels[] = {{0, "UI/CenterChat"}, {1, "UI/LeftChat"},
                                                       {2, "UI/CenterChat"}, {3, "UI/RightChat"},
                                                       {9, "UI/CenterChat"}, {-1, "UI/CenterChat"}};
    for (const auto& [position, panel] : panels) EXPECT_EQ(ChatPanelName(position), panel) << position;

    EXPECT_EQ(EndButtonPlacement(3).anchor, Vec2(0, 0));
    EXPECT_EQ(EndButtonPlacement(3).position, Vec2(364.6f, 71.4f));
    for (const int position : {0, 1, 2}) {
        EXPECT_EQ(EndButtonPlacement(position).anchor, Vec2(1, 0));
        EXPECT_EQ(EndButtonPlacement(position).pivot, Vec2(1, 0.5f));
        EXPECT_EQ(EndButtonPlacement(position).position, Vec2(-95.4f, 82));
    }
}

TEST(ChatRules, TheSpecialPictureOfEachLanguage) {
    using enum Language;
    const std::pair<Language, std::string_view> names[] = {
        {ChineseSimplified, "Chat/special"}, {ChineseTraditional, "Chat/special_Tw"},
        {English, "Chat/special_En"},        {Japanese, "Chat/special_Jp"},
        {Korean, "Chat/special_Kr"},         {Other, ""}};
    for (const auto& [language, name] : names) EXPECT_EQ(SpecialPictureName("Chat/special", language), name);
}

TEST(ChatRules, WhatAPartnerPreviews) {
    const std::vector<DRMessage> rows = Rows();
    const std::vector<const DRMessage*> talk = Conversation(rows, 5, 1);
    // The newest shown row that exists; else the last statement before the first question; else the stored history.
    EXPECT_EQ(PreviewMessageId(rows, {12, 16, 99}, talk, {}), 16);
    EXPECT_EQ(PreviewMessageId(rows, {99}, talk, {}), 12);
    EXPECT_EQ(PreviewMessageId(rows, {}, Conversation(rows, 5, 2), {}), 20);
    EXPECT_EQ(PreviewMessageId(rows, {}, {}, {30, 31}), 31);
    EXPECT_EQ(PreviewMessageId(rows, {}, {}, {}), 0);
    // A question first: the first row.
    EXPECT_EQ(PreviewMessageId(rows, {}, {FindMessage(rows, 13), FindMessage(rows, 14)}, {}), 13);

    EXPECT_EQ(
        FallbackPreview({FindMessage(rows, 11), FindMessage(rows, 12), FindMessage(rows, 14), FindMessage(rows, 16)})
            ->Id,
        12);
    EXPECT_EQ(FallbackPreview({FindMessage(rows, 14), FindMessage(rows, 16), FindMessage(rows, 17)})->Id, 17);
    EXPECT_EQ(FallbackPreview({FindMessage(rows, 14)}), nullptr);
}

TEST(ChatRules, TheGroupChatsThatTheStoredHistoryLoses) {
    using Ids = std::vector<int>;
    struct Case {
        Ids talkedTo;
        Ids leftOut;
    };
    const Case cases[] = {
        // The partner in view of a one-partner chat: a group chat in view keeps its history, the other loses its own.
        {{6}, {7}},
        {{7}, {6}},
        {{1}, {6, 7}},
        {{0}, {6, 7}},
        // The partners of a chat with several.
        {{3, 5}, {6, 7}},
        {{3, 6}, {7}},
        {{7, 2}, {6}},
        {{6, 7}, {}},
        {{}, {6, 7}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(GroupChatsLeftOut(each.talkedTo), each.leftOut) << testing::PrintToString(each.talkedTo);
    }
}

TEST(ChatRules, TheListOrder) {
    struct Case {
        PartnerKey a, b;
        bool before;
    };
    const Case cases[] = {
        {{1, true, false, 9}, {2, false, true, 1}, true},    {{1, false, true, 1}, {2, true, false, 9}, false},
        {{1, true, true, 9}, {2, true, false, 1}, true},     {{1, true, false, 1}, {2, true, false, 2}, true},
        {{1, false, false, 3}, {2, false, false, 2}, false}, {{1, false, false, 2}, {2, false, false, 2}, false},
    };
    for (const Case& each : cases) EXPECT_EQ(ListsBefore(each.a, each.b), each.before) << each.a.id << each.b.sort;
}

}  // namespace
}  // namespace reelpath
