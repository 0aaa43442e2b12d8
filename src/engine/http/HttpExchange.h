// A transfer whose reply is wanted whole: in memory, or in the file that the request names.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>

#include "engine/http/HttpTransfer.h"

namespace reelpath {

class HttpExchange : public HttpTransfer {
public:
    // Both are called on the worker's thread.
    struct Listener {
        std::function<void(float)> onProgress;
        std::function<void(HttpResponse)> onResponse;
    };

    HttpExchange(const HttpRequest& request, size_t maxBodySize, Listener listener);

private:
    void OnHead(int status, const HttpHeaders& headers) override;
    bool OnBody(std::string_view bytes) override;
    void OnEnd(const std::optional<HttpFailure>& failure) override;

    // Tells of the file call that has just failed.
    std::string WriteFailure() const;

    Path saveTo_;
    size_t maxBodySize_;
    Listener listener_;

    HttpResponse response_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
    std::int64_t announcedBytes_ = 0;
    std::int64_t receivedBytes_ = 0;
};

}  // namespace reelpath
