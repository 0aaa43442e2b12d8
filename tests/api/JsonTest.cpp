/*
 * Checks the JSON writer and reader against the game's protobuf messages. The writer's Full style
 * shows every member and its Compact style leaves some out; the reader must restore the same
 * message from either. Many checks compare the full-style text of a message, since that shows
 * unset members too. Failed reads throw JsonError, and its text is part of what is checked.
 */
#include <gmock/gmock.h>

#include "api/Json.h"
#include "api/Messages.h"

namespace reelpath {
namespace {

using testing::ElementsAre;

// Sets three texts and leaves the numbers at zero, so that the two styles differ visibly on the
// same message.
v1::BaseParams Context() {
    v1::BaseParams context;
    context.set_os("Android");
    context.set_ver_name("1.2");
    context.set_app_type("TAMRO_QAVL_APP_TYPE");
    return context;
}

// M appears in no parameter, so callers must name it. Text that reads well gives "no error", which
// then fails the comparison legibly; exceptions other than JsonError pass through.
template <class M>
std::string ErrorOf(std::string_view text) {
    try {
        ReadJson<M>(text);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(JsonWriter, FullStyleWritesEveryMemberInTheSchemasOrder) {
    v1::GetDataReq request;
    // A message that was never set is written as null, not as an object of defaults.
    EXPECT_EQ(WriteJson(request), R"({"baseParams":null})");
    *request.mutable_base_params() = Context();
    EXPECT_EQ(WriteJson(request),
              R"({"baseParams":{"deviceId":"","oaid":"","meid":"","channelId":"","subChannelId":"","vest":"",)"
              R"("os":"Android","osVersion":"","appName":"","packageName":"","verCode":0,"verName":"1.2",)"
              R"("mobileModel":"","brand":"","screenWidth":"","screenHeight":"","orient":"","ua":"","netType":"",)"
              R"("lng":0.0,"lat":0.0,"ssid":"","bssid":"","clientIp":"","ts":0,"traceId":"",)"
              R"("appType":"TAMRO_QAVL_APP_TYPE"}})");
}

// Against the full style, verCode, lng, lat and ts are gone from baseParams, and so are the item's
// unset messages, while its empty "messages" list stays.
TEST(JsonWriter, CompactStyleDropsZerosAndUnsetMessagesButKeepsEmptyTextsAndLists) {
    v1::PassStoryReq request;
    *request.mutable_base_params() = Context();
    request.set_story_id(12);
    v1::PassDrama& drama = *request.add_item();
    drama.set_drama_id(34);
    drama.set_opt_id(2);
    EXPECT_EQ(WriteJson(request, JsonStyle::Compact),
              R"({"baseParams":{"deviceId":"","oaid":"","meid":"","channelId":"","subChannelId":"","vest":"",)"
              R"("os":"Android","osVersion":"","appName":"","packageName":"","verName":"1.2",)"
              R"("mobileModel":"","brand":"","screenWidth":"","screenHeight":"","orient":"","ua":"","netType":"",)"
              R"("ssid":"","bssid":"","clientIp":"","traceId":"","appType":"TAMRO_QAVL_APP_TYPE"},)"
              R"("storyId":12,"item":[{"dramaId":34,"optId":2,"messages":[]}]})");

    // Calling a mutable_ accessor marks the message as set even when nothing is put in it, so clue
    // and appMessages are written here, while the zero ids and the unset qte are dropped.
    drama.Clear();
    drama.mutable_clue();
    drama.mutable_app_messages();
    EXPECT_EQ(WriteJson(drama, JsonStyle::Compact),
              R"({"clue":{"clueIds":[]},"messages":[],"appMessages":{"list":{}}})");
    EXPECT_EQ(WriteJson(v1::CombineReward(), JsonStyle::Compact), "{}");
}

TEST(JsonWriter, MapKeysAscendAsNumbers) {
    v1::TeamMessage chat;
    // Subscripting creates the empty entries. Sorted as texts, "10" would come before "7". The
    // message ids 32 and 31 keep the order in which they were added, as lists are not sorted.
    for (const int team : {10, 7, -1, 0}) (*chat.mutable_list())[team];
    for (const int id : {32, 31}) (*chat.mutable_list())[7].add_message_id(id);
    EXPECT_EQ(WriteJson(chat, JsonStyle::Compact), R"({"list":{"-1":{"messageId":[]},"0":{"messageId":[]},)"
                                                   R"("7":{"messageId":[32,31]},"10":{"messageId":[]}}})");
}

TEST(JsonWriter, EscapesTextsAndKeepsFloatsShort) {
    v1::Achievement achievement;
    achievement.set_status(v1::Achievement::REACH_RECEIVED);
    // Covers a quote, a backslash, a newline, a control character, a slash that needs no escape,
    // and a byte that is not valid UTF-8 and becomes U+FFFD.
    achievement.set_reach_date("\"五月\"\\\n\x01/\xff");
    // 0.1f widened to a double would print as 0.10000000149011612, so the writer must choose
    // digits by the float's own precision.
    achievement.set_complete_rate(0.1f);
    EXPECT_EQ(WriteJson(achievement), R"({"id":0,"status":2,"reachDate":"\"五月\"\\\n\u0001/)"
                                      "\uFFFD"
                                      R"(","completeRate":0.1})");
}

TEST(JsonReader, ReadsBackWhatEitherStyleWrote) {
    const std::string text = R"({"dramaId":3,"optId":0,"clue":null,"qte":{"qteIds":[2,1,2]},"messages":[],)"
                             R"("appMessages":{"list":{"7":{"messageId":[31]},"10":{"messageId":[]}}}})";
    const auto drama = ReadJson<v1::PassDrama>(text);
    EXPECT_THAT(drama.app_messages().list().at(7).message_id(), ElementsAre(31));
    EXPECT_EQ(WriteJson(drama), text);
    // Compact text lacks optId and clue; reading leaves them zero and unset, and the full style
    // then writes them as 0 and null again.
    EXPECT_EQ(WriteJson(ReadJson<v1::PassDrama>(WriteJson(drama, JsonStyle::Compact))), text);
}

// Case is ignored but underscores are not, so pass_time leaves passTime at 0. Of the three
// spellings of chapterId the exact one wins, though others stand before and after it.
TEST(JsonReader, MatchesKeysWithoutCaseAndIgnoresOthers) {
    const auto story = ReadJson<v1::Story>(R"({"StoryId":4,"UNLOCKTIME":5,"pass_time":6,"new":[{"a":null}],)"
                                           R"("ChapterId":1,"chapterId":2,"chapterid":3})");
    EXPECT_EQ(WriteJson(story), R"({"storyId":4,"status":0,"unlockTime":5,"passTime":0,"chapterId":2})");
    EXPECT_EQ(FindMember(ParseJson("[1]"), "0"), nullptr);
}

TEST(JsonReader, TakesEveryFormOfNumber) {
    const auto context =
        ReadJson<v1::BaseParams>(R"({"verCode":9223372036854775807,"ts":"-9223372036854775808","lng":3,"lat":-0.5})");
    // Neither limit would be sure to survive a detour through a double, which holds whole numbers
    // exactly only up to 2^53.
    EXPECT_EQ(context.ver_code(), INT64_MAX);
    EXPECT_EQ(context.ts(), INT64_MIN);
    EXPECT_EQ(context.lng(), 3);
    EXPECT_EQ(context.lat(), -0.5);
    // An integer may come as a text, with a zero fraction or with an exponent, as long as its
    // value is whole and in range.
    EXPECT_THAT(ReadJson<v1::Qte>(R"({"qteIds":["12",-2147483648,3.0,1e2]})").qte_ids(),
                ElementsAre(12, INT32_MIN, 3, 100));
    EXPECT_EQ(WriteJson(ReadJson<v1::CombineReward>(R"({"evaluate":9,"isEnd":true})")),
              R"({"value":0,"evaluate":9,"isEnd":true})");
}

TEST(JsonReader, NullLeavesListsMapsAndMessagesEmpty) {
    const auto save = ReadJson<v1::GetDataResp>(R"({"storys":null,"appHistoryMessages":null,"sysConfigRes":null})");
    // In the full style an unset message is null, so a sysConfigRes that was set but empty would
    // show up as a difference.
    EXPECT_EQ(WriteJson(save), WriteJson(v1::GetDataResp()));
}

TEST(JsonReader, BadTextIsAnErrorThatQuotesNothingAndChangesNothing) {
    // The backslash pair before the deep nesting ends its string; a scan that took the last
    // backslash for an escaped quote would miss the brackets. 2147483648 is one past the 32-bit
    // range, and 18446744073709551615 would wrap to -1. A null is an error for a number, a list
    // element or a map value, unlike for a whole list.
    const std::string cases[] = {
        "",
        "secret",
        "null",
        "[]",
        R"({"lastChapterId":1,"a":"secret)",
        R"({} "secret")",
        std::string("{}\0secret", 9),
        "{\"a\":\"secret\xff\"}",
        R"({"a":"secret\ud800"})",
        R"({"a":1e999})",
        R"({"a":"\\","b":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
        R"({"lastChapterId":null})",
        R"({"lastChapterId":true})",
        R"({"lastChapterId":1.5})",
        R"({"lastChapterId":1e30})",
        R"({"lastChapterId":2147483648})",
        R"({"lastChapterId":-2147483649})",
        R"({"lastChapterId":18446744073709551615})",
        R"({"lastChapterId":"2147483648"})",
        R"({"lastChapterId":"1secret"})",
        R"({"lastChapterId":""})",
        R"({"storys":{}})",
        R"({"storys":[{},null]})",
        R"({"storys":[{"status":"PASS"}]})",
        R"({"sysConfigRes":"secret"})",
        R"({"appHistoryMessages":[]})",
        R"({"appHistoryMessages":{"secret":{}}})",
        R"({"appHistoryMessages":{"7":null}})",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        v1::GetDataResp save;
        save.set_last_play_story_id(8);
        const std::string before = WriteJson(save);
        EXPECT_THAT([&] { ReadJson(text, save); },
                    testing::ThrowsMessage<JsonError>(testing::Not(testing::HasSubstr("secret"))));
        // The save held a value beforehand, so this notices both a cleared message and one filled
        // halfway, as by the good first story before the null.
        EXPECT_EQ(WriteJson(save), before);
    }
}

TEST(JsonReader, ErrorsNameTheMemberAndTheCause) {
    // The path starts at the message's type and uses the JSON names, with list positions counted
    // from 0.
    EXPECT_EQ(ErrorOf<v1::ListAchievementResp>(R"({"achievements":[{},{"reachDate":null}]})"),
              "ListAchievementResp.achievements[1].reachDate: expected a string, found null");
    // 1e39 fits a double but exceeds the largest float, about 3.4e38.
    EXPECT_EQ(ErrorOf<v1::Achievement>(R"({"completeRate":1e39})"), "Achievement.completeRate: out of range");
    // Integers may come as texts, but a floating-point member such as lng may not.
    EXPECT_EQ(ErrorOf<v1::BaseParams>(R"({"lng":"1"})"), "BaseParams.lng: expected a number, found string");
    EXPECT_EQ(ErrorOf<v1::BaseParams>(R"({"ts":-9223372036854775809})"),
              "BaseParams.ts: not an integer, or out of range");
    EXPECT_EQ(ErrorOf<v1::FavorReward>(R"({"isFirstUp":1})"),
              "FavorReward.isFirstUp: expected a boolean, found number");
}

TEST(JsonReader, BracketsInsideATextAreNoNesting) {
    const std::string brackets(1000, '[');
    // The url's value begins with an escaped quote. A nesting check that took it for the end of
    // the string would count the 1000 brackets after it as open lists.
    EXPECT_EQ(ReadJson<v1::QueryResourceResp>(R"({"url":"\")" + brackets + "\"}").url(), '"' + brackets);
}

}  // namespace
}  // namespace reelpath
