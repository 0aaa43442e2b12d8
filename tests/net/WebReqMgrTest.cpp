/*
 * Drives the web client against a local test server and checks both directions of the traffic: the
 * exact path, headers and body of the calls, and what a reply leads to in callbacks, toasts, log
 * lines and the model. Callbacks are recorded through Note and read back with TakeCalls as one
 * text, such as "failed:5 unlocked:0 ", so their order and number are checked together.
 * Credentials in these tests contain the word "secret", which lets one search of the log show that
 * none of them was written there.
 */
#include "core/text/ErrorCodeMgr.h"
#include "core/text/LocalizationExtension.h"
#include "core/toast/ToastManager.h"
#include "engine/system/Clock.h"
#include "net/NetTest.h"

namespace reelpath {
namespace {

using namespace testing;
using LocalizationExtension::LoadLanguage;
using WebReqMgrTest = NetTest;

// The base parameters as most game calls send them, with numbers present even at zero: verCode,
// lng, lat and ts. The expected bodies are compared as text, so the order of the fields matters.
constexpr char kFullContext[] =
    R"({"deviceId":"","oaid":"","meid":"","channelId":"","subChannelId":"","vest":"","os":"Android","osVersion":"",)"
    R"("appName":"","packageName":"","verCode":0,"verName":"1.0.0","mobileModel":"","brand":"","screenWidth":"",)"
    R"("screenHeight":"","orient":"","ua":"","netType":"","lng":0.0,"lat":0.0,"ssid":"","bssid":"","clientIp":"",)"
    R"("ts":0,"traceId":"","appType":"TAMRO_QAVL_APP_TYPE"})";
// The same parameters without the four numbers that are zero. Empty texts stay, so this form
// leaves out zero numbers and not empty values in general. In the table below, pass_story and
// complete_chapter use it.
constexpr char kCompactContext[] =
    R"({"deviceId":"","oaid":"","meid":"","channelId":"","subChannelId":"","vest":"","os":"Android","osVersion":"",)"
    R"("appName":"","packageName":"","verName":"1.0.0","mobileModel":"","brand":"","screenWidth":"",)"
    R"("screenHeight":"","orient":"","ua":"","netType":"","ssid":"","bssid":"","clientIp":"",)"
    R"("traceId":"","appType":"TAMRO_QAVL_APP_TYPE"})";

// Those that the game sets, in their order.
std::vector<std::string> OwnHeaders(const ServerRequest& request) {
    std::vector<std::string> lines;
    for (const auto& [name, value] : request.headers) {
        // The names are compared with their exact case, although HTTP ignores it. A header sent in
        // another case would be missing from the result and fail the comparison.
        if (name == "Content-Type" || name == "X-Apptype" || name == "Authorization") {
            lines.push_back(fmt::format("{}: {}", name, value));
        }
    }
    return lines;
}

// Each row makes one call and gives the path and the whole body expected from it. Base parameters
// given by the caller of a game call are replaced: the row with "ua":"mine" still expects an empty
// ua. The account calls are different and write their own baseParams, with a null verName where
// none was given.
TEST_F(WebReqMgrTest, EachCallSendsExactlyItsBodyToItsPath) {
    // The rest begins with its own comma, so that a call without fields of its own can leave it
    // out.
    const auto full = [](std::string_view rest = "") {
        return fmt::format(R"({{"baseParams":{}{}}})", kFullContext, rest);
    };
    const auto compact = [](std::string_view rest) {
        return fmt::format(R"({{"baseParams":{}{}}})", kCompactContext, rest);
    };
    const auto game = [](std::string_view call) { return fmt::format("/zelk-miniapi/v1/user/{}", call); };
    server.Answer("", Data(R"({"story":{}})"));
    // Sign-in and registration need replies of their own, since a reply without a token or a user
    // id counts as a failure for them.
    server.Answer("login", Data(R"({"token":"t","userId":"7"})"));
    server.Answer("register", Data(R"({"userId":"7"})"));
    WebReqMgr& client = Client();

    // clang-format off
    const struct { std::function<void()> call; std::string path; std::string body; } cases[] = {
        {[&] { client.GetUserData({}); }, game("data"), full()},
        {[&] { client.GetUnlockChapter(Make<v1::GetUnlockChapterReq>(R"({"chapterId":2})"), {}); },
         game("get_unlock_chapter"), full()},
        {[&] { client.ReqUnlockChapter(Make<v1::UnlockChapterReq>(R"({"baseParams":{"ua":"mine"}})"), {}); },
         game("unlock_chapter"), full(R"(,"chapterId":0)")},
        {[&] { client.ReqGetChapterReward(Make<v1::GetChapterRewardReq>(R"({"chapterId":1})"), {}); },
         game("get_chapter_reward"), full(R"(,"chapterId":1,"rewardGear":0)")},
        {[&] { client.GetFavor({}); }, game("get_favor"), full()},
        {[&] { client.ReqStartStory({}, {}); }, game("start_story"), full(R"(,"storyId":0)")},
        {[&] { client.ReqChooseStory({}, {}); }, game("choose_story"), full(R"(,"storyId":0)")},
        {[&] { client.ReqPassStory(Make<v1::PassStoryReq>(R"({"storyId":12,"item":[{"dramaId":34,"optId":2}]})"), {}); },
         game("pass_story"), compact(R"(,"storyId":12,"item":[{"dramaId":34,"optId":2,"messages":[]}])")},
        {[&] { client.ReqCompleteChapter(Make<v1::CompleteChapterReq>(R"({"item":{"dramaId":34}})"), {}); },
         game("complete_chapter"), compact(R"(,"item":{"dramaId":34,"messages":[]})")},
        {[&] { client.GetAchievementList(); }, game("list_achievement"), full()},
        {[&] { client.ReqAchievementReward({}, {}); }, game("get_achievement_reward"), full(R"(,"id":0)")},
        {[&] { client.GetMomentListData(); }, game("list_memory"), full()},
        {[&] { client.ReqOpenMoment({}, {}); }, game("open_moment"), full(R"(,"characterId":0,"index":0)")},
        {[&] { client.GetTitbitListData({}); }, game("list_titbit"), full()},
        {[&] { client.ReqUnlockTitbits({}, {}); }, game("unlock_titbit"), full(R"(,"titbitId":0)")},
        {[&] { client.ReqOpenTitbit({}, {}); }, game("open_titbit"), full(R"(,"titbitId":0)")},
        {[&] { client.GetVideoPath(Make<v1::QueryResourceReq>(R"({"resourceId":"海"})"), {}); },
         "/zelk-miniapi/v1/resource/query",
         full(R"(,"resourceType":0,"chapterId":0,"storyId":0,"dramaId":0,"resourceId":"海")")},
        {[&] { client.ReqLogin({.type = "PASSWORD", .userPassword = {{"ann", "secret\""}},
                                .baseParams = {AppType::Pc, "1.0.0"}}, {}); },
         "/auth/login",
         R"({"type":"PASSWORD","userPassword":{"username":"ann","password":"secret\""},"userWubo":null,)"
         R"("userQavl":null,"baseParams":{"appType":"TAMRO_PC_TYPE","verName":"1.0.0"},"userSteam":null})"},
        {[&] { client.ReqLogin({.type = "QAVL", .userQavl = {{"9", "secret"}}, .baseParams = {AppType::Qavl, "1"}}, {}); },
         "/auth/login",
         R"({"type":"QAVL","userPassword":null,"userWubo":null,"userQavl":{"uid":"9","accessToken":"secret"},)"
         R"("baseParams":{"appType":"TAMRO_QAVL_APP_TYPE","verName":"1"},"userSteam":null})"},
        {[&] { client.ReqRegister({.username = "ann", .password = "secret"}, {}); }, "/user/register",
         R"({"username":"ann","password":"secret","ic":"86","phone":null,)"
         R"("baseParams":{"appType":"TAMRO_PC_TYPE","verName":null}})"},
        {[&] { client.ReqChangePsd({.username = "ann", .old_password = "secret", .new_password = "secret2"}, {}); },
         "/user/change_password",
         R"({"baseParams":{"appType":"TAMRO_PC_TYPE","verName":null},"username":"ann","old_password":"secret",)"
         R"("new_password":"secret2"})"},
        {[&] { client.ReqLoginOut(); }, "/userapi/auth/loginout",
         R"({"baseParams":{"appType":"TAMRO_QAVL_APP_TYPE","verName":null}})"},
    };
    // clang-format on
    for (const auto& [call, path, body] : cases) {
        call();
        // The call returns before its request has reached the server, so the last request may be
        // read only after settling.
        Settle();
        const ServerRequest request = server.Requests().back();
        // The path begins with a slash, so method and path join into one text such as
        // "POST/auth/login".
        EXPECT_EQ(request.method + request.path, "POST" + path);
        EXPECT_EQ(request.body, body) << path;
        // Sign-in and registration carry the current token as well. The X-Apptype header names the
        // running app even where the body gives another type, as in the registration row.
        EXPECT_THAT(OwnHeaders(request), ElementsAre("Content-Type: application/json", "X-Apptype: TAMRO_QAVL_APP_TYPE",
                                                     "Authorization: Bearer secret-token"));
    }
    // The chapter id handed to GetUnlockChapter is absent from its body, but it does appear in one
    // log line.
    EXPECT_EQ(log.Take(R"("chapterId":2})"), 1);
    // This one search covers the passwords, the access token and the bearer token, since all of
    // them contain this word.
    EXPECT_EQ(log.Take("secret"), 0);
}

TEST_F(WebReqMgrTest, AGetCarriesTheTokenOfTheMomentAsItsBody) {
    // The user id travels in the query and not in the body. A successful call reports code 0 along
    // with the data.
    Client().GetUserInfo({42}, Note("info"));
    EXPECT_EQ(TakeCalls(), "info:0:{} ");
    // The first call has been answered by now, so clearing the token affects just the next one.
    Model().token.clear();
    Client().ClearFile({});
    Settle();

    const std::vector<ServerRequest> requests = server.Requests();
    EXPECT_THAT(requests[0], FieldsAre("GET", "/userapi/user/info", "user_id=42", _, "secret-token", _, _));
    // A GET sends its headers in another order than a POST, with Authorization first, and has no
    // Content-Type although it has a body.
    EXPECT_THAT(OwnHeaders(requests[0]),
                ElementsAre("Authorization: Bearer secret-token", "X-Apptype: TAMRO_QAVL_APP_TYPE"));
    EXPECT_THAT(requests[1], FieldsAre("GET", "/zelk-miniapi/v1/user/clear_file", "", _, "", _, _));
    // With an empty token the Authorization header is left out entirely, instead of being sent
    // with nothing after "Bearer".
    EXPECT_THAT(OwnHeaders(requests[1]), ElementsAre("X-Apptype: TAMRO_QAVL_APP_TYPE"));
    EXPECT_EQ(log.Take("secret"), 0);
}

TEST_F(WebReqMgrTest, EveryFailureCallsBackFirstAndThenTellsThePlayer) {
    const std::string network = LoadLanguage(143);
    const std::string unreadable = LoadLanguage(146);
    const std::string notJson = "Post返回数据异常!";
    const std::string cannotRead = "cannot be read";
    // The markup counts towards the length of a shown text: "<b>" takes 3 of the 100 characters,
    // which leaves 97 letters before the ellipsis.
    const std::string longMessage = "<b>" + std::string(1 << 20, 'a') + "</b>";
    // The code is what the failure callback receives: 0 if no usable HTTP reply came, the HTTP
    // status if that status or the content is at fault, and otherwise the server's own code from
    // the body. An empty error means that no particular log line is looked for.
    const struct {
        ServerReply reply;
        int code;
        std::string toast;
        std::string error;
    } cases[] = {
        {ServerReply::Drop(), 0, network, " code:0 url:https://"},
        {{.status = 405}, 405, LoadLanguage(158), " code:405 url:"},
        {{.status = 429}, 429, LoadLanguage(159), " code:429 url:"},
        {{.status = 500, .body = R"({"code":0})"}, 500, network, " code:500 url:"},
        {{.body = std::string((32 << 20) + 1, ' ')}, 0, unreadable, "larger than"},
        {{.headers = {{"X-Long", std::string(200 << 10, 'h')}}}, 0, unreadable, "a reply header over 100 KB"},
        {{.status = 204}, 204, unreadable, notJson},
        {{.body = R"({"code":"0"})"}, 200, unreadable, notJson},
        {{.body = "\xff\xfe<html>"}, 200, unreadable, notJson},
        {Data(std::string(100'000, '[') + std::string(100'000, ']')), 200, unreadable, notJson},
        {Code(103), 103, ErrorCodeMgr::Instance().GetLocalizedMessage(103), ""},
        {Code(999), 999, "error: code:999", ""},
        {{.body = R"({"code":10,"message":"no {0} <b>"})"}, 10, "error:no {0} <b> code:10", ""},
        {{.body = fmt::format(R"({{"code":10,"message":"{}"}})", longMessage)},
         10,
         fmt::format("error:<b>{}… code:10", std::string(97, 'a')),
         ""},
        {{.body = R"({"code":10,"message":"one\ntwo\nthree\nfour"})"}, 10, "error:one\ntwo\nthree… code:10", ""},
        {Code(0), 200, unreadable, cannotRead},
        {Data(R"({"nextStoryId":13})"), 200, unreadable, cannotRead},
        {Data(R"({"story":{"storyId":12,"status":1},"completedRate":4294967296})"), 200, unreadable, cannotRead},
        {Data(R"("secret")"), 200, unreadable, cannotRead},
    };
    // Some rows sit just past a limit: (32 << 20) + 1 is one byte more than 32 MiB. Others show
    // what takes precedence: status 500 is a failure even though its body says code 0. The row
    // with "{0}" shows that braces in the server's message are plain text and not a place to fill.
    for (const auto& [reply, code, toast, error] : cases) {
        SCOPED_TRACE(reply.body.substr(0, 80));
        server.Answer("pass_story", reply);
        Client().ReqPassStory({}, Note("passed"), [&](int failure) {
            // This runs inside the callback, so an empty list here shows that the toast comes
            // after it.
            EXPECT_THAT(game->Toasts(), IsEmpty());
            Note("failed")(failure);
        });
        // The success callback is recorded too, so this exact text also shows that it was not
        // called and that the failure came once.
        EXPECT_EQ(TakeCalls(), fmt::format("failed:{} ", code));
        EXPECT_EQ(game->Toasts(), std::vector{toast});
        EXPECT_TRUE(error.empty() || log.Take(error) == 1);
        // One row names story 12 with status 1, but its completedRate of 4294967296 is 2^32 and
        // doesn't fit in 32 bits. The reply must be refused as a whole, before any of it reaches
        // the model.
        EXPECT_FALSE(Model().IsStoryPassed(12));
    }
    // The server's words are logged as they are shown.
    EXPECT_EQ(log.Take(std::string(97, 'a') + "…"), 1);
    // A run of 98 letters would mean that the long message was logged uncut.
    EXPECT_EQ(log.Take(std::string(98, 'a')), 0);
    // The last row's data is the text "secret", so the log line about an unreadable reply must not
    // quote what it could not read.
    EXPECT_EQ(log.Take("secret"), 0);
}

TEST_F(WebReqMgrTest, AFailedGetHasLogLinesOfItsOwn) {
    // The two answers are used up in this order, which matches the order of the log lines in the
    // loop: first the bad status, then the reply without a body.
    server.AnswerOnce("clear_file", {.status = 503});
    server.AnswerOnce("clear_file", {});
    for (const char* line : {" code: 503 url:", "Get返回数据异常!"}) {
        Client().ClearFile(Note("cleared"));
        // The one callback of this call is for success, so on failure nothing is called and just
        // the toast and the log tell of it.
        EXPECT_EQ(TakeCalls(), "");
        EXPECT_EQ(log.Take(line), 1);
    }
    // The words are the same as for a failed POST: 143 for the bad status and 146 for the
    // unreadable reply.
    EXPECT_THAT(game->Toasts(), ElementsAre(LoadLanguage(143), LoadLanguage(146)));
}

TEST_F(WebReqMgrTest, AFailedConnectionSaysWhatIsWrong) {
    const std::string hint = "is not trusted. To trust a server of your own, start the game with --ca-file";
    const struct {
        std::function<void()> fault;
        int word;
        int hints;
    } cases[] = {
        {[&] {
             // Without the certificate file the game can't verify the test server. The option must
             // be cleared before Start for the game to run without it.
             options.engine.http.caFile.clear();
             Start();
         },
         144, 1},
        {[&] { server.Refuse(); }, 145, 0},
    };
    // The game started by the first row keeps running without its certificate file in the second.
    // There the connection is refused before any certificate is exchanged, so the hint about
    // certificates must not appear.
    for (const auto& [fault, word, hints] : cases) {
        SCOPED_TRACE(word);
        fault();
        Client().ReqUnlockChapter({}, Note("unlocked"), Note("failed"));
        // No HTTP reply came in either case, so the code is 0 and the kind of fault shows in the
        // toast and the log alone.
        EXPECT_EQ(TakeCalls(), "failed:0 ");
        EXPECT_THAT(game->Toasts(), ElementsAre(LoadLanguage(word)));
        EXPECT_EQ(log.Take(hint), hints);
        EXPECT_EQ(log.Take(" code:0 url:https://localhost"), 1);
    }
    // Both faults stop the connection before a request is sent.
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(WebReqMgrTest, ARefusedTokenIsDroppedAfterTheCallbackAndOpensOneDialog) {
    server.Answer("unlock_chapter", {.status = 401});
    // In the first round the callback still sees the token, which is dropped after it returns. The
    // second round starts without a token and is refused again.
    for (const char* expected : {"failed:401:secret-token ", "failed:401: "}) {
        Client().ReqUnlockChapter({}, {}, [&](int code) { Note("failed")(code, Model().token); });
        EXPECT_EQ(TakeCalls(), expected);
        // The second refusal finds the dialog already open and must not add another one.
        EXPECT_THAT(game->Forms(), UnorderedElementsAre("LaunchForm", "TokenInvalidForm"));
    }
    // The last request belongs to the second round, when there was no token left to send.
    EXPECT_FALSE(server.Requests().back().Header("Authorization"));
    // The dialog takes the place of the toast that other failures show.
    EXPECT_THAT(game->Toasts(), IsEmpty());
    EXPECT_EQ(log.Take("code:401"), 2);
}

// The server reports an expired token as code 5 in the body. In the table U is an unlock request
// and D a fetch of the save. One expiry gives U, D, U; after three the client gives up, having
// sent the unlock three times. A save that expires once is itself fetched again and resent, hence
// UDDDU, while a second expiry in a row ends the attempt without another unlock.
TEST_F(WebReqMgrTest, AnExpiredTokenFetchesTheSaveAndResendsAtMostTwice) {
    const struct {
        int expiredUnlocks, expiredSaves;
        std::string requests, calls;
    } cases[] = {
        {1, 0, "UDU", "failed:5 unlocked:0 "},
        {2, 0, "UDUDU", "failed:5 failed:5 unlocked:0 "},
        {3, 0, "UDUDU", "failed:5 failed:5 failed:5 "},
        {1, 1, "UDDDU", "failed:5 unlocked:0 "},
        {1, 2, "UDD", "failed:5 "},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.calls);
        // The server keeps the requests of earlier rows. One letter is written for each request,
        // so this count is also the place in the text where the row's own letters begin.
        const size_t before = server.Requests().size();
        // Each queued answer serves one request. Once they are used up, the server's usual answer
        // makes the call succeed.
        for (int i = 0; i < row.expiredUnlocks; ++i) server.AnswerOnce("unlock_chapter", Code(5));
        for (int i = 0; i < row.expiredSaves; ++i) server.AnswerOnce("user/data", Code(5));
        Client().ReqUnlockChapter(Make<v1::UnlockChapterReq>(R"({"chapterId":2})"), Note("unlocked"), Note("failed"));
        EXPECT_EQ(TakeCalls(), row.calls);

        std::string requests;
        for (const ServerRequest& request : server.Requests()) requests += request.path.ends_with("data") ? 'D' : 'U';
        EXPECT_EQ(requests.substr(before), row.requests);
        // All rows send the same unlock request, so the last one must equal the very first, and a
        // resend can't lose or change its fields.
        EXPECT_EQ(server.Requests("unlock_chapter").back().body, server.Requests().front().body);
        const std::vector expired{ErrorCodeMgr::Instance().GetLocalizedMessage(5)};
        // The failure callback runs at each attempt, but the player sees the message once, and
        // just when the call fails in the end. If the last attempt succeeds, nothing is shown.
        EXPECT_EQ(game->Toasts() == expired, !row.calls.ends_with("unlocked:0 "));
    }
}

TEST_F(WebReqMgrTest, ACallbackThatThrowsIsLoggedAndLaterCallsGoOn) {
    // Both calls are made before any callback runs, so the second shows that the exception neither
    // stopped the handling of replies nor took a waiting call with it.
    Client().GetFavor([] { throw Error("out of roses"); });
    Client().GetFavor(Note("favor"));
    EXPECT_EQ(TakeCalls(), "favor ");
    EXPECT_EQ(log.Take("out of roses"), 1);
}

TEST_F(WebReqMgrTest, ASignInReplyIsReadWithoutRegardToCaseOrFailsWithoutQuotingIt) {
    // The first sign-in below uses up two of these answers: code 5 makes the client resend, and
    // the resend gets the reply with the unusual spelling. The third answer is left for the second
    // sign-in.
    server.AnswerOnce("login", Code(5));
    server.AnswerOnce("login", Data(R"({"Token":"secret","userid":"8","nickName":null})"));
    server.AnswerOnce("login", Data(R"({"token":"secret","userId":8})"));
    const auto signIn = [&] {
        const auto onData = [&](int, const std::string& data) {
            // The callback gets the data as raw text, so this reads it again by the same rules.
            // "Token" and "userid" are found despite their case, and the null nickName does no
            // harm.
            const UserLoginData user = UserLoginData::Read(data);
            Note("in")(user.token, user.userId);
        };
        Client().ReqLogin({.type = "PASSWORD", .userPassword = {{"ann", "secret"}}, .baseParams = {}}, onData,
                          Note("no"));
        return TakeCalls();
    };
    EXPECT_EQ(signIn(), "no:5 in:secret:8 ");
    // The user id is the number 8 and not the text "8", so the reply is a failure with the HTTP
    // status as its code.
    EXPECT_EQ(signIn(), "no:200 ");
    EXPECT_EQ(log.Take("secret"), 0);
    // The log names the field and what is wrong with it, but not the reply's content, which holds
    // the token.
    EXPECT_EQ(log.Take("userId is not a text"), 1);

    // Unlike the user id, gender may come as a text: "2" is read as 2. A fraction such as 1.5 is
    // refused and not rounded.
    EXPECT_EQ(UserInfoData::Read(R"({"gender":"2","updated_time":9})").gender, 2);
    EXPECT_THROW(UserInfoData::Read(R"({"gender":1.5})"), JsonError);
}

TEST_F(WebReqMgrTest, AnAccountReplyWithoutItsIdentityIsAFailure) {
    const auto signIn = [&] {
        Client().ReqLogin({.type = "QAVL", .userQavl = UserQavl{"9", "secret"}, .baseParams = {}}, Note("in"),
                          Note("no"));
    };
    // Registration is given no failure callback here, so its failing rows expect no calls and show
    // themselves by toast and log.
    const auto signUp = [&] { Client().ReqRegister({.username = "ann", .password = "secret"}, Note("in")); };
    // Sign-in needs a token and a user id, registration just the user id. If both are missing, the
    // token is named first. 4097 characters is one more than a token may have, and an empty text
    // counts as missing.
    const struct {
        std::function<void()> call;
        ServerReply reply;
        std::string calls;
        std::string cause;
    } cases[] = {
        {signIn, Data("{}"), "no:200 ", "no token"},
        {signIn, Code(0), "no:200 ", "no data"},
        {signIn, Data(R"({"token":"","userId":"8"})"), "no:200 ", "no token"},
        {signIn, Data(R"({"token":"secret","userId":null})"), "no:200 ", "no user id"},
        {signIn, Data(fmt::format(R"({{"token":"{}","userId":"8"}})", std::string(4097, 't'))), "no:200 ",
         "a token over 4096 bytes"},
        {signIn, Data(R"({"token":"secret","userId":"8"})"), R"(in:0:{"token":"secret","userId":"8"} )", ""},
        {signUp, Data("{}"), "", "no user id"},
        {signUp, Code(0), "", "no user id"},
        {signUp, Data(R"({"userId":""})"), "", "no user id"},
        {signUp, Data(R"({"userId":"8"})"), R"(in:0:{"userId":"8"} )", ""},
    };
    for (const auto& [call, reply, expected, cause] : cases) {
        SCOPED_TRACE(reply.body);
        // Both paths get the row's reply, so a row needn't say which of the two its call uses.
        server.Answer("login", reply);
        server.Answer("register", reply);
        call();
        EXPECT_EQ(TakeCalls(), expected);
        EXPECT_EQ(game->Toasts(), cause.empty() ? std::vector<std::string>() : std::vector{LoadLanguage(147)});
        // With an empty cause the search text is just the beginning of the message. Expecting 0
        // then means that no such line was written at all, whatever its cause.
        EXPECT_EQ(log.Take(fmt::format("signs nobody in: the reply has {}", cause)), cause.empty() ? 0 : 1);
    }
    // Even the row that succeeds leaves the token as it was: the request hands over the data, and
    // taking on the new token is left to its caller.
    EXPECT_EQ(Model().token, "secret-token");
    EXPECT_EQ(log.Take("secret"), 0);
}

TEST_F(WebReqMgrTest, EachReportIsOneEventWithItsRecordAsText) {
    Client().ReportLogin();
    Settle();
    // The device's values differ between machines, so the body is matched by pattern. The
    // parameter is a JSON object written as text inside the JSON, and the time has ten digits,
    // which means seconds and not milliseconds.
    EXPECT_THAT(
        server.Requests("/reportapi/report/manage").at(0).body,
        MatchesRegex(R"(\{"baseParams":\{"appType":"TAMRO_QAVL_APP_TYPE","deviceId":"[^"]+",)"
                     R"("screenWidth":"[0-9]+","screenHeight":"[0-9]+","verName":"1.0.0"\},"platform":"[^"]+",)"
                     R"("ram":"[0-9]+","gRam":"[0-9]+","deviceType":"Desktop","core":"[^"]*","gpuName":"[^"]+",)"
                     R"("gpuVendor":"[^"]+","reportReq":\[\{"eventName":"app_launch","parameter":"\{\}",)"
                     R"("clientTs":"[0-9]{10}"\}\]\})"));

    Client().ReportMainMenu();
    Client().ReportVoiceSwitch(0);
    Client().ReportStartStory({1, "One", 11, "Dawn", "Continue", "start"});
    Client().ReportEndStory({1, "One", 12, "12", "end"});
    Client().ReportPhoto({0, "", 3});
    Client().ReportPhotoUnlock({1, "Mio", 2});
    Client().ReportClickTitbit({9, {}, 4});
    Client().ReportUnlockTitbit({1, "Mio", 4});
    Client().ReportAchievementReach({5, {}});
    // At 30 times the normal speed, a minute of game time passes in about two seconds.
    Clock::Get().SetTimeScale(30);
    game->WaitUntil([] { return Clock::Get().Time() >= 61; }, "a minute of game time");
    Client().ReportExit({});
    // The expected events are in alphabetical order and not in the order of the calls. A value
    // that was not given is sent as null, while an empty text stays empty. The duration is a text
    // of whole seconds of game time.
    EXPECT_THAT(
        Reports(),
        ElementsAre(R"(achievement_done {"achievement_id":5,"achievement":null})",
                    R"(album_click {"character_id":0,"character":"","album_id":3})",
                    R"(album_unlock {"character_id":1,"character":"Mio","album_id":2})",
                    R"(app_exit {"app_duration":"61"})", "app_launch {}",
                    R"(clip_click {"character_id":9,"character":null,"clip_id":4})",
                    R"(clip_unlock {"character_id":1,"character":"Mio","clip_id":4})", "homepage_view {}",
                    R"(role_voice_switch {"is_voice_on":0})",
                    R"(story_end {"chapter_id":1,"chapter":"One","story_id":12,"story":"12","story_type":"end"})",
                    R"(story_start {"chapter_id":1,"chapter":"One","story_id":11,"story":"Dawn",)"
                    R"("enter_type":"Continue","story_type":"start"})"));
}

}  // namespace
}  // namespace reelpath
