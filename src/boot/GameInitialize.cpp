/*
 * Drives the start-up through several routines that signal each other with flags. Run prepares the
 * application, plays the logo and starts the held load of the configuration scene; LoadConfig and
 * then LoadConfigUi poll their loads and raise an ended flag at the hold point, while the logo's
 * and video's callbacks lead to videoFinished. When Run has seen all of these it releases the
 * scenes and sets loadFinished, and Update then starts the hand-over to the main menu, once. A
 * scene that fails to load goes to FailBoot.
 */
#include "boot/GameInitialize.h"

#include "config/AssetBundleHelper.h"
#include "saves/GameConfig.h"
#include "config/GameConfigSettings.h"
#include "boot/GameInitializeLogo.h"
#include "boot/GameInitializeParts.h"
#include "boot/GameInitializeVideo.h"
#include "saves/GameplayConfig.h"
#include "config/SceneConfig.h"
#include "framework/Platform/AchievementConfig.h"
#include "framework/Platform/IPlatform.h"
#include "framework/Platform/LocalPlatform.h"
#include "framework/Platform/LocalPlatformConfig.h"
#include "framework/Platform/Platform.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneOperation.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "ui/mission/UILoading.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Boot {

using namespace Brasswick::Engine;
using Dungeon::UI::ControllerManager;
using Dungeon::UI::UILoading;

namespace {

// Loads in the background with activation held; the watcher decides what follows.
std::shared_ptr<SceneOperation> StartHeldLoad(const std::string& sceneName)
{
    Application* app = Application::Current();
    if (!app) return nullptr;
    std::shared_ptr<SceneOperation> operation = app->Scenes().LoadSceneAsync(sceneName, LoadSceneMode::Additive);
    // Held like this, the load stops at kLoadedProgress until Run allows activation, so the scene
    // does not come alive while the intro is still playing.
    operation->SetAllowSceneActivation(false);
    return operation;
}

// Used for error messages only. Without an application the root is empty and the path comes out
// relative, such as scenes/Config.json.
std::string SceneFile(const std::string& sceneName)
{
    Application* app = Application::Current();
    const std::filesystem::path root = app ? app->Scenes().ContentRoot() : std::filesystem::path();
    return (root / "scenes" / (sceneName + ".json")).string();
}

} // namespace

GameInitialize::GameInitialize() = default;
GameInitialize::~GameInitialize() = default;

void GameInitialize::LoadFields(const FieldReader& fields)
{
    logoPath = fields.GetString("logo", logoPath);
    videoPath = fields.GetString("video", videoPath);
    skipObjectPath = fields.GetString("skipObject", skipObjectPath);
}

Saves::SaveState* GameInitialize::Save() const
{
    return Saves::SaveManager::Get();
}

// Resolves the parts before Start launches Run, which uses them. An empty reference is no error
// from here on: the boot skips that phase.
void GameInitialize::Awake()
{
    logo = GameInitializeParts::Find<GameInitializeLogo>(*this, "logo", logoPath);
    video = GameInitializeParts::Find<GameInitializeVideo>(*this, "video", videoPath);
    skipObject = GameInitializeParts::FindObject(*this, "skipObject", skipObjectPath);
    SetSkipObjectActive(false);
    if (GameInitializeLogo* part = logo.Get()) part->Initialize();
    if (GameInitializeVideo* part = video.Get()) part->Initialize();
}

void GameInitialize::Start()
{
    StartRoutine(Run());
}

void GameInitialize::SetSkipObjectActive(bool value)
{
    if (GameObject* hint = skipObject.Get()) hint->SetActive(value);
}

Routine GameInitialize::Run()
{
    Application* app = Application::Current();
    GameConfig::OVERRIDE_CONTROLLER_TYPE = true;
    GameConfig::OVERRIDED_CONTROLLER_TYPE = static_cast<int>(ControllerManager::CONTROLLER_TYPE::TOUCH);
    app->SetTargetFrameRate(kTargetFrameRate);
    app->SetScreenNeverSleeps(true);
    // A save swap that a crash or power cut interrupted is put back before anything lists or
    // loads a save.
    Saves::SaveManager::RecoverInterruptedSwaps();
    ChooseLanguage(GameConfig::GetLanguage());

    if (GameInitializeLogo* part = logo.Get()) {
        // On the logo, so that its Skip can stop it; waited for to its end callback.
        const RoutineHandle begin = part->StartRoutine(part->Begin([this] { LogoEnded(); }));
        // LogoEnded is called from inside the logo's own routine, so the video has normally been
        // started by the time this loop ends.
        while (app->Routines().IsRunning(begin)) {
            co_yield nullptr;
        }
        // A logo on an inactive object cannot run; the intro must still come.
        if (!begin.IsValid()) LogoEnded();
    } else {
        LogoEnded();
    }

    // The video phase is already under way here, so the bundles load behind it rather than before
    // it.
    co_yield AssetBundleHelper::LoadSharedBundles();
    // Kept low while the intro is on screen; it is raised again below, once the card has ended and
    // the scenes may activate.
    app->SetBackgroundLoadingPriority(ThreadPriority::Low);
    co_yield nullptr;

    // Must be assigned before LoadConfig starts, because that routine ends at once when it finds
    // no operation.
    loadConfig = StartHeldLoad(SceneConfig::CONFIG_SCENE_NAME);
    StartRoutine(LoadConfig());

    // A load that fails before raising its flag leaves this loop yielding; FailBoot has by then
    // requested the quit that ends it.
    while (!loadConfigEnded || !loadConfigUiEnded) {
        co_yield nullptr;
    }
    // Skipping opens only after both loads have reached the hold point, so cutting the card short
    // does not lead into a wait for them.
    if (GameInitializeLogo* part = logo.Get()) part->SetAllowSkip(true);
    if (GameInitializeVideo* part = video.Get()) part->SetAllowSkip(true);
    SetSkipObjectActive(true);

    while (!videoFinished) {
        co_yield nullptr;
    }
    if (loadConfig) loadConfig->SetAllowSceneActivation(true);
    // Still null when the UI scene was already loaded, since LoadConfig then starts no operation
    // for it.
    if (loadConfigUi) loadConfigUi->SetAllowSceneActivation(true);
    app->SetBackgroundLoadingPriority(ThreadPriority::High);
    InitializePlatform();
    GameConfigSettings::SetDefaultSettings();
    SetShaderColors();
    ShaderGlobals::SetGlobalFloat("CinematicMode", 0.0f);
    // Set last, because Update acts on it: the platform, settings and shader values have to be in
    // place before the main menu is loaded.
    loadFinished = true;
}

Routine GameInitialize::LoadConfig()
{
    // Goes on polling after the flag is raised, so that a failure during activation is still
    // reported. At progress 0.5 it merely yields; at 0.9 it raises loadConfigEnded and turns to
    // the UI scene, then keeps yielding until the operation is done.
    while (loadConfig) {
        if (loadConfig->Failed()) {
            FailBoot(loadConfig->Error());
            co_return;
        }
        if (!loadConfigEnded && loadConfig->Progress() >= kLoadedProgress) {
            loadConfigEnded = true;
            const std::string& ui = SceneConfig::CONFIG_UI_SCENE_NAME();
            if (AssetBundleHelper::IsSceneLoaded(ui)) {
                // Nothing to wait for: without this the boot would wait for ever.
                loadConfigUiEnded = true;
            } else {
                loadConfigUi = StartHeldLoad(ui);
                StartRoutine(LoadConfigUi());
            }
        }
        if (loadConfig->IsDone()) co_return;
        co_yield nullptr;
    }
}

Routine GameInitialize::LoadConfigUi()
{
    while (loadConfigUi) {
        if (loadConfigUi->Failed()) {
            FailBoot(loadConfigUi->Error());
            co_return;
        }
        // Completes the pair that Run waits for: loadConfigEnded was already set before this
        // routine was started.
        if (!loadConfigUiEnded && loadConfigUi->Progress() >= kLoadedProgress) loadConfigUiEnded = true;
        if (loadConfigUi->IsDone()) co_return;
        co_yield nullptr;
    }
}

// Reached from the logo's callback, or straight from Run when no logo can play. The video's
// routine is started on this component, unlike the logo's, so StopAllRoutines here ends it as
// well.
void GameInitialize::LogoEnded()
{
    if (GameInitializeVideo* part = video.Get()) {
        StartRoutine(part->Begin([this] { VideoEnded(); }));
    } else {
        VideoEnded();
    }
}

void GameInitialize::VideoEnded()
{
    videoFinished = true;
}

void GameInitialize::Update()
{
    // Comes before the guard, so the platform is updated in every frame of the boot, including
    // those before InitializePlatform has run.
    Brasswick::Platform::Platform::Update();
    if (!loadFinished || !videoFinished || mainMenuLoadingStarted) return;
    // Raised before the loading screen is looked for, so that a missing one fails the boot once
    // and not again in each following frame.
    mainMenuLoadingStarted = true;
    SetSkipObjectActive(false);
    if (!UILoading::Instance()) {
        FailBoot("\"" + SceneConfig::CONFIG_UI_SCENE_NAME() + "\" (" + SceneFile(SceneConfig::CONFIG_UI_SCENE_NAME())
                 + ") holds no loading screen");
        return;
    }
    UILoading::Show(kLoadingScreenDuration, &GameInitialize::GoToMainMenu);
}

Routine GameInitialize::GoToMainMenu()
{
    // Static: the unload below destroys the boot component while this routine goes on.
    co_yield AssetBundleHelper::UnloadSceneAsync(SceneConfig::INITIALIZE_SCENE_NAME);
    const std::string scene = SceneConfig::MAIN_MENU_SCENE_NAME();
    // Lives in the coroutine's frame, so the pointer handed to the load stays valid over all the
    // frames the load takes.
    std::string cause;
    co_yield AssetBundleHelper::LoadSceneAsync(scene, &cause);
    // The end of the load routine says nothing about success, so the presence of the scene
    // decides.
    if (!AssetBundleHelper::IsSceneLoaded(scene)) {
        // The builder's own words: the configuration has turned the log off when it said them.
        FailBoot("the scene \"" + scene + "\" (" + SceneFile(scene) + ") did not load" +
                 (cause.empty() ? std::string() : ": " + cause));
        co_return;
    }
    // Made active before the loading screen starts to hide.
    AssetBundleHelper::SetActiveScene(scene);
    UILoading::Hide(kLoadingScreenDuration);
}

// Works after the boot component is gone, as GoToMainMenu needs, because the message is kept in
// static storage. A later failure replaces an earlier message.
void GameInitialize::FailBoot(const std::string& message)
{
    // The configuration turns the engine's log off; an error that ends the run must be seen.
    Log::SetEnabled(true);
    bootFailure = message;
    Log::Error("Boot: " + message + "; the game cannot start");
    if (Application* app = Application::Current()) app->RequestQuit(kFailedExitCode);
}

void GameInitialize::ChooseLanguage(SystemLanguage language)
{
    LocalizationManager::SetCurrentLanguage(LocalizationManager::LanguageFor(language));
}

void GameInitialize::SetShaderColors()
{
    GameplayConfig::PublishShaderColors();
}

void GameInitialize::InitializePlatform()
{
    using namespace Brasswick::Platform;
    // Our local service stands in for the phone's store service.
    std::shared_ptr<LocalPlatformConfig> config;
    const FileSystem::PathResult data = Paths::DataDir();
    Application* app = Application::Current();
    if (data) {
        // The second argument is true for a headless run, and also when there is no application to
        // ask.
        config = std::make_shared<LocalPlatformConfig>(data.path, !app || app->IsHeadless());
    } else {
        Log::Error("Platform: no data folder (" + data.error + ")");
    }
    // Without a data folder config is still null here; the service is initialized all the same and
    // the boot goes on.
    Platform::Initialize(std::make_shared<LocalPlatform>(), config);
    Platform::Get()->SetAchievementUnlockConstraint(&AchievementConfig::AchievementUnlockConstraint);
    // The current campaign's options decide; a rule installed before start-up stays.
    if (!AchievementConfig::HasCampaignRule()) {
        AchievementConfig::SetCampaignRule(&Cindral::Saves::SaveDataStarholdSettings::CurrentCampaignAchievementsDisabled);
    }
}

// Also reached in a successful boot, when GoToMainMenu unloads the scene that holds this
// component.
void GameInitialize::OnDestroy()
{
    Brasswick::Platform::Platform::OnDestroy();
}

void GameInitialize::OnApplicationQuit()
{
    // Quitting during the boot ends the run at once: nothing of the boot goes on.
    StopAllRoutines();
    // Passes no exit code, unlike FailBoot, which asks for status 1.
    if (Application* app = Application::Current()) app->RequestQuit();
}

} // namespace Cindral::Boot
