/*
 * Runs a real server through its HTTP calls and checks how accounts behave: registration, sign-in
 * by password or platform, tokens, password changes, limits on guessing and what gets written to
 * disk. The tests share the fixture's `token`: the sign-in helpers put a new session there and
 * later calls are made with it, so a test copies it before the next sign-in if it needs the older
 * session again. Replies are judged by the code in their envelope, and one test also reads the
 * HTTP status and a header.
 */
#include <chrono>

#include "engine/system/Parse.h"
#include "server/ServiceTest.h"

namespace reelpath {
namespace {

namespace Api = Const::ServerAPI;

// The negative codes mirror an HTTP status: the lock-out test below sees status 429 on the raw
// reply and -429 in the envelope.
constexpr int kUnauthorized = -401;
constexpr int kTooManyRequests = -429;
// The positive codes are refusals by the account rules themselves, told apart so that a test can
// see which check said no.
constexpr int kWrongPassword = 1001;
constexpr int kNameTaken = 1002;
constexpr int kWrongAccessValue = 1003;

class AccountsTest : public ServiceTest {
protected:
    // Works on the account "ida" whoever is signed in, so a test must have registered that name
    // first.
    ResponseData ChangePassword(const std::string& from, const std::string& to) {
        return Post(Api::ChangePsd,
                    ChangePasswordReq{.username = "ida", .old_password = from, .new_password = to}.ToJson());
    }

    // The uid travels with a value that has to be its signature; AccessValue below makes a
    // matching one.
    ResponseData SignInByPlatform(const std::string& uid, const std::string& accessValue) {
        return SignIn({.type = "QAVL", .userQavl = UserQavl{uid, accessValue}, .baseParams = {AppType::Qavl}});
    }

    // Builds the sign-in without sending it, for tests that send many at once or need the raw
    // status and headers.
    HttpRequest SignInRequest(const std::string& name, const std::string& password) const {
        const UserLogin login{
            .type = "PASSWORD", .userPassword = UserPassword{name, password}, .baseParams = {AppType::Pc}};
        return Request(Method::Post, Api::Login.path, login.ToJson());
    }

    // By the recipe of docs/architecture.md.
    std::string AccessValue(const std::string& uid, const std::string& key) {
        // Lies in the test's root and not in `data`, and each call overwrites it.
        const Path output = root / "access";
        // `printf %s` adds no newline, which would otherwise be signed along with the uid. Both
        // values stand inside single quotes in the shell command, so neither may contain one.
        const std::string command =
            fmt::format("printf %s '{}' | openssl dgst -sha256 -r -hmac '{}' >'{}'", uid, key, output.string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        // With `-r` openssl prints the digest, a space and then the input's name, so the text
        // before the first space is the signature.
        const std::string line = ReadFile(output);
        return line.substr(0, line.find(' '));
    }
};

TEST_F(AccountsTest, ARegisteredNameSignsInWithItsOwnPasswordOnly) {
    // A quote, an SQL statement and non-ASCII letters in one name: it has to come back unchanged
    // as the nickname, and the account must still be there afterwards.
    const std::string name = "米娜'); DROP TABLE account; --";
    const std::string userId = UserRegData::Read(Register(name, "marigold").data).userId;
    EXPECT_EQ(Register(name, "another").code, kNameTaken);

    // Another password, the right one in a different case, and a name that would make a
    // pasted-together SQL condition true. The first pair fixes the element type for the bare
    // braces after it.
    for (const auto& [who, password] : {std::pair{name, "another"}, {name, "Marigold"}, {"' OR ''='", "marigold"}}) {
        const ResponseData refusal = SignIn(who, password);
        EXPECT_EQ(refusal.code, kWrongPassword);
        // The text is the same for a wrong password and an unknown name, so the reply doesn't tell
        // which names exist.
        EXPECT_EQ(refusal.message, "Wrong account name or password");
    }

    const UserLoginData login = UserLoginData::Read(SignIn(name, "marigold").data);
    EXPECT_EQ(login.userId, userId);
    EXPECT_EQ(login.nickName, name);
    EXPECT_EQ(Post(Api::GetUserData).code, 0);
}

TEST_F(AccountsTest, OfSimultaneousRegistrationsOfANameOneSucceeds) {
    const std::string body = UserRegister{.username = "ida", .password = "marigold"}.ToJson();
    std::vector<int> codes;
    for (const HttpResponse& response : SendAll(std::vector(4, Request(Method::Post, Api::Register.path, body)))) {
        codes.push_back(EnvelopeOf(response).code);
    }
    // Which of the four wins is open, hence the unordered match.
    EXPECT_THAT(codes, testing::UnorderedElementsAre(0, kNameTaken, kNameTaken, kNameTaken));
}

TEST_F(AccountsTest, AMissingUnknownOrRevokedTokenGets401) {
    const std::string userId = Join();
    // The second sign-in opens another session for the same user, and the logout after it ends
    // that newer one.
    const std::string otherDevice = token;
    SignIn("ida", "marigold");
    EXPECT_EQ(Post(Api::LoginOut, ReqLoginOut().ToJson()).code, 0);

    // The revoked token, no token, and one that was never issued. The list copies `token` before
    // the loop body overwrites it.
    for (const std::string& bad : {std::string(token), std::string(), std::string(64, 'a')}) {
        token = bad;
        for (const Endpoint call : {Api::GetUserData, Api::StartStory, Api::GetVideoPath, Api::Report, Api::LoginOut}) {
            EXPECT_EQ(Post(call).code, kUnauthorized) << call.path;
        }
        EXPECT_EQ(Get(Api::ClearFile).code, kUnauthorized);
        EXPECT_EQ(Get(Api::UserInfo, "?user_id=" + userId).code, kUnauthorized);
    }

    // Logging out ended one session, and the other device's still works.
    token = otherDevice;
    EXPECT_EQ(Post(Api::GetUserData).code, 0);
}

TEST_F(AccountsTest, ChangingThePasswordTakesTheOldOneAndSignsOutEverywhere) {
    Join("theo");
    const std::string bystander = token;
    Join("ida");
    EXPECT_EQ(ChangePassword("guess", "Lantern_30").code, kWrongPassword);
    // A refused change must leave the session as it was.
    EXPECT_EQ(Post(Api::GetUserData).code, 0);

    EXPECT_EQ(ChangePassword("marigold", "Lantern_30").code, 0);
    // The session that made the change is signed out too, so the new password is needed to go on.
    EXPECT_EQ(Post(Api::GetUserData).code, kUnauthorized);
    EXPECT_EQ(SignIn("ida", "marigold").code, kWrongPassword);
    EXPECT_EQ(SignIn("ida", "Lantern_30").code, 0);

    token = bystander;
    EXPECT_EQ(Post(Api::GetUserData).code, 0);
    EXPECT_EQ(SignIn("theo", "marigold").code, 0);
}

TEST_F(AccountsTest, UserInfoTellsOfTheSignedInUserOnly) {
    const std::string other = Join("theo");
    const std::string own = Join("ida");

    const UserInfoData info = UserInfoData::Read(Get(Api::UserInfo, "?user_id=" + own).data);
    EXPECT_EQ(info.user_id, own);
    EXPECT_EQ(info.username, "ida");
    // Seconds since 1970, with ten minutes of leeway for slow runs.
    EXPECT_NEAR(info.created_time, std::time(nullptr), 600);

    const ResponseData refusal = Get(Api::UserInfo, "?user_id=" + other);
    EXPECT_EQ(refusal.code, v1::INVALID_PARAM);
    EXPECT_THAT(refusal.data, IsEmpty());
}

TEST_F(AccountsTest, APlatformSignInNeedsItsIdSignedWithTheServersKey) {
    // A password account with the same name as the platform uid: the two must end up as different
    // users.
    const std::string namesake = Join("ida");
    const std::string key = ReadFile(data / "platform.key");
    const std::string access = AccessValue("ida", key);

    // A value signed for someone else, one signed with another key, a prefix and an extended
    // value: the whole signature has to match, and for this very uid.
    for (const std::string& wrong : {std::string("made-up"), AccessValue("theo", key), AccessValue("ida", "other key"),
                                     access.substr(0, 8), access + "0"}) {
        EXPECT_EQ(SignInByPlatform("ida", wrong).code, kWrongAccessValue) << wrong;
    }

    const std::string userId = UserLoginData::Read(SignInByPlatform("ida", access).data).userId;
    EXPECT_NE(userId, namesake);
    EXPECT_EQ(Post(Api::GetUserData).code, 0);

    // After a restart the same signature must still be accepted and lead to the same account.
    server.Kill();
    server.Start();
    EXPECT_EQ(UserLoginData::Read(SignInByPlatform("ida", access).data).userId, userId);
}

TEST_F(AccountsTest, NoSecretIsStoredOrLoggedInTheClear) {
    Join("ida", "first-secret");
    const std::string oldToken = token;
    SignIn("ida", "wrong-secret");
    // The JSON breaks off inside the password, so an error message that quoted the body would put
    // it into the log.
    Post(Api::Login, R"({"type":"PASSWORD","userPassword":{"password":"torn-secret)");
    ChangePassword("first-secret", "second-secret");
    Get(Api::ClearFile);
    SignIn("ida", "second-secret");
    Get(Api::ClearFile);

    std::string kept = server.Log();
    for (const auto& file : std::filesystem::directory_iterator(data)) {
        kept += ReadFile(file);
        using std::filesystem::perms;
        EXPECT_EQ(file.status().permissions() & (perms::group_all | perms::others_all), perms::none) << file;
    }
    // Proves that the stored hashes are among the collected text; without it the searches below
    // could pass on files that hold nothing.
    EXPECT_NE(kept.find("$argon2id$"), kept.npos);
    // The four passwords used above all end in "-secret", so one search covers them.
    for (const std::string& secret : {std::string("-secret"), oldToken, token}) {
        EXPECT_EQ(kept.find(secret), kept.npos) << secret;
    }
}

TEST_F(AccountsTest, PasswordsHashedInParallelHoldNoOtherPlayersCall) {
    constexpr int kFlood = 100;
    constexpr int kNoReply = -1;
    Join("theo");
    const std::string bystander = token;
    Register("ida", "marigold");
    token.clear();
    const struct {
        const char* name;
        std::function<HttpRequest(int)> request;
    } floods[] = {
        {"wrong sign-ins", [&](int i) { return SignInRequest("ida", fmt::format("guess {}", i)); }},
        {"registrations",
         [&](int i) {
             const UserRegister user{.username = fmt::format("player {}", i), .password = "marigold"};
             return Request(Method::Post, Api::Register.path, user.ToJson());
         }},
    };
    for (const auto& [name, request] : floods) {
        SCOPED_TRACE(name);
        std::vector<int> codes;
        for (int i = 0; i < kFlood; ++i) {
            // A try that got no reply at all counts too, so that the wait below ends; the counts then tell.
            client.Send(request(i), [&](const HttpResponse& response) {
                // Status 0 stands for no reply and has no envelope to read.
                codes.push_back(response.status == 0 ? kNoReply : EnvelopeOf(response).code);
            });
        }
        token = bystander;
        const auto start = std::chrono::steady_clock::now();
        // Sent while the flood is still under way, as Send above doesn't wait for its replies.
        EXPECT_EQ(Post(Api::GetUserData).code, 0);
        const auto waited = std::chrono::steady_clock::now() - start;
        std::printf("Another player's call answered in %ld ms during %d %s\n",
                    static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()), kFlood,
                    name);
        // Not a measure of speed: with the hashing in the database's transaction it waited for all of it, some 10 s.
        // Under the sanitizers the server's own work and the other tests beside it take several times as long.
#ifdef __SANITIZE_ADDRESS__
        EXPECT_LT(waited, std::chrono::seconds(12));
#else
        EXPECT_LT(waited, std::chrono::seconds(4));
#endif
        token.clear();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        // The callbacks fill `codes` while Deliver runs, so the loop keeps calling it. The two
        // minutes keep a lost reply from hanging the test.
        for (; std::ssize(codes) < kFlood && std::chrono::steady_clock::now() < giveUp; background.Deliver()) {
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(std::ssize(codes), kFlood) << "tries left unanswered";
        EXPECT_EQ(std::ranges::count(codes, kNoReply), 0);
        // Compares pointers, which works because `name` is the very member of the array element.
        if (name == floods[0].name) {
            // Only as many were checked as the limit allows, though they came at once.
            EXPECT_EQ(std::ranges::count(codes, kWrongPassword), 5);
            EXPECT_EQ(std::ranges::count(codes, kTooManyRequests), kFlood - 5);
        } else {
            EXPECT_EQ(std::ranges::count(codes, 0), kFlood);
        }
    }
}

TEST_F(AccountsTest, AfterFiveWrongPasswordsEvenTheRightOneWaitsItsTurn) {
    Join("theo");
    Register("ida", "marigold");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SignIn("ida", "guess").code, kWrongPassword);

    // The right password, yet refused: the limit is applied whatever the password is.
    const HttpResponse refused = Send(SignInRequest("ida", "marigold"));
    EXPECT_EQ(refused.status, 429);
    const std::optional<int> wait = ParseNumber<int>(refused.Header("Retry-After").value_or(""));
    ASSERT_TRUE(wait.has_value());
    EXPECT_THAT(*wait, testing::AllOf(testing::Ge(1), testing::Le(10)));
    EXPECT_EQ(SignIn("ida", "guess").code, kTooManyRequests);
    // Changing the password checks the old one as well, so it falls under the same limit and
    // offers no way to go on guessing.
    EXPECT_EQ(ChangePassword("marigold", "Lantern_30").code, kTooManyRequests);
    EXPECT_EQ(SignIn("theo", "marigold").code, 0);

    // Waits just as long as the server asked, which shows that Retry-After tells the truth.
    std::this_thread::sleep_for(std::chrono::seconds(*wait));
    EXPECT_EQ(SignIn("ida", "marigold").code, 0);
    // The right password clears the count.
    EXPECT_EQ(SignIn("ida", "guess").code, kWrongPassword);
    EXPECT_EQ(SignIn("ida", "marigold").code, 0);
}

// Every client of the local server has the same address.
TEST_F(AccountsTest, ManyAccountsTriedFromOneAddressLockItButNotItsPlayers) {
    Join("theo");
    // Twenty names with one guess each stay below the five per account, so the refusal of the next
    // name comes from the address's own count.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(SignIn(fmt::format("name {}", i), "guess").code, kWrongPassword) << i;
    EXPECT_EQ(SignIn("name 20", "guess").code, kTooManyRequests);
    EXPECT_EQ(SignIn("theo", "marigold").code, 0);
    EXPECT_EQ(Register("ida", "marigold").code, 0);
    EXPECT_EQ(SignIn("ida", "marigold").code, 0);
}

}  // namespace
}  // namespace reelpath
