// The server as a program, and what all its calls share.

#include <csignal>

#include <sys/wait.h>

#include "server/ServiceTest.h"

namespace reelpath {
namespace {

namespace Api = Const::ServerAPI;

class ServerTest : public ServiceTest {
protected:
    // Runs a second server, which must give up at once; gives what it says.
    std::string ComplaintAbout(const std::string& arguments) {
        // Each run overwrites the same file, so it holds what the latest server said and nothing
        // of an earlier one.
        const Path output = root / "output";
        // A server that did start would run until timeout ends it after 30 s with status 124, so
        // the check for 1 fails instead of the test hanging. Standard error goes to the same file,
        // so a complaint on either stream is counted.
        const std::string command =
            fmt::format("timeout 30 '{}/reelpath-server' {} >'{}' 2>&1", REELPATH_BIN_DIR, arguments, output.string());
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 1) << arguments;
        std::string complaint = ReadFile(output);
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
        return complaint;
    }

    // Ends in a space so that a caller can append more options, such as "--port 0".
    std::string Folders(const Path& dataFolder) const {
        return fmt::format("--game '{}' --data '{}' ", game.string(), dataFolder.string());
    }
};

TEST_F(ServerTest, WhatCannotStartSaysWhyInOneLine) {
    // 65536 is one above the highest port number. The last entry needs the fixture's server to be
    // still running, since that holds the port; the other data folder keeps the two from sharing
    // files.
    const std::pair<std::string, std::string> options[] = {
        {"--frobnicate", "--frobnicate"},
        {"--port 65536", "--port"},
        {"--game /nowhere", "the game folder /nowhere does not exist"},
        {"--videos /nowhere", "--videos"},
        {Folders(root / "other") + fmt::format("--port {}", server.Port()),
         fmt::format("cannot listen on port {}: Address already in use", server.Port())},
    };
    for (const auto& [arguments, complaint] : options) EXPECT_THAT(ComplaintAbout(arguments), HasSubstr(complaint));

    server.Kill();
    const std::string rubbish = "This is not what the file should hold.";
    for (const std::string name : {"saves.db", "platform.key", "cert.pem", "key.pem"}) {
        // The fresh folder starts with a certificate and key that already served, so the rubbish
        // is the one thing wrong in it. For cert.pem and key.pem it replaces the copy just made.
        const TemporaryFolder folder;
        for (const char* file : {"cert.pem", "key.pem"}) std::filesystem::copy(data / file, folder.Get());
        ReplaceFile(folder / name, rubbish);
        EXPECT_THAT(ComplaintAbout(Folders(folder.Get()) + "--port 0"), HasSubstr(name));
        // A refused start must leave the file as it was, neither emptied nor written anew.
        EXPECT_EQ(ReadFile(folder / name), rubbish);
    }

    ReplaceFile(game / kTables / "Story.json", "{");
    EXPECT_THAT(ComplaintAbout(Folders(data) + "--port 0"), HasSubstr("Story"));
}

TEST_F(ServerTest, ASignalStopsItAndTheNextRunHasTheSameCertificateTokensAndSaves) {
    Join();
    ASSERT_EQ(StartStory().code, 0);
    // The token and the client's certificate file date from before the first stop, so each restart
    // has to accept both. A changed port does no harm, because Request asks for server.Url() each
    // time.
    for (const int signal : {SIGTERM, SIGINT}) {
        EXPECT_EQ(server.Stop(signal), 0);
        server.Start();
        EXPECT_EQ(StoriesInSave(), 1);
    }
}

TEST_F(ServerTest, ClearingEmptiesTheAskersSaveAndNoOther) {
    Join("theo");
    StartStory();
    // Join overwrites token, so the first user's is kept here to look at that save at the end.
    const std::string bystander = token;
    Join("ida");
    EXPECT_EQ(StoriesInSave(), 0);
    StartStory();
    // GET is what clears, so a HEAD of the same path must leave the story in place.
    Send(Request(Method::Head, Api::ClearFile.path, ""));
    EXPECT_EQ(StoriesInSave(), 1);

    EXPECT_EQ(Get(Api::ClearFile).data, "{}");
    // This request would follow the GET's unread body, were its connection kept.
    EXPECT_EQ(StoriesInSave(), 0);
    token = bystander;
    EXPECT_EQ(StoriesInSave(), 1);
}

TEST_F(ServerTest, AMalformedRequestGetsAnErrorAndChangesNothing) {
    Join();
    // A parser that calls itself for each bracket would need 100,000 nested calls for this body.
    const std::string deep(100'000, '[');
    for (const Endpoint call :
         {Api::Register, Api::Login, Api::ChangePsd, Api::LoginOut, Api::StartStory, Api::GetVideoPath, Api::Report}) {
        // The byte 0xff cannot occur in UTF-8, so the fourth body is wrong only inside its string.
        for (const char* body : {"{", "[]", "null", "{\"a\":\"\xff\"}", deep.c_str()}) {
            EXPECT_EQ(Post(call, body).code, v1::INVALID_PARAM) << call.path << ' ' << std::string(body).substr(0, 9);
        }
    }
    // These all parse as JSON and fail on a missing, empty or mistyped field. In the last one the
    // first event is well formed and the second is not, which must keep both out of the log.
    const std::pair<Endpoint, const char*> misshapen[] = {
        {Api::Register, R"({"username":"theo","password":""})"},
        {Api::Register, R"({"username":"theo","password":7})"},
        {Api::Register, R"({"password":"marigold"})"},
        {Api::Login, R"({"type":"PASSWORD","userPassword":null})"},
        {Api::Login, R"({"type":"QAVL","userQavl":{"uid":"ida"}})"},
        {Api::Login, R"({"type":"OTHER","userPassword":{"username":"ida","password":"marigold"}})"},
        {Api::ChangePsd, R"({"username":"ida","old_password":"marigold","new_password":""})"},
        {Api::StartStory, R"({"storyId":11,"baseParams":3})"},
        {Api::Report, R"({"reportReq":[{"eventName":"half","parameter":"{}"},4]})"},
    };
    for (const auto& [call, body] : misshapen) EXPECT_EQ(Post(call, body).code, v1::INVALID_PARAM) << body;

    const std::string start = R"({"storyId":11})";
    HttpRequest packed = Request(Method::Post, Api::StartStory.path, start);
    packed.headers.emplace_back("Content-Encoding", "gzip");
    EXPECT_EQ(Send(packed).status, 415);
    // Spaces after the object are valid JSON, so the 2 MiB length alone earns the 413.
    EXPECT_EQ(Post(Api::StartStory, start + std::string(2 << 20, ' ')).code, -413);
    EXPECT_EQ(Get(Api::StartStory).code, -404);
    EXPECT_EQ(Post({"/zelk-miniapi/v1/user/get_coin"}).code, -404);

    // These show that nothing above took effect: no story began, the token still works after the
    // bad logouts, ida's password is unchanged, and the name theo is still free.
    EXPECT_EQ(StoriesInSave(), 0);
    EXPECT_EQ(SignIn("ida", "marigold").code, 0);
    EXPECT_EQ(Register("theo", "marigold").code, 0);
    EXPECT_THAT(server.Log(), testing::Not(HasSubstr("half")));
}

TEST_F(ServerTest, ARangeDoesNotCutTheReplyOfACall) {
    Join();
    HttpRequest request = Request(Method::Post, Api::GetUserData.path, "{}");
    // A reply cut to start at byte 5 would lose its opening brace and no longer read as an
    // envelope.
    request.headers.emplace_back("Range", "bytes=5-99999");
    EXPECT_EQ(EnvelopeOf(Send(request)).code, 0);
}

TEST_F(ServerTest, AReportIsOneLineOfTheLogWhateverItHolds) {
    const std::string userId = Join();
    EXPECT_EQ(Post(Api::Report, R"({"reportReq":[{"eventName":"a\nforged","parameter":"{}\u001b[2J"}]})").code, 0);
    const std::string log = server.Log();
    EXPECT_THAT(log, HasSubstr("Report of user " + userId + R"(: "a\nforged" "{}\u001b[2J")"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
}

}  // namespace
}  // namespace reelpath
