/*
 * Sends real requests to servers on this machine and checks both sides: the response the caller
 * gets and the requests the server has recorded. Transfers run in the background, and callbacks
 * wait until they are delivered on the test's thread, which Await and Deliver see to. A transfer
 * without a usable reply has status 0, an error text and a failure kind, while an error status
 * from the server keeps its body. Tests that need other limits or certificates replace the client
 * first.
 */
#include <cstdlib>

#include "engine/http/HttpRules.h"
#include "engine/http/HttpTest.h"
#include "support/LoopbackListener.h"

namespace reelpath {
namespace {

using Method = HttpRequest::Method;
using testing::Not;
using testing::Pair;

class HttpClientTest : public HttpTest {
protected:
    // Turns the callback into a return value by waiting until it has been called.
    HttpResponse Send(HttpRequest request) {
        std::optional<HttpResponse> result;
        client->Send(std::move(request), [&](const HttpResponse& response) { result = response; });
        Await([&] { return result.has_value(); });
        return *result;
    }

    HttpResponse Get(std::string_view path) { return Send({.url = server.Url(path)}); }
    HttpResponse Post(std::string_view path) { return Send({Method::Post, server.Url(path), {}, "{}"}); }
};

// Status 0 and no body tell a failed transfer from an error reply of the server, which has both.
MATCHER_P(FailedWith, text, "") {
    *result_listener << "status " << arg.status << ", error \"" << arg.error << '"';
    return arg.status == 0 && arg.body.empty() && arg.error.find(text) != std::string::npos;
}

// 307 asks for the same method and body again. The body "moved" must not turn up in the final
// response.
ServerReply RedirectTo(const std::string& location, int status = 307) {
    return {.status = status, .body = "moved", .headers = {{"Location", location}}};
}

TEST_F(HttpClientTest, APostArrivesAsGivenAndItsReplyComesBack) {
    server.Answer("call", {.body = "reply", .headers = {{"X-Answer", "42"}}});
    // Large enough for libcurl to want to ask first.
    const std::string body = std::string(2 << 20, 'x') + '\0' + "한";
    const HttpResponse response =
        Send({Method::Post, server.Url("v1/call?a=1"), {{"Z", "1"}, {"Empty", ""}, {"A", "2"}}, body});
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "reply");
    EXPECT_EQ(response.Header("x-answer"), "42");

    const ServerRequest request = server.Requests().at(0);
    EXPECT_EQ(request.method + " " + request.path + " " + request.query, "POST /v1/call a=1");
    // EXPECT_EQ would print both bodies of 2 MiB on a mismatch.
    EXPECT_TRUE(request.body == body);
    // The list is exact: the caller's headers keep their order, the empty one included, and no
    // Expect header is added for the large body.
    EXPECT_THAT(request.headers, ElementsAre(testing::Key("Host"), testing::Key("Accept"), Pair("Z", "1"),
                                             Pair("Empty", ""), Pair("A", "2"), testing::Key("Content-Length")));
}

TEST_F(HttpClientTest, ConnectionsAreSharedButNotAfterAGetWithABody) {
    server.ServeFile("file", "content");
    EXPECT_EQ(Send({Method::Head, server.Url("file")}).Header("Content-Length"), "7");
    EXPECT_EQ(Post("file").body, "content");
    // A GET with a body still uses connection 1, but the request after it must open a new one.
    // That one resumes the TLS session and so is spared a full handshake.
    EXPECT_EQ(Send({.url = server.Url("file"), .body = "token"}).body, "content");
    EXPECT_EQ(Get("file").body, "content");

    std::vector<std::string> seen;
    for (const auto& request : server.Requests()) {
        seen.push_back(fmt::format("{} {} on {}", request.method, request.body, request.connection));
    }
    EXPECT_THAT(seen, ElementsAre("HEAD  on 1", "POST {} on 1", "GET token on 1", "GET  on 2"));
    EXPECT_TRUE(server.Requests().back().resumedTlsSession);
}

TEST_F(HttpClientTest, AnErrorStatusKeepsItsReplyButABrokenTransferHasNone) {
    // A body of exactly 10 bytes passes, one of 11 does not.
    Restart({.maxBodySize = 10});
    server.Answer("denied", {.status = 401, .body = "0123456789"});
    const HttpResponse denied = Get("denied");
    EXPECT_EQ(denied.status, 401);
    EXPECT_EQ(denied.body, "0123456789");
    EXPECT_THAT(denied.error, HasSubstr("401"));

    // Without a length, the header does not tell that the body is cut or too large: the client has
    // to notice the broken end, or count the bytes as they come.
    const std::pair<ServerReply, std::string> cases[] = {
        {{.body = "01234567", .cutAfterBytes = 4}, "lost"},
        {{.body = "01234567", .cutAfterBytes = 4, .omitLength = true}, "lost"},
        {ServerReply::Drop(), "lost"},
        {{.body = "0123456789+"}, "larger than 10"},
        {{.body = "0123456789+", .omitLength = true}, "larger than 10"},
    };
    for (const auto& [reply, reason] : cases) {
        server.Answer("call", reply);
        EXPECT_THAT(Get("call"), FailedWith(reason));
    }
}

TEST_F(HttpClientTest, UnsafeRequestsAreNotSentNorQuoted) {
    // A line break in a header's value or name would start another header, and a space or a zero
    // byte would end the address early. These requests fail before anything is sent, and the error
    // must not repeat the part marked "secret", since errors may end up in logs.
    const std::pair<HttpRequest, std::string> cases[] = {
        {{.url = "file:///etc/passwd"}, "address"},
        {{.url = "localhost/?secret"}, "address"},
        {{.url = server.Url("a?secret b")}, "address"},
        {{.url = server.Url("a") + '\0' + "secret"}, "address"},
        {{.url = server.Url(), .headers = {{"A", "secret\r\nB: 2"}}}, "header"},
        {{.url = server.Url(), .headers = {{"A: secret\nB", "2"}}}, "header"},
    };
    for (const auto& [request, reason] : cases) {
        const HttpResponse response = Send(request);
        EXPECT_THAT(response, FailedWith(reason));
        EXPECT_THAT(response.error, Not(HasSubstr("secret")));
    }
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(HttpClientTest, CertificateAndHostNameAreChecked) {
    std::string byNumber = server.Url();
    // The same server by its number: the certificate is known, but it is not made out for this
    // name.
    byNumber.replace(byNumber.find("localhost"), 9, "127.0.0.1");
    EXPECT_THAT(Send({.url = byNumber}), FailedWith("host name"));

    // These options name no certificate file, so the test server's certificate is unknown. Streams
    // have to check it just as calls do.
    client.emplace(HttpOptions{}, folder.Get());
    EXPECT_THAT(Get("call"), FailedWith("certificate"));
    EXPECT_THAT(FailureOf([&] { client->OpenStream(server.Url("clip"))->Size(); }), HasSubstr("certificate"));
    EXPECT_THAT(server.Requests(), IsEmpty());

    ReplaceFile(folder / "text.pem", "no certificate");
    for (const char* name : {"text.pem", "missing.pem"}) {
        // A file that is missing or holds no certificate fails when the client is made, not at the
        // first request, and the message names the file.
        EXPECT_THAT(FailureOf([&] { client.emplace(HttpOptions{folder / name}, folder.Get()); }), HasSubstr(name));
    }
}

// What a caller tells the player depends on the kind, so each failure must come with its own.
TEST_F(HttpClientTest, EachFailureTellsItsKind) {
    using enum HttpFailureKind;
    // The short connect limit is for the mute listener below, the body limit for the reply of 11
    // bytes.
    Restart({.connectTimeout = 200ms, .maxBodySize = 10});
    // Silent from the first byte on, so that no secure connection is made.
    const LoopbackListener mute(false, [](auto& connection) { return connection.Read(1 << 20).has_value(); });
    // Answers a complete request with something that is not HTTP.
    const LoopbackListener babbler(false, [](auto& connection) {
        return connection.ReadUntil("\r\n\r\n") && connection.Write("hello there\r\n\r\n");
    });
    TestServer closed;
    // Refuses connections, so that its address leads to nobody.
    closed.Refuse();
    std::string byNumber = server.Url();
    byNumber.replace(byNumber.find("localhost"), 9, "127.0.0.1");

    const struct {
        std::string url;
        ServerReply reply;
        HttpFailureKind kind;
    } cases[] = {
        {server.Url("call"), {.body = "fine"}, None},
        {server.Url("call"), {.status = 500}, Status},
        {closed.Url("call"), {}, Unreachable},
        {fmt::format("https://localhost:{}/", mute.Port()), {}, Unreachable},
        {byNumber, {}, Untrusted},
        {server.Url("call"), ServerReply::Drop(), Lost},
        {server.Url("call"), {.body = "01234567", .cutAfterBytes = 4}, Lost},
        {server.Url("call"), {.body = "0123456789+"}, Unreadable},
        {fmt::format("http://localhost:{}/", babbler.Port()), {}, Unreadable},
        {"file:///etc/passwd", {}, Other},
    };
    for (const auto& [url, reply, kind] : cases) {
        // Set for every row, though only those with the address "call" on this server fetch it.
        server.Answer("call", reply);
        const HttpResponse response = Send({.url = url});
        EXPECT_EQ(response.failure, kind) << url << ": " << response.error;
    }

    // Untrusted has two causes: the wrong host name above, and here an unknown certificate.
    client.emplace(HttpOptions{}, folder.Get());
    EXPECT_EQ(Get("call").failure, Untrusted);
}

TEST_F(HttpClientTest, RedirectsCarrySecretsOnlyWithinOneServer) {
    TestServer other;
    // The path is first and second on this server, then third on the other one. The headers and
    // the body reach second whole; third gets X-Kept but neither Authorization nor the body.
    server.Answer("first", RedirectTo("/second"));
    server.Answer("second", RedirectTo(other.Url("third")));
    other.Answer("third", {.body = "there"});
    // Written in lower case, because header names are matched without regard to case.
    const HttpHeaders headers = {{"authorization", "Bearer token"}, {"X-Kept", "1"}};

    const HttpResponse response = Send({Method::Get, server.Url("first"), headers, "token"});
    EXPECT_EQ(response.body, "there");
    // Headers of the replies on the way do not show in the final response.
    EXPECT_EQ(response.Header("Location"), std::nullopt);
    EXPECT_EQ(server.Requests("second").at(0).Header("Authorization"), "Bearer token");
    EXPECT_EQ(server.Requests("second").at(0).body, "token");
    EXPECT_EQ(other.Requests().at(0).Header("Authorization"), std::nullopt);
    EXPECT_EQ(other.Requests().at(0).Header("X-Kept"), "1");
    EXPECT_EQ(other.Requests().at(0).body, "");

    // To follow this 307, the POST's body would have to go to the other server, so the call fails
    // there. The step within the first server was still made as a POST.
    EXPECT_THAT(Post("first"), FailedWith("another server"));
    EXPECT_EQ(server.Requests("second").at(1).method, "POST");
    // 303 asks for a GET without a body, so nothing of the POST is passed on and the other server
    // may be visited.
    server.Answer("first", RedirectTo(other.Url("third"), 303));
    EXPECT_EQ(Post("first").body, "there");
    EXPECT_EQ(other.Requests().at(1).method + other.Requests().at(1).body, "GET");
}

TEST_F(HttpClientTest, UnsafeAndEndlessRedirectsFail) {
    TestServer plain(TestServer::Scheme::Http);
    // A step down from https, a scheme that is not HTTP, and an address that redirects to itself.
    const std::pair<std::string, std::string> cases[] = {
        {plain.Url("call"), "https to http"}, {"file:///etc/passwd", "address"}, {"/call", "too many"}};
    for (const auto& [location, reason] : cases) {
        server.Answer("call", RedirectTo(location, 302));
        EXPECT_THAT(Get("call"), FailedWith(reason));
    }
    EXPECT_THAT(plain.Requests(), IsEmpty());
}

TEST_F(HttpClientTest, APostIsNeverSentTwiceYetSurvivesAClosedIdleConnection) {
    server.Answer("call", {});
    EXPECT_EQ(Post("call").status, 200);
    // The client still holds this connection as usable. The next POST has to go through all the
    // same, and to arrive once.
    server.CloseConnections();
    EXPECT_EQ(Post("call").error, "");
    EXPECT_EQ(server.Requests().size(), 2u);

    // Here the server has received the request before it drops the connection. It may have acted
    // on it, so sending it again could do the work twice; the count grows by one only.
    server.AnswerOnce("call", ServerReply::Drop());
    EXPECT_THAT(Post("call"), FailedWith("lost"));
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(HttpClientTest, GivesUpOnSilence) {
    Restart({.stallTimeout = 100ms});
    // Silence counts both before the first byte and, with "slow", after 2 of 4 bytes.
    server.Hold("held");
    EXPECT_THAT(Get("held"), FailedWith("stalled"));
    server.Answer("slow", {.body = "0123", .stallAfterBytes = 2});
    EXPECT_THAT(Get("slow"), FailedWith("stalled"));

    Restart({.connectTimeout = 100ms});
    // The connection is accepted but the TLS handshake is not answered, which is the connect
    // limit's concern.
    const LoopbackListener mute(false, [](auto& connection) { return connection.Read(1 << 20).has_value(); });
    EXPECT_THAT(Send({.url = fmt::format("https://localhost:{}", mute.Port())}), FailedWith("timed out"));
}

// Each byte would renew the stall limit; the reply's own limit counts from the sending.
TEST_F(HttpClientTest, AReplyThatTricklesInFailsAsLostAtItsLimit) {
    // Four bytes at 20 ms are well within 500 ms. Forty at 50 ms take 2 s, and no gap comes near
    // the stall limit of 2 s, so only the reply's limit can end them.
    Restart({.stallTimeout = 2s, .replyTimeout = 500ms});
    const std::string body(40, 'x');
    server.Answer("quick", {.body = "0123", .trickleEvery = 20ms});
    EXPECT_EQ(Get("quick").body, "0123");
    for (const HttpRequest& request :
         {HttpRequest{.url = server.Url("slow")}, HttpRequest{Method::Post, server.Url("slow"), {}, "{}"},
          HttpRequest{.url = server.Url("slow"), .saveTo = folder / "slow.mp4"}}) {
        server.Answer("slow", {.body = body, .trickleEvery = 50ms});
        const auto sent = std::chrono::steady_clock::now();
        const HttpResponse response = Send(request);
        EXPECT_THAT(response, FailedWith("no whole reply within 0.5 s"));
        EXPECT_EQ(response.failure, HttpFailureKind::Lost);
        // Between the limit of 0.5 s and the 2 s of the whole reply, so it shows that the call was
        // cut short.
        EXPECT_LT(std::chrono::steady_clock::now() - sent, 1500ms);
    }

    // A head that never ends, a line at a time.
    const LoopbackListener endless(true, [](auto& connection) {
        if (!connection.ReadUntil("\r\n\r\n") || !connection.Write("HTTP/1.1 200 OK\r\n")) return false;
        for (int line = 0; line < 100; ++line) {
            std::this_thread::sleep_for(50ms);
            if (!connection.Write(fmt::format("X-Line-{}: 1\r\n", line))) return false;
        }
        return false;
    });
    EXPECT_THAT(Send({.url = fmt::format("https://localhost:{}/", endless.Port())}),
                FailedWith("no whole reply within 0.5 s"));
}

// libcurl tells of a header line that it will not hold as "Out of memory".
TEST_F(HttpClientTest, AHeadTooLargeIsRefusedByItsLimit) {
    // One line of 200 KB is too large by itself. The 30 lines of 5000 bytes are each small but
    // make 150,000 bytes together, so the limit has to count the whole head.
    const std::string line(200 << 10, 'h');
    HttpHeaders many;
    for (int i = 0; i < 30; ++i) many.emplace_back(fmt::format("X-Many-{}", i), std::string(5000, 'm'));
    for (const ServerReply& reply : {ServerReply{.headers = {{"X-Long", line}}}, ServerReply{.headers = many}}) {
        server.Answer("call", reply);
        const HttpResponse response = Get("call");
        EXPECT_THAT(response, FailedWith("a reply header over 100 KB"));
        EXPECT_EQ(response.failure, HttpFailureKind::Unreadable);
    }

    // Replaces the oversized reply, which would make the last request here fail for the wrong
    // reason.
    server.Answer("call", {});
    const size_t before = server.Requests().size();
    for (const HttpHeaders& headers : {HttpHeaders{{"Authorization", line}}, many}) {
        EXPECT_THAT(Send({.url = server.Url("call"), .headers = headers}), FailedWith("a request header over 100 KB"));
    }
    EXPECT_EQ(server.Requests().size(), before);
    // 90 KB in one header is still within the limit.
    EXPECT_TRUE(
        Send({.url = server.Url("call"), .headers = {{"Authorization", std::string(90 << 10, 'a')}}}).Succeeded());
}

TEST_F(HttpClientTest, LoopbackNeverGoesThroughAProxy) {
    TestServer plain(TestServer::Scheme::Http);
    TestServer proxy(TestServer::Scheme::Http);
    plain.Answer("call", {.body = "direct"});
    proxy.Answer("call", {.body = "by proxy"});
    // The variable holds for the whole process, so it is removed again before the test ends.
    setenv("http_proxy", proxy.Url().c_str(), 1);
    EXPECT_EQ(Send({.url = plain.Url("call")}).body, "direct");
    // Names under .invalid do not resolve, so this answer can only have come through the proxy.
    EXPECT_EQ(Send({.url = "http://far.invalid/call"}).body, "by proxy");
    unsetenv("http_proxy");

    EXPECT_TRUE(HttpOrigin::Of("http://127.1.2.3").IsLoopback());
    EXPECT_TRUE(HttpOrigin::Of("http://[::1]:80").IsLoopback());
    // A host name that merely begins like a loopback address is not one.
    EXPECT_FALSE(HttpOrigin::Of("http://127.0.0.1.invalid").IsLoopback());
}

TEST_F(HttpClientTest, ADownloadGoesToItsFileWithProgress) {
    // The limit of 100 bytes is for bodies kept in memory; the download of 400,000 is not bound by
    // it.
    Restart({.maxBodySize = 100});
    const std::string content(400'000, 'v');
    server.ServeFile("clip", content, {.stallAfterBytes = 100'000});
    const Path file = folder / "Video/clip.mp4";
    std::optional<HttpResponse> result;
    const HttpCall call = client->Send({.url = server.Url("clip"), .saveTo = file}, [&](auto& got) { result = got; });
    // The server pauses after 100,000 of 400,000 bytes, so the progress rests at exactly 0.25
    // until the stall is released.
    Await([&] { return call.Progress() == 0.25f; });
    server.ReleaseStalls();
    Await([&] { return result.has_value(); });
    EXPECT_EQ(result->error + result->body, "");
    EXPECT_EQ(call.Progress(), 1);
    EXPECT_TRUE(ReadFile(file) == content);

    server.Answer("gone", {.status = 404, .body = "no such clip"});
    // The body of an error reply goes into the response and leaves the file of the earlier
    // download as it was; so does a HEAD, which has no body.
    EXPECT_EQ(Send({.url = server.Url("gone"), .saveTo = file}).body, "no such clip");
    EXPECT_TRUE(Send({.method = Method::Head, .url = server.Url("clip"), .saveTo = file}).Succeeded());
    EXPECT_TRUE(ReadFile(file) == content);

    // The writing of a short body fails only when the file is closed.
    server.ServeFile("short", "v");
    // /dev/full accepts being opened and fails every write for lack of space.
    EXPECT_THAT(Send({.url = server.Url("short"), .saveTo = "/dev/full"}), FailedWith("cannot write"));
    EXPECT_THAT(Send({.url = server.Url("clip"), .saveTo = "/dev/full"}), FailedWith("cannot write"));
    // A plain file cannot serve as a folder, so the path below it cannot be made.
    EXPECT_THAT(Send({.url = server.Url("clip"), .saveTo = file / "below"}), FailedWith("cannot write"));
}

TEST_F(HttpClientTest, IsBusyUntilTheReplyIsPostedButNotForStreams) {
    const HeldReply clip = server.Hold("clip");
    // The stream waits for its held reply, yet does not make the client busy as the call further
    // down does.
    const auto stream = client->OpenStream(server.Url("clip"));
    Await([&] { return clip.HasArrived(); });
    EXPECT_FALSE(background.IsBusy());

    const HeldReply held = server.Hold("call");
    int status = 0;
    client->Send({.url = server.Url("call")}, [&](const HttpResponse& response) { status = response.status; });
    EXPECT_TRUE(background.IsBusy());
    held.Release({.status = 201});
    while (background.IsBusy()) std::this_thread::yield();
    // The reply is there and no longer counts as busy, but the callback runs only in Deliver.
    EXPECT_EQ(status, 0);
    background.Deliver();
    EXPECT_EQ(status, 201);
}

TEST_F(HttpClientTest, CallbacksDieOnTheMainThreadHoweverTheCallEnds) {
    std::vector<std::thread::id> deaths;
    int calls = 0;
    const auto send = [&](std::string_view path) {
        // Owns nothing; its deleter notes the thread on which the last copy of the callback goes.
        const std::shared_ptr<void> witness(nullptr, [&](void*) { deaths.push_back(std::this_thread::get_id()); });
        return client->Send({.url = server.Url(path)}, [&calls, witness](const HttpResponse&) { ++calls; });
    };
    const auto sendAndHold = [&] {
        const HeldReply held = server.Hold("held");
        const HttpCall call = send("held");
        // Waits for the request to reach the server, so that what follows meets a transfer under
        // way.
        Await([&] { return held.HasArrived(); });
        return call;
    };

    send("answered");
    Await([&] { return calls == 1; });

    sendAndHold().Cancel();
    EXPECT_FALSE(background.IsBusy());

    const HttpCall posted = send("answered");
    while (background.IsBusy()) std::this_thread::yield();
    // The reply is already posted but not delivered: cancelling now must still keep the callback
    // from running.
    posted.Cancel();

    const HttpCall orphan = sendAndHold();
    client.reset();
    // Four ends, four deaths on this thread: answered, cancelled under way, cancelled once posted,
    // and left over when the client went.
    EXPECT_THAT(deaths, testing::ElementsAreArray(std::vector(4, std::this_thread::get_id())));
    // A call may outlive its client; cancelling it then does nothing more.
    orphan.Cancel();
    background.Deliver();
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, ProbesStayInsideTheAssetsFolder) {
    ReplaceFile(folder / "Subtitles/a.srt", "");
    std::vector<bool> answers;
    // An empty file exists; a folder does not count as a file. A path with ".." is refused even
    // where it leads back to a file that exists.
    for (const std::string& name : std::vector<std::string>{"Subtitles/a.srt", "Subtitles/b.srt", "Subtitles",
                                                            "Subtitles/../Subtitles/a.srt", server.CertificateFile()}) {
        client->ProbeAsset(name, [&](bool exists) { answers.push_back(exists); });
    }
    // Answers are posted like replies: none comes during ProbeAsset itself, and they keep the
    // order of the questions.
    EXPECT_THAT(answers, IsEmpty());
    background.Deliver();
    EXPECT_THAT(answers, ElementsAre(true, false, false, false, false));
}

}  // namespace
}  // namespace reelpath
