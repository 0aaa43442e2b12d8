#include "support/StandInBrowser.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace reelpath {
namespace {

constexpr char kAsked[] = "asked";

}  // namespace

StandInBrowser::StandInBrowser() : path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    {
        std::ofstream script(bin_.Get() / "xdg-open");
        script << "#!/bin/sh\necho \"$1\" > '" << (bin_.Get() / kAsked).string() << "'\n";
    }
    std::filesystem::permissions(bin_.Get() / "xdg-open", std::filesystem::perms::owner_all);
    setenv("PATH", (bin_.Get().string() + ":" + path_).c_str(), 1);
}

StandInBrowser::~StandInBrowser() {
    setenv("PATH", path_.c_str(), 1);
}

std::string StandInBrowser::AskedUrl() const {
    const Path asked = bin_.Get() / kAsked;
    for (int i = 0; i < 200 && !std::filesystem::exists(asked); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream answer(asked);
    std::string url;
    std::getline(answer, url);
    return url;
}

}  // namespace reelpath
