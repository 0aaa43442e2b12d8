/*
 * Builds the running game in a fixed order: the engine, the server address and the lookups shared
 * through GameManager, the layout types, and last the first scene.
 */
#include "app/Game.h"

#include "app/FormRegistry.h"
#include "app/GameProcedures.h"
#include "core/AssetUtility.h"
#include "core/CoreTypes.h"
#include "core/GameManager.h"
#include "core/ServerAPI.h"
#include "framework/FindService.h"
#include "framework/FrameworkTypes.h"
#include "frontend/publisher/QavlUserListenerProxyCustom.h"
#include "media/MediaPlayerComponent.h"
#include "media/MediaTypes.h"
#include "net/PlayerDataModel.h"
#include "story/StoryTypes.h"

namespace reelpath {

Game::Game(const Options& options) : engine_(options.engine), scenes_(AssetUtility::GetSceneAsset("Main")) {
    Const::ServerAPI::UseServer(options.server);
    GameManager::findUserId = [] { return PlayerDataModel::Instance().user_id; };
    // The lambda keeps the player it found and searches again only when its Ref has become empty.
    GameManager::findMediaPlayer = [found = Ref<MediaPlayerComponent>()]() mutable -> MediaPlayerComponent& {
        if (!found) found = TryFindService<MediaPlayerComponent>(GameManager::Base());
        return *found;
    };

    LayoutTypes& types = LayoutTypes::Get();
    AddFrameworkTypes(types);
    AddCoreTypes(types);
    AddMediaTypes(types);
    AddStoryTypes(types);
    AddFormTypes(types);
    types.Add<GameProcedures>("GameProcedures");
    types.Add<QavlUserListenerProxyCustom>("QavlUserListenerProxyCustom");
    // Comes last, since the scene's objects are made from the types added above.
    scenes_.LoadFirstScene();
}

}  // namespace reelpath
