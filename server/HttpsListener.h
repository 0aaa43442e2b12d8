// cpp-httplib's server, on the loopback address and set up for the way the game talks to it.
#pragma once

#include <httplib.h>

#include "Certificate.h"

namespace reelpath {

class HttpsListener : public httplib::SSLServer {
public:
    // Takes the port, or a free one for 0. Throws when that fails or the certificate is of no use.
    HttpsListener(const Certificate& certificate, int port);

    int Port() const { return port_; }

    // Every handler calls this. The library would cut any reply to the ranges left in the request, and does not stop
    // them at the reply's end.
    static httplib::Ranges TakeRanges(const httplib::Request& request);

private:
    void Bind(int port);

    int port_ = 0;
};

}  // namespace reelpath
