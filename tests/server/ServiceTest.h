// The real server with a story of one scene, and the game's HTTP client to talk to it.
#pragma once

#include <fstream>
#include <thread>

#include "api/Envelope.h"
#include "api/Json.h"
#include "api/Messages.h"
#include "core/ServerAPI.h"
#include "engine/http/HttpClient.h"
#include "engine/system/Background.h"
#include "net/AccountRecords.h"
#include "support/Checks.h"
#include "support/LocalServer.h"

namespace reelpath {

// Each test gets its own folder, server and client. Members are built in the order of their
// declaration and destroyed in reverse, and several use earlier ones, so that order must stay.
class ServiceTest : public testing::Test {
protected:
    using Endpoint = Const::ServerAPI::Endpoint;
    using Method = HttpRequest::Method;

    static constexpr char kTables[] = "Assets/GameMain/Res/DataTables";
    static constexpr int kStory = 11;

    // WriteGame and MakeVideosFolder run before the server is built and fill the folders it is
    // given. They may use only root, game, data and videos, as the members after those do not
    // exist yet.
    ServiceTest() : server(WriteGame(), data, MakeVideosFolder()) {}

    // All at once; the replies are in the requests' order.
    std::vector<HttpResponse> SendAll(const std::vector<HttpRequest>& requests) {
        // Sized before anything is sent, so each callback writes to a slot of its own and the
        // order of arrival does not matter.
        std::vector<HttpResponse> responses(requests.size());
        size_t answered = 0;
        for (size_t i = 0; i < requests.size(); ++i) {
            // The callback holds references to the two locals, so this function must not return
            // before every request is answered. The index is copied because the loop goes on
            // changing it.
            client.Send(requests[i], [&, i](const HttpResponse& response) { responses[i] = response, ++answered; });
        }
        // The client's own time-outs end this.
        for (; answered < requests.size(); background.Deliver()) std::this_thread::sleep_for(1ms);
        return responses;
    }
    HttpResponse Send(const HttpRequest& request) { return SendAll({request}).front(); }

    // Takes the token as it is at this moment: a request built before a sign-in does not carry the
    // new one.
    HttpRequest Request(Method method, std::string_view path, std::string body) const {
        HttpRequest request{.method = method, .url = server.Url() + std::string(path), .body = std::move(body)};
        request.headers = {{"Content-Type", "application/json"}};
        if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
        return request;
    }

    // A failure of HTTP gives its status as a negative code.
    static ResponseData EnvelopeOf(const HttpResponse& response) {
        // Without this a lost reply would give the code -0, which reads as success.
        if (response.status == 0) throw Error("no reply: {}", response.error);
        // A 404 becomes the code -404, so a test can tell a refusal by HTTP from an error code
        // inside an envelope.
        return response.Succeeded() ? ReadEnvelope(response.body).value() : ResponseData{-response.status, "", ""};
    }
    ResponseData Post(Endpoint call, std::string body = "{}") {
        return EnvelopeOf(Send(Request(Method::Post, call.path, std::move(body))));
    }
    ResponseData Get(Endpoint call, const std::string& query = "") {
        // The last argument is the body, so a GET carries the token there as well as in its
        // Authorization header.
        return EnvelopeOf(Send(Request(Method::Get, std::string(call.path) + query, token)));
    }

    ResponseData Register(const std::string& name, const std::string& password) {
        return Post(Const::ServerAPI::Register, UserRegister{.username = name, .password = password}.ToJson());
    }
    // Keeps the token, when there is one.
    ResponseData SignIn(const UserLogin& login) {
        ResponseData reply = Post(Const::ServerAPI::Login, login.ToJson());
        // A failed sign-in leaves the former token in use.
        if (reply.code == 0) token = UserLoginData::Read(reply.data).token;
        return reply;
    }
    ResponseData SignIn(const std::string& name, const std::string& password) {
        return SignIn({.type = "PASSWORD", .userPassword = UserPassword{name, password}, .baseParams = {AppType::Pc}});
    }
    // Gives the new user's id.
    std::string Join(const std::string& name = "ida", const std::string& password = "marigold") {
        // The reply is ignored, so a name that is already registered is simply signed in.
        Register(name, password);
        return UserLoginData::Read(SignIn(name, password).data).userId;
    }

    // Doubled braces stand for single ones in a fmt string, so the body is {"storyId":11}.
    ResponseData StartStory() { return Post(Const::ServerAPI::StartStory, fmt::format(R"({{"storyId":{}}})", kStory)); }
    // Counts in the save of whoever token belongs to now, so changing token changes whose save is
    // read.
    int StoriesInSave() { return ReadJson<v1::GetDataResp>(Post(Const::ServerAPI::GetUserData).data).storys_size(); }

    TemporaryFolder root;
    const Path game = root / "game";
    const Path data = root / "data";
    const Path videos = root / "videos";
    LocalServer server;
    Background background;
    // Built after the server because it needs the path of the server's certificate.
    HttpClient client{{.caFile = server.CertificateFile()}, root.Get()};
    std::string token;

private:
    // Gives every table of the real game an empty file, then fills in just two, so the tests do
    // not depend on the game's real content.
    Path WriteGame() const {
        std::filesystem::create_directories(game / kTables);
        for (const auto& table : std::filesystem::directory_iterator(Path(REELPATH_GAME_DIR) / kTables)) {
            // Opening the stream is enough to create the file.
            const std::ofstream empty(game / kTables / table.path().filename());
        }
        // The two rows refer to each other: chapter 1 opens with story 11, and story 11 belongs to
        // chapter 1.
        ReplaceFile(game / kTables / "Chapter.json", fmt::format(R"({{"Id":1,"openId":{}}})", kStory));
        ReplaceFile(game / kTables / "Story.json", fmt::format(R"({{"Id":{},"chapter":1}})", kStory));
        return game;
    }
    Path MakeVideosFolder() const {
        std::filesystem::create_directory(videos);
        return videos;
    }
};

}  // namespace reelpath
