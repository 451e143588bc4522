/*
 * Starts an additive scene load and yields until the operation reports that it is done; with no
 * current application, or with the scene already loaded, it ends without yielding.
 */
#include "boot/AssetBundleHelper.h"

#include "platform/core/Application.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneOperation.h"

namespace Cindral::Boot {

using namespace Brasswick::Engine;

Routine AssetBundleHelper::LoadSceneAsyncIfNotLoaded(std::string sceneName)
{
    Application* app = Application::Current();
    if (!app || app->Scenes().IsLoaded(sceneName)) {
        co_return;
    }
    std::shared_ptr<SceneOperation> operation = app->Scenes().LoadSceneAsync(sceneName, LoadSceneMode::Additive);
    while (!operation->IsDone()) {
        co_yield nullptr;
    }
}

} // namespace Cindral::Boot
