/*
 * Gathers a reply piece by piece and hands it over as one HttpResponse. OnHead decides where the
 * body goes, OnBody stores it and reports progress, and OnEnd closes the file and calls
 * onResponse. What the first two throw is caught in HttpTransfer's callbacks and comes back as the
 * failure given to OnEnd.
 */
#include "engine/http/HttpExchange.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/http/HttpRules.h"
#include "engine/system/Error.h"

namespace reelpath {
namespace {

bool IsSuccess(int status) {
    return status / 100 == 2;
}

}  // namespace

HttpExchange::HttpExchange(const HttpRequest& request, size_t maxBodySize, Listener listener)
    : HttpTransfer(request),
      saveTo_(request.method == HttpRequest::Method::Head ? Path() : request.saveTo),
      maxBodySize_(maxBodySize),
      listener_(std::move(listener)) {}

void HttpExchange::OnHead(int status, const HttpHeaders& headers) {
    response_.status = status;
    response_.headers = headers;
    announcedBytes_ = ContentLength(headers).value_or(0);
    // With another status the file is not opened, so an earlier copy stays untouched and the body
    // of the error is kept in memory.
    if (saveTo_.empty() || !IsSuccess(status)) return;

    std::error_code ignored;  // a folder that cannot be made fails the opening below
    std::filesystem::create_directories(saveTo_.parent_path(), ignored);
    file_.reset(std::fopen(saveTo_.c_str(), "wbe"));
    if (!file_) throw Error("{}", WriteFailure());
}

bool HttpExchange::OnBody(std::string_view bytes) {
    if (file_) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) throw Error("{}", WriteFailure());
    } else {
        // The body never grows past the limit, so the subtraction cannot wrap: with a limit of 100
        // and 90 held, 10 more bytes pass and 11 are refused.
        if (bytes.size() > maxBodySize_ - response_.body.size()) {
            throw UnreadableReply("the reply is larger than {} bytes", maxBodySize_);
        }
        response_.body += bytes;
    }
    // A file may be far larger than any reply that is kept in memory.
    if (file_) TakePiece(bytes.size());
    receivedBytes_ += std::ssize(bytes);
    if (announcedBytes_ > 0) listener_.onProgress(std::min(1.0f, 1.0f * receivedBytes_ / announcedBytes_));
    return true;
}

void HttpExchange::OnEnd(const std::optional<HttpFailure>& failure) {
    std::optional<HttpFailure> ending = failure;
    // Buffered bytes may reach the disk only now, so a failed close spoils a good reply. The
    // release keeps the deleter from closing the file again.
    if (file_ && std::fclose(file_.release()) != 0 && !failure) ending = HttpFailure{WriteFailure()};

    if (ending) {
        response_ = {};
        response_.error = ending->reason;
        response_.failure = ending->kind;
    } else {
        if (!IsSuccess(response_.status)) {
            response_.error = fmt::format("HTTP status {}", response_.status);
            response_.failure = HttpFailureKind::Status;
        }
        listener_.onProgress(1);
    }
    listener_.onResponse(std::move(response_));
}

std::string HttpExchange::WriteFailure() const {
    const std::error_code cause(errno, std::generic_category());
    return fmt::format("cannot write {}: {}", saveTo_.string(), cause.message());
}

}  // namespace reelpath
