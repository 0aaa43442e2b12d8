/*
 * Starts HTTP calls on a worker and brings their answers back through Background. Each call has a
 * State shared by the caller's HttpCall, the client's list and the transfer's listeners. Closing
 * it takes the callback out, so of an answer, a Cancel and the client's end, the first wins and
 * the others find nothing to do.
 */
#include "engine/http/HttpClient.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/http/HttpExchange.h"
#include "engine/http/HttpRules.h"
#include "engine/http/HttpStream.h"
#include "engine/http/HttpWorker.h"
#include "engine/system/Background.h"

namespace reelpath {

struct HttpCall::State {
    bool IsOpen() const { return worker != nullptr; }

    HttpClient::Callback Close() {
        worker = nullptr;
        // Emptied as it is returned, so the callback can run once at most.
        return std::exchange(done, nullptr);
    }

    std::atomic<float> progress = 0;
    std::atomic<bool> isPosted = false;

    // The rest is the main thread's. The client holds the state until it is closed, so `done` never dies elsewhere.
    HttpClient::Callback done;
    HttpWorker* worker = nullptr;
    // Weak, because the transfer's listeners hold this state; a strong pointer would keep both
    // alive for ever.
    std::weak_ptr<HttpTransfer> transfer;
};

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    return FindHeader(headers, name);
}

float HttpCall::Progress() const {
    return state_ ? state_->progress.load() : 0;
}

void HttpCall::Cancel() const {
    if (!state_ || !state_->IsOpen()) return;
    if (const auto transfer = state_->transfer.lock()) state_->worker->Cancel(*transfer);
    // An answer that is already posted still arrives, but finds no callback.
    state_->Close();
}

HttpClient::HttpClient(const HttpOptions& options, Path assetsFolder)
    : assetsFolder_(std::move(assetsFolder)), worker_(std::make_unique<HttpWorker>(options)) {
    busyWatch_ = Background::Get().onIsBusy.Subscribe([this](bool& busy) { busy |= IsWaiting(); });
}

bool HttpClient::IsWaiting() const {
    // Once its answer is posted, a call no longer counts here, although its callback has yet to
    // run.
    return std::ranges::any_of(calls_, [](const auto& call) { return call->IsOpen() && !call->isPosted; });
}

HttpClient::~HttpClient() {
    // The callbacks are dropped without being called. worker_ is destroyed after this, so answers
    // that it still posts find their calls closed.
    for (const auto& call : std::exchange(calls_, {})) call->Close();
}

bool HttpClient::IsIdle() const {
    return std::ranges::none_of(calls_, &HttpCall::State::IsOpen);
}

void HttpClient::Linger(std::chrono::milliseconds longest) const {
    const auto deadline = std::chrono::steady_clock::now() + longest;
    // Waits for the answers to be posted, not for their callbacks.
    while (IsWaiting() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

HttpCall HttpClient::Send(HttpRequest request, Callback done) {
    const auto call = std::make_shared<HttpCall::State>();
    const auto onProgress = [call](float progress) { call->progress = progress; };
    const auto onResponse = [call](HttpResponse response) {
        Background::Get().Post([call, response = std::move(response)] {
            // Closed before the callback runs, so that inside it the call no longer counts as
            // open.
            if (const Callback callback = call->Close()) callback(response);
        });
        // Set after the post. The other way round, there would be a moment when the call is not
        // waiting and its answer is not yet with Background.
        call->isPosted = true;
    };
    const auto exchange = std::make_shared<HttpExchange>(request, worker_->Options().maxBodySize,
                                                         HttpExchange::Listener{onProgress, onResponse});
    call->done = std::move(done);
    call->worker = worker_.get();
    call->transfer = exchange;

    // Closed calls stay in the list until the next Send, which is why IsWaiting and IsIdle check
    // each one.
    std::erase_if(calls_, [](const auto& earlier) { return !earlier->IsOpen(); });
    calls_.push_back(call);
    // Comes last, because the answer may arrive on another thread at once and needs the state
    // filled in.
    worker_->Start(exchange);
    return HttpCall(call);
}

void HttpClient::ProbeAsset(std::string_view name, std::function<void(bool)> done) {
    const auto path = PathInside(assetsFolder_, name);
    // A name without a path inside the assets folder counts as missing. The file is looked up now,
    // and the result is posted like an answer.
    Background::Get().Post([exists = path && IsFile(*path), done = std::move(done)] { done(exists); });
}

std::shared_ptr<ByteStream> HttpClient::OpenStream(const std::string& url) {
    return HttpStream::Open(*worker_, url);
}

}  // namespace reelpath
