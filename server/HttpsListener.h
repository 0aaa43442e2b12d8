// cpp-httplib's server, on the loopback address and set up for the way the game talks to it.
#pragma once

#include <httplib.h>

#include "Certificate.h"
#include "RequestDeadlines.h"

namespace reelpath {

class HttpsListener : public httplib::SSLServer {
public:
    // Takes the port, or a free one for 0. Throws when that fails or the certificate is of no use.
    HttpsListener(const Certificate& certificate, int port);

    int Port() const { return port_; }

    // Every handler calls this. The library would cut any reply to the ranges left in the request, and does not stop
    // them at the reply's end.
    static httplib::Ranges TakeRanges(const httplib::Request& request);
    // Every handler calls this first: the time that it takes to answer is not the client's.
    static void Answering() { RequestDeadlines::StopTheClock(); }

private:
    void Bind(int port);

    int port_ = 0;
    // Outlives the connections, which end when listening does.
    RequestDeadlines deadlines_;
};

}  // namespace reelpath
