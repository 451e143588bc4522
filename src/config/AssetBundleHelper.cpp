/*
 * Wraps the current application's scene manager in static calls that keep no state of their own:
 * the manager is looked up again through Scenes() for each. The immediate scene calls answer false
 * when there is no application. The routines that load or unload start an operation and yield
 * until it is done. The IfNotLoaded forms test first, so a scene already there is not added a
 * second time.
 */
#include "config/AssetBundleHelper.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneOperation.h"

#include <algorithm>
#include <cctype>

namespace Cindral::Boot {

using namespace Brasswick::Engine;

namespace {

// Null when no application is current, which every caller here tests for.
SceneManager* Scenes()
{
    Application* app = Application::Current();
    return app ? &app->Scenes() : nullptr;
}

} // namespace

std::string AssetBundleHelper::GetBundlePath(const std::string& bundleName)
{
    SceneManager* scenes = Scenes();
    const std::string root = scenes ? scenes->ContentRoot().generic_string() : std::string();
    return root + "/AssetBundles/" + bundleName;
}

std::string AssetBundleHelper::GetSceneBundlePath(const std::string& sceneName)
{
    std::string lower = sceneName;
    // The unsigned char parameter keeps bytes above 127 from reaching std::tolower as negative
    // values, for which its behaviour is undefined.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "Hub_01" becomes "scenes/hub_01", so the path ends in "/AssetBundles/scenes/hub_01".
    return GetBundlePath("scenes/" + lower);
}

Routine AssetBundleHelper::LoadSharedBundles()
{
    co_return;
}

bool AssetBundleHelper::LoadScene(const std::string& sceneName)
{
    SceneManager* scenes = Scenes();
    return scenes && scenes->LoadScene(sceneName, LoadSceneMode::Additive) != nullptr;
}

bool AssetBundleHelper::IsSceneLoaded(const std::string& sceneName)
{
    SceneManager* scenes = Scenes();
    return scenes && scenes->IsLoaded(sceneName);
}

bool AssetBundleHelper::LoadSceneIfNotLoaded(const std::string& sceneName)
{
    // A scene already loaded answers true at the first test, and LoadScene is not called.
    return IsSceneLoaded(sceneName) || LoadScene(sceneName);
}

// The name is taken by value because a coroutine can run on after the call that made it has
// returned. The string behind `error` must likewise live until the routine ends.
Routine AssetBundleHelper::LoadSceneAsync(std::string sceneName, std::string* error)
{
    SceneManager* scenes = Scenes();
    if (!scenes) {
        if (error) *error = "there is no application to load it";
        co_return;
    }
    std::shared_ptr<SceneOperation> operation = scenes->LoadSceneAsync(sceneName, LoadSceneMode::Additive);
    while (!operation->IsDone()) {
        co_yield nullptr;
    }
    // A successful load leaves *error as it was, so it tells a failure only if it was empty
    // before.
    if (error && operation->Failed()) *error = operation->Error();
}

Routine AssetBundleHelper::LoadSceneAsyncIfNotLoaded(std::string sceneName)
{
    if (IsSceneLoaded(sceneName)) {
        co_return;
    }
    co_yield LoadSceneAsync(std::move(sceneName));
}

Routine AssetBundleHelper::UnloadSceneAsync(std::string sceneName)
{
    Log::Info("Unloading " + sceneName);
    SceneManager* scenes = Scenes();
    // Having no application counts as the scene not being loaded, with the same warning.
    if (!scenes || !scenes->IsLoaded(sceneName)) {
        Log::Warning("Scene not loaded " + sceneName);
        co_return;
    }
    std::shared_ptr<SceneOperation> operation = scenes->UnloadSceneAsync(sceneName);
    while (!operation->IsDone()) {
        co_yield nullptr;
    }
    // The scene manager may be gone if the application shut down while we waited.
    if (SceneManager* still = Scenes()) {
        still->ReleaseUnusedAssets();
    }
}

bool AssetBundleHelper::SetActiveScene(const std::string& sceneName)
{
    SceneManager* scenes = Scenes();
    return scenes && scenes->SetActiveScene(scenes->GetSceneByName(sceneName));
}

} // namespace Cindral::Boot
