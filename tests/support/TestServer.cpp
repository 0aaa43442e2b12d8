/*
 * Answers real HTTP requests from a script that the test may change while connections are being
 * served. On a connection, Serve reads a request, Decide records it and picks the reply, and
 * HeadOf and WriteBody send that, until a reply breaks off or no further request can be read. The
 * test's calls and the serving threads share the routes, holds, requests and flags of Parts,
 * guarded by one mutex. A change is made under it and followed by a wake-up of the waiting
 * threads, which then test their own condition again.
 */
#include "support/TestServer.h"

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <list>
#include <map>
#include <mutex>
#include <span>

#include "engine/http/HttpRules.h"
#include "engine/system/Parse.h"
#include "playtest/TemporaryFolder.h"
#include "support/LoopbackListener.h"

namespace reelpath {
namespace {

using Connection = LoopbackListener::Connection;

// Shared with the handles of held replies, which may outlive the server.
struct Monitor {
    std::mutex mutex;
    std::condition_variable changed;
};

std::optional<ServerRequest> ReadRequest(Connection& connection) {
    const auto head = connection.ReadUntil("\r\n\r\n");
    if (!head) return std::nullopt;
    const auto lines = Split(*head, '\n');
    const auto words = SplitWords(lines[0]);
    if (words.size() != 3) return std::nullopt;

    ServerRequest request;
    request.method = words[0];
    // For "/a?x=1" the path is "/a" and the query "x=1". With no question mark the path is the
    // whole word, and std::min keeps the start of the query at its end, since substr throws beyond
    // that.
    request.path = words[1].substr(0, words[1].find('?'));
    request.query = words[1].substr(std::min(request.path.size() + 1, words[1].size()));
    for (const std::string_view line : std::span(lines).subspan(1)) {
        const size_t colon = line.find(':');
        request.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    request.connection = connection.Number();
    request.resumedTlsSession = connection.ResumedTlsSession();

    // The body must leave the connection even if the test ignores it, or its bytes would be taken
    // for the next request. With no Content-Length it counts as empty.
    auto body = connection.Read(ContentLength(request.headers).value_or(0));
    if (!body) return std::nullopt;
    request.body = std::move(*body);
    return request;
}

std::string HeadOf(const ServerReply& reply) {
    std::string head = fmt::format("HTTP/1.1 {} Scripted\r\n", reply.status);
    for (const auto& [name, value] : reply.headers) head += fmt::format("{}: {}\r\n", name, value);
    if (reply.omitLength) return head + "Transfer-Encoding: chunked\r\n\r\n";
    // A length among the reply's own headers wins, so a script can announce another size.
    // Otherwise the whole body is counted, also for HEAD and for a reply that will be cut.
    if (FindHeader(reply.headers, "Content-Length")) return head + "\r\n";
    return head + fmt::format("Content-Length: {}\r\n\r\n", reply.body.size());
}

// Forgets the place of the drop once a reply has used it.
ServerReply FileReply(const ServerRequest& request, const std::string& content, FileOptions& options) {
    ServerReply reply{.omitLength = options.omitLength};
    size_t begin = 0;
    size_t end = content.size();
    if (const auto range = request.Header("Range"); range && !options.ignoreRanges) {
        // The range in the file is [begin, end). With 1000 bytes, "bytes=200-299" gives begin 200
        // and end 300, and the header "bytes 200-299/1000". With no last place, as in
        // "bytes=200-", end stays 1000.
        const auto bounds = Split(Split(*range, '=').back(), '-');
        begin = ParseNumber<size_t>(bounds.front()).value_or(0);
        if (const auto last = ParseNumber<size_t>(bounds.back())) end = std::min(end, *last + 1);

        const std::string total = options.omitLength ? "*" : std::to_string(content.size());
        // A Content-Range here would tell the size, which omitLength keeps back.
        if (begin >= end && options.omitLength) return {.status = 416};
        if (begin >= end) return {.status = 416, .headers = {{"Content-Range", "bytes */" + total}}};
        reply.status = 206;
        reply.headers = {{"Content-Range", fmt::format("bytes {}-{}/{}", begin, end - 1, total)}};
    }
    reply.body = content.substr(begin, end - begin);

    // Turns a place in the file into one in this body: place 250 of the range 200-299 becomes 50.
    // HEAD sends no body, so it neither stalls nor uses up the drop.
    const auto inBody = [&](std::optional<size_t> place) -> std::optional<size_t> {
        if (!place || *place < begin || *place >= end || request.method == "HEAD") return std::nullopt;
        return *place - begin;
    };
    reply.stallAfterBytes = inBody(options.stallAfterBytes);
    reply.cutAfterBytes = inBody(options.dropAfterBytes);
    if (reply.cutAfterBytes) options.dropAfterBytes.reset();
    return reply;
}

}  // namespace

// Owned by the handle and, until the request is answered, by the server too. The monitor's mutex
// guards all the other fields.
struct HeldReply::State {
    std::shared_ptr<Monitor> monitor;
    bool arrived = false;
    bool released = false;
    std::optional<ServerReply> reply;
};

struct TestServer::Parts {
    struct Route {
        std::list<ServerReply> queued;
        Handler standing;
    };

    explicit Parts(Scheme chosen)
        : scheme(chosen), listener(scheme == Scheme::Https, [this](Connection& each) { return Serve(each); }) {}

    // False when the reply was dropped or broken off or a write failed; true when no further
    // request could be read.
    bool Serve(Connection& connection) {
        while (const auto request = ReadRequest(connection)) {
            const ServerReply reply = Decide(*request);
            if (reply.status == 0 || !connection.Write(HeadOf(reply))) return false;
            if (request->method != "HEAD" && !WriteBody(connection, reply)) return false;
        }
        return true;
    }

    ServerReply Decide(const ServerRequest& request) {
        std::unique_lock lock(monitor->mutex);
        requests.push_back(request);

        // The earliest matching hold takes the request and is erased, so a second Hold of the
        // route waits for the next request.
        const auto hold = std::ranges::find_if(holds, [&](auto& each) { return request.path.ends_with(each.first); });
        if (hold != holds.end()) {
            const auto held = hold->second;
            holds.erase(hold);
            held->arrived = true;
            // The wait gives up the mutex, so other connections are served meanwhile. The routes
            // are searched only afterwards, and so give the answer of the moment of release. A
            // reply given to Release leaves the queued ones untouched.
            if (!WaitFor(lock, held->released)) return ServerReply::Drop();
            if (held->reply) return *held->reply;
        }

        Route* best = nullptr;
        size_t bestLength = 0;
        for (auto& [name, route] : routes) {
            if (!request.path.ends_with(name) || name.size() < bestLength) continue;
            // A route whose queued replies are used up and that has no standing answer steps aside
            // for a shorter one.
            if (route.queued.empty() && !route.standing) continue;
            best = &route;
            bestLength = name.size();
        }
        if (!best) return {.status = 404};
        // Called in place with the mutex held. That is why a handler must not call the server,
        // which would lock it again, and why a handler may keep state between requests.
        if (best->queued.empty()) return best->standing(request);
        ServerReply reply = std::move(best->queued.front());
        best->queued.pop_front();
        return reply;
    }

    bool WriteBody(Connection& connection, const ServerReply& reply) {
        const auto write = [&](std::string_view part) {
            // A chunk is its size in hexadecimal and then its bytes, so 26 bytes go out after
            // "1a". An empty part is not framed, because a chunk of size 0 would end the body.
            if (!reply.omitLength || part.empty()) return connection.Write(part);
            return connection.Write(fmt::format("{:x}\r\n{}\r\n", part.size(), part));
        };
        std::string_view body = std::string_view(reply.body).substr(0, reply.cutAfterBytes.value_or(std::string::npos));
        // Measured after the cut, so a stall placed beyond the cut is ignored.
        if (reply.stallAfterBytes && *reply.stallAfterBytes <= body.size()) {
            if (!write(body.substr(0, *reply.stallAfterBytes))) return false;
            body.remove_prefix(*reply.stallAfterBytes);
            std::unique_lock lock(monitor->mutex);
            if (!WaitFor(lock, stallsReleased)) return false;
        }
        if (reply.trickleEvery) {
            for (; !body.empty(); body.remove_prefix(1)) {
                if (!write(body.substr(0, 1)) || !Sleep(*reply.trickleEvery)) return false;
            }
        }
        // A cut body must not get the closing chunk, or the client would take it for complete.
        if (!write(body) || reply.cutAfterBytes) return false;
        return !reply.omitLength || connection.Write("0\r\n\r\n");
    }

    // False when the connections are being closed.
    bool Sleep(std::chrono::milliseconds time) {
        std::unique_lock lock(monitor->mutex);
        // Other changes wake this too, but the predicate sends it back to sleep for the rest of
        // the time.
        return !monitor->changed.wait_for(lock, time, [&] { return closing; });
    }

    // False when the connections are being closed.
    bool WaitFor(std::unique_lock<std::mutex>& lock, const bool& flag) {
        // The flag is a reference so that each wake-up reads its present value. If it is set while
        // closing, the release wins.
        monitor->changed.wait(lock, [&] { return flag || closing; });
        return flag;
    }

    // Wakes every waiter, because they share one condition variable but wait for different flags.
    template <class Action>
    void Change(Action action) {
        const std::scoped_lock lock(monitor->mutex);
        action();
        monitor->changed.notify_all();
    }

    const Scheme scheme;
    const TemporaryFolder folder;
    const std::shared_ptr<Monitor> monitor = std::make_shared<Monitor>();
    std::map<std::string, Route> routes;
    std::list<std::pair<std::string, std::shared_ptr<HeldReply::State>>> holds;
    std::vector<ServerRequest> requests;
    bool stallsReleased = false;
    bool closing = false;
    // Last, since its threads use all of the above.
    LoopbackListener listener;
};

std::optional<std::string> ServerRequest::Header(std::string_view name) const {
    return FindHeader(headers, name);
}

bool HeldReply::HasArrived() const {
    const std::scoped_lock lock(state_->monitor->mutex);
    return state_->arrived;
}

void HeldReply::Release() const {
    const std::scoped_lock lock(state_->monitor->mutex);
    state_->released = true;
    state_->monitor->changed.notify_all();
}

void HeldReply::Release(ServerReply reply) const {
    {
        // The reply is stored before the release, so the waiting thread can't miss it. This lock
        // must end first, because Release takes the same mutex, which is not recursive.
        const std::scoped_lock lock(state_->monitor->mutex);
        state_->reply = std::move(reply);
    }
    Release();
}

TestServer::TestServer(Scheme scheme) : parts_(std::make_unique<Parts>(scheme)) {
    std::ofstream(CertificateFile()) << LoopbackListener::Certificate();
}

TestServer::~TestServer() {
    // Wakes held, stalled and trickling replies before the members of Parts are destroyed,
    // beginning with the listener.
    parts_->Change([&] { parts_->closing = true; });
}

std::string TestServer::Url(std::string_view path) const {
    return fmt::format("{}://localhost:{}{}{}", parts_->scheme == Scheme::Https ? "https" : "http",
                       parts_->listener.Port(), path.empty() || path.starts_with('/') ? "" : "/", path);
}

Path TestServer::CertificateFile() const {
    return parts_->folder / "cert.pem";
}

void TestServer::Answer(std::string route, ServerReply reply) {
    AnswerWith(std::move(route), [reply = std::move(reply)](const ServerRequest&) { return reply; });
}

void TestServer::AnswerWith(std::string route, Handler handler) {
    parts_->Change([&] { parts_->routes[route].standing = std::move(handler); });
}

void TestServer::ServeFile(std::string route, std::string content, FileOptions options) {
    // The lambda is mutable and owns its options, so a drop used by one request stays used for the
    // later ones. Calling ServeFile again sets it afresh.
    AnswerWith(std::move(route), [content = std::move(content), options](const ServerRequest& request) mutable {
        return FileReply(request, content, options);
    });
}

void TestServer::AnswerOnce(std::string route, ServerReply reply) {
    parts_->Change([&] { parts_->routes[route].queued.push_back(std::move(reply)); });
}

HeldReply TestServer::Hold(std::string route) {
    const auto held = std::make_shared<HeldReply::State>();
    held->monitor = parts_->monitor;
    parts_->Change([&] { parts_->holds.emplace_back(std::move(route), held); });
    return HeldReply(held);
}

void TestServer::ReleaseStalls() {
    parts_->Change([&] { parts_->stallsReleased = true; });
}

void TestServer::CloseConnections() {
    // Threads waiting on the monitor would not notice their connection closing, so the flag wakes
    // them first. It is lowered afterwards so that later replies can be held or stalled again.
    parts_->Change([&] { parts_->closing = true; });
    parts_->listener.CloseConnections();
    parts_->Change([&] { parts_->closing = false; });
}

void TestServer::Refuse() {
    parts_->listener.Refuse();
}

void TestServer::Listen() {
    parts_->listener.Listen();
}

std::vector<ServerRequest> TestServer::Requests(std::string_view route) const {
    // Returns copies, since serving threads may add to the list as soon as the lock is gone. An
    // empty route matches every path.
    const std::scoped_lock lock(parts_->monitor->mutex);
    std::vector<ServerRequest> found;
    std::ranges::copy_if(parts_->requests, std::back_inserter(found),
                         [&](const ServerRequest& request) { return request.path.ends_with(route); });
    return found;
}

}  // namespace reelpath
