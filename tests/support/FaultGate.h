// Stands between the game and the local server. It passes every request on and its answer back, and fails the first
// request of one call in the way that a test chooses. A call is a path, and for the analytics reports the path with
// the report's event, as "/reportapi/report/manage#app_launch".
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "support/TestServer.h"

namespace reelpath {

enum class Fault {
    // Nothing listens on the port when the client connects.
    Refused,
    // The server's answer, cut off halfway through its body.
    Cut,
    Unauthorized,
    TooManyRequests,
    ServerError,
    // Bytes that are not JSON, with the status 200.
    Garbage,
    // The server's code for a token that has expired.
    ExpiredToken,
    // A code that the game has no words for.
    UnknownCode,
    // The server's answer, whose body waits until ReleaseLate.
    Late,
};

std::string_view FaultName(Fault fault);

class FaultGate {
public:
    // `upstream` is the origin of the server, whose certificate is that file.
    FaultGate(std::string upstream, Path upstreamCertificate);
    ~FaultGate();

    std::string Url() const { return front_.Url(); }
    Path CertificateFile() const { return front_.CertificateFile(); }

    // Only the first request of `call` from then on fails.
    void Arm(std::string call, Fault fault);
    bool HasStruck() const;
    // Those that came through, the failed one included, in the order of their arrival.
    std::vector<std::string> Calls() const;
    // Lets a late answer go on, and any later one.
    void ReleaseLate();

    // Each line of the client's log. The client names each request in its log as it sends it, which is the moment
    // to stop listening for a refusal; its report of the failure is the moment to listen again.
    void OnClientLog(std::string_view line);

    static std::string CallOf(std::string_view path, std::string_view body);

private:
    ServerReply Pass(const ServerRequest& request);
    bool TakesTheFault(const std::string& call);

    std::string upstream_;
    Path upstreamCertificate_;
    mutable std::mutex mutex_;
    std::string armedCall_;
    Fault fault_ = Fault::Cut;
    bool isArmed_ = false;
    bool hasStruck_ = false;
    bool isRefusing_ = false;
    std::vector<std::string> calls_;
    // Last, since its threads call Pass.
    TestServer front_;
};

}  // namespace reelpath
