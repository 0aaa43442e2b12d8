#include "core/ServerAPI.h"

namespace reelpath::Const::ServerAPI {
namespace {

std::string chosenOrigin;
// Settled by the first address, so that all calls of a run go to one server.
std::string settledOrigin;

}  // namespace

std::string ServerUrl() {
    if (!chosenOrigin.empty()) return chosenOrigin;
    return IsDebug ? REELPATH_TEST_SERVER : REELPATH_SERVER;
}

void UseServer(std::string origin) {
    chosenOrigin = std::move(origin);
    settledOrigin.clear();
}

std::string Endpoint::Url() const {
    if (settledOrigin.empty()) settledOrigin = ServerUrl();
    return settledOrigin + std::string(path);
}

}  // namespace reelpath::Const::ServerAPI
