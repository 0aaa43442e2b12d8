/*
 * Settles the program's two folders once, at construction, and stands between the game and its
 * host for opening web pages and quitting. A missing game folder is an error, while a missing data
 * folder is made.
 */
#include "engine/system/Application.h"

#include <cstdlib>

#include <SDL.h>

#include "engine/system/Error.h"

namespace reelpath {

Application::Application(const Path& gameFolder, const Path& dataFolder) {
    std::error_code error;
    if (!std::filesystem::is_directory(gameFolder, error)) {
        throw Error("the game folder {} does not exist", gameFolder.string());
    }
    std::filesystem::create_directories(dataFolder, error);
    if (error) throw Error("cannot make the data folder {}: {}", dataFolder.string(), error.message());
    gameFolder_ = std::filesystem::absolute(gameFolder);
    // canonical needs an existing path, so this waits until the folder has been made.
    dataFolder_ = std::filesystem::canonical(dataFolder);
}

Path Application::DefaultGameFolder() {
    const std::unique_ptr<char, void (*)(void*)> executableFolder(SDL_GetBasePath(), SDL_free);
    // An executable in /opt/demo/bin/ gives /opt/demo/game.
    return (Path(executableFolder ? executableFolder.get() : ".") / "../game").lexically_normal();
}

Path Application::DefaultDataFolder() {
    // An empty variable counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return Path(data) / "reelpath";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/reelpath";
}

bool Application::OpenUrl(const std::string& url) const {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("Not a web address: {}", url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open {} in the browser: {}", url, SDL_GetError());
    return false;
}

void Application::RequestQuit() {
    if (quitting_) return;
    QuitRequest request;
    onQuitRequested.Emit(request);
    // Once set, it stays set, even if a listener has called RequestQuit itself and this outer
    // request is then cancelled.
    quitting_ |= !request.cancelled;
}

}  // namespace reelpath
