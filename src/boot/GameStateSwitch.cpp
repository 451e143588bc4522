#include "boot/GameStateSwitch.h"

#include "config/AssetBundleHelper.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "saves/ConfigLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/routines/WaitForSecondsRealtime.h"
#include "platform/scene/SceneManager.h"
#include "ui/mission/UILoading.h"

#include <memory>

namespace Cindral::Boot {

using namespace Brasswick::Engine;

namespace {

// The loading screen's fades take 0.5 s whatever duration is passed; any positive one asks for a fade.
constexpr float kShow = 0.3f;
constexpr float kHide = 1.0f;
constexpr float kFade = 0.5f;

void ReleaseUnusedAssets()
{
    if (Application* app = Application::Current()) {
        app->Scenes().ReleaseUnusedAssets();
    }
}

} // namespace

Routine GameStateSwitch::Run(const GameStateConfig::State& target, std::function<void()> callback, bool show)
{
    if (running) {
        Log::Warning("[GameStateSwitch] a state switch is already running; this request is ignored");
        return Routine();
    }
    return Switch(target, std::move(callback), show);
}

Routine GameStateSwitch::Switch(const GameStateConfig::State& target, std::function<void()> callback, bool show)
{
    // Set when the body starts, not when the routine is made: a routine that is never started
    // (its owner inactive) must not block every later switch. Cleared however it ends, stopped
    // with its owner included.
    running = true;
    struct Guard {
        ~Guard() { running = false; }
    } guard;

    if (show) {
        Dungeon::UI::UILoading::Show(kShow);
        co_yield WaitForSecondsRealtime(kFade);
    }
    if (auto* config = Brasswick::Libraries::ConfigLibrary::Instance()) {
        config->Clean();
    }
    // Listed now, while the leaving state's managers can still name their extra scenes.
    const std::vector<std::string> unloads = GameStateConfig::Current().GetUnloadScenes();
    for (const std::string& scene : unloads) {
        if (!scene.empty()) {
            co_yield AssetBundleHelper::UnloadSceneAsync(scene);
        }
    }
    GameStateConfig::Current(target);
    Brasswick::GameSystems::Contexts::GameContextSystem::ResetContexts(true);
    ReleaseUnusedAssets();
    if (callback) {
        callback();
    }
    bool failed = false;
    for (const std::string& scene : target.GetLoadScenes()) {
        if (scene.empty()) {
            continue;
        }
        co_yield AssetBundleHelper::LoadSceneAsync(scene);
        if (!AssetBundleHelper::IsSceneLoaded(scene)) {
            Log::Error("[GameStateSwitch] the scene \"" + scene + "\" could not be loaded");
            failed = true;
        }
    }
    AssetBundleHelper::SetActiveScene(target.GetActiveScene());
    for (std::int32_t frame = 0; frame < target.GetNbWaitFrameAfterLoading(); ++frame) {
        co_yield nullptr;
    }
    ReleaseUnusedAssets();
    // A state whose scene could not load cannot hide the screen itself: never leave it covered.
    if (target.AutomaticallyHideLoadingScreen() || failed) {
        Dungeon::UI::UILoading::Hide(kHide);
    }
}

} // namespace Cindral::Boot
