#include "GameLauncher.h"

#include "LaunchOptions.h"

#include "ai/AiTypes.h"
#include "boot/GameInitialize.h"
#include "boot/GameTypes.h"
#include "entities/NodeControllableData.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/FileSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/window/QualitySettings.h"
#include "platform/window/SdlWindowBackend.h"
#include "platform/window/Window.h"
#include "saves/GameConfig.h"
#include "saves/SaveManager.h"
#include "ui/contexts/ContextsContent.h"

#include <csignal>
#include <cstdlib>
#include <optional>

namespace Cindral::App {

namespace {

volatile std::sig_atomic_t stopRequested = 0;

} // namespace

void GameLauncher::RequestStop()
{
    stopRequested = 1;
}

std::string GameLauncher::HeadlessReason(const LaunchOptions& options)
{
    if (options.headless) {
        return "--headless was given";
    }
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
        return "no display found";
    }
    return {};
}

int GameLauncher::Run(const LaunchOptions& options)
{
    using namespace Brasswick::Engine;
    stopRequested = 0;

    Paths::SetDataDirOverride(options.dataDir);
    Paths::SetContentDirOverride(options.contentDir);
    const auto dataDir = Paths::DataDir();
    if (!dataDir) {
        Log::Error("Cannot use the data folder: " + dataDir.error);
        return 1;
    }
    const auto contentDir = Paths::ContentDir();
    if (!contentDir) {
        Log::Error("Cannot find the content folder: " + contentDir.error);
        return 1;
    }
    if (options.seed) {
        Random::InitState(*options.seed);
    }

    // The node types and variable kinds the game's behaviour trees may use, for the whole run;
    // they outlive the trees read through them.
    BehaviourNodeRegistry behaviourNodes;
    SharedVariableKinds behaviourKinds;
    // AI nodes: the game's own node types and variable kinds.
    if (!Cindral::Dungeon::AI::AiTypes::Register(behaviourNodes, behaviourKinds)) {
        Log::Error("The AI's behaviour-tree node types could not all be registered");
    }
    // The game's definitions, current for the asset fields of its scenes while the game runs.
    TypeRegistry types;
    ContentRegistry content(types);
    if (!Cindral::Boot::GameTypes::RegisterAssets(content)) {
        Log::Error("The game's content types could not all be registered");
    }
    // Set before the definitions are read, so that a unit profile naming a tree that is not
    // there (or does not read) drops its definition with an error.
    Cindral::Dungeon::Entities::NodeControllableData::SetBehaviourTrees(
        Cindral::Dungeon::Entities::NodeControllableData::ContentBehaviourTrees(contentDir.path, behaviourNodes,
                                                                                behaviourKinds));
    content.Load(contentDir.path);  // each problem is logged, naming its file
    // A screen's context without its definition still runs, with no behaviours: say which.
    Cindral::Contexts::ContextsContent::CheckDefinitions(content);
    ContentRegistry::SetCurrent(&content);
    // Nothing of the game may point into the content once it goes: the entity factories and
    // the context system the configuration scene set up (with its contexts' singletons).
    struct ContentInUse {
        ContentRegistry& registry;
        ~ContentInUse() { Cindral::Boot::GameTypes::ReleaseContent(registry); }
    } contentInUse{content};
    // The configuration scene turns the engine's log off; what the launcher says after the
    // run, and a later run in the same process, still need it.
    const bool logWasEnabled = Log::IsEnabled();

    Cindral::Boot::GameInitialize::ClearBootFailure();
    std::string why = HeadlessReason(options);
    std::unique_ptr<SdlWindowBackend> window;
    if (why.empty()) {
        window = SdlWindowBackend::Open("Cindral", kWindowWidth, kWindowHeight, false, why);
    }
    if (window) {
        Log::Info("Running in a window: " + window->Describe());
    } else {
        Log::Info("Running headless: " + why);
    }
    Application app(contentDir.path, window == nullptr);
    if (!Cindral::Boot::GameTypes::RegisterComponents(app.Components())) {
        Log::Error("The game's scene components could not all be registered");
    }
    if (!Cindral::Boot::GameTypes::RegisterStateBehaviours(app.Animation().Hooks())) {
        Log::Error("The game's animator state hooks could not all be registered");
    }
    if (window) {
        app.GetWindow().SetBackend(std::move(window));
        app.SetTargetFrameRate(kFrameRate);
        QualitySettings::SetVSyncCount(0);
    }
    std::string error;
    // The developer start: the opened scene's mission state starts its test mission once.
    const std::string firstScene = options.openScene.empty() ? std::string(FirstScene) : options.openScene;
    if (!options.openScene.empty()) {
        Cindral::Boot::GameConfig::OVERRIDE_FIRST_LOADED_SCENE = true;
        Cindral::Boot::GameConfig::DEVELOPER_RUN = true;
    }
    if (!app.Scenes().LoadScene(firstScene, LoadSceneMode::Single, &error)) {
        Log::Error("Cannot load the first scene: " + error);
        return 1;
    }

    std::optional<std::int64_t> frames = options.frames;
    if (!options.screenshot.empty() && !frames) frames = kScreenshotFrames;
    std::int64_t frame = 0;
    while (!app.IsQuitRequested() && !stopRequested && (!frames || frame < *frames)) {
        if (!options.screenshot.empty() && frame + 1 == *frames) {
            app.Render().CaptureScreenshotTo(options.screenshot);
        }
        app.Tick();
        ++frame;
    }
    app.Shutdown();
    // The campaign goes with the game it ran in: left to the program's exit, its records would
    // outlive the game's registries and events they still hold.
    Cindral::Saves::SaveManager::Unload();
    Log::SetEnabled(logWasEnabled);
    const bool shot = options.screenshot.empty() || !app.Render().WrittenScreenshots().empty();
    if (!options.screenshot.empty()) {
        if (shot) Log::Info("Screenshot written to " + FileSystem::Quote(options.screenshot));
        else Log::Error("No screenshot written to " + FileSystem::Quote(options.screenshot));
    }
    if (app.ExitCode() != 0) {
        // The run's last word carries what ended it: the log may have been off when it was said.
        const std::string& cause = Cindral::Boot::GameInitialize::BootFailure();
        Log::Error("The run ended with exit code " + std::to_string(app.ExitCode()) +
                   (cause.empty() ? std::string() : ": " + cause));
        return app.ExitCode();
    }
    return shot ? 0 : 1;
}

} // namespace Cindral::App
