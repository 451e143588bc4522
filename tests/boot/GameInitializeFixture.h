/*
 * Boots the game for a test and steps it frame by frame. The constructor points the data folder,
 * the settings store and the platform service at temporary stand-alone state and copies the
 * content, and Boot then opens the first scene and picks out its components. A test can therefore
 * change files, settings or the platform's language between construction and Boot. Afterwards Tick
 * and TickUntil drive the frames, and the destructor takes the application down before it resets
 * the process-wide state.
 */
#pragma once

#include "SettingsFixture.h"

#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include "saves/GameConfig.h"
#include "config/GameConfigSettings.h"
#include "boot/GameInitialize.h"
#include "boot/GameInitializeLogo.h"
#include "boot/GameInitializeVideo.h"
#include "saves/GameStateConfig.h"
#include "boot/GameStateSwitch.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/GameContextTemporary.h"
#include "framework/Log/Log.h"
#include "framework/Log/LogConfigDefault.h"
#include "framework/Platform/AchievementConfig.h"
#include "framework/Platform/Platform.h"
#include "platform/core/Application.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/StoreGameService.h"
#include "platform/settings/KeyValueStore.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/window/Cursor.h"
#include "platform/window/QualitySettings.h"
#include "support/ContextSingletons.h"
#include "ui/input/ControllerManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// The real boot on a copy of the shipped content (so a test may break a file of it), with a
// headless application whose frames the test steps; the data folder and the settings store
// are temporary, and every process-wide switch the boot and the configuration scene touch is
// put back afterwards.
class GameInitializeFixture : public ::testing::Test {
protected:
    GameInitializeFixture()
    {
        using namespace Brasswick::Engine;
        Paths::SetDataDirOverride(folder.Path() / "data");
        PlayerPrefs::ResetForTests();
        // The folder is created before the settings store is pointed at it.
        std::filesystem::create_directories(folder.Path() / "prefs");
        PlayerPrefs::SetFolderForTests(folder.Path() / "prefs");
        Brasswick::Platform::Platform::ResetForTests();
        platform->language = SystemLanguage::English;
        Brasswick::Platform::Platform::Initialize(platform, nullptr);
        ResetProcessState();
        // Cleared so that a test can see the boot's start routine turn the override on and set the
        // type to 2.
        Cindral::Boot::GameConfig::OVERRIDE_CONTROLLER_TYPE = false;
        Cindral::Boot::GameConfig::OVERRIDED_CONTROLLER_TYPE = 0;
        std::filesystem::copy(SceneTests::ContentDir(), Content(), std::filesystem::copy_options::recursive);
    }
    // Teardown order matters: the application goes first, so its scenes are destroyed before the
    // services, settings and paths they work with are reset.
    ~GameInitializeFixture() override
    {
        using namespace Brasswick;
        app.reset();
        // What the configuration scene switches for the whole process.
        Log::Log::Initialize(std::make_shared<Log::LogConfigDefault>());
        // The configuration turns the engine's log off for the whole process, and later tests
        // count log entries.
        Engine::Log::SetEnabled(true);
        using namespace GameSystems::Contexts;
        ForgetContextSingletons();
        Platform::Platform::ResetForTests();
        Platform::AchievementConfig::SetCampaignRule({});
        Engine::StoreGameService::Reset();
        Engine::PlayerPrefs::ResetForTests();
        Engine::Paths::Reset();
        ResetProcessState();
        // These are the values the constants test expects, true and the number of the touch type.
        Cindral::Boot::GameConfig::OVERRIDE_CONTROLLER_TYPE = true;
        Cindral::Boot::GameConfig::OVERRIDED_CONTROLLER_TYPE = 2;
    }

    // Runs before and after each test, so a test neither inherits such state nor passes it on.
    static void ResetProcessState()
    {
        using namespace Brasswick::Engine;
        QualitySettings::Reset();
        Cursor::Reset();
        ShaderGlobals::Reset();
        LocalizationManager::Reset();
        // The event is static, so handlers added during one boot would otherwise outlast it.
        Cindral::Boot::GameConfigSettings::OnSettingsApplied.Clear();
        Cindral::Boot::GameStateConfig::ResetForTests();
        Cindral::Boot::GameStateSwitch::ResetForTests();
        // The mouse, and no type forced: the configuration's device manager forces touch as it
        // wakes, and that outlives the application.
        Cindral::Dungeon::UI::ControllerManager::ResetForTests();
    }

    std::filesystem::path Content() const { return folder.Path() / "content"; }
    void RemoveContent(const std::string& relative) const { std::filesystem::remove(Content() / relative); }
    // A failed ASSERT leaves only this helper, not the test that called it; the same goes for
    // Boot.
    void WriteContent(const std::string& relative, const std::string& text) const
    {
        ASSERT_TRUE(Brasswick::Engine::FileSystem::WriteFileAtomic(Content() / relative, text));
    }
    // Opens the boot scene as the game does; the boot component wakes at once.
    void Boot()
    {
        // The new application is built before the assignment destroys an old one, so a test that
        // boots more than once calls app.reset() first to keep the two from overlapping.
        app = std::make_unique<Brasswick::Engine::Application>(Content());
        ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
        Brasswick::Engine::Scene* scene =
            app->Scenes().LoadScene("Initialize", Brasswick::Engine::LoadSceneMode::Single);
        ASSERT_NE(scene, nullptr);
        // Relies on the boot component sitting on the first root object of the scene.
        boot = scene->GetRootGameObjects()[0]->GetComponent<Cindral::Boot::GameInitialize>();
        ASSERT_NE(boot, nullptr);
        logo = boot->logo.Get();
        video = boot->video.Get();
    }

    void Tick(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) app->Tick();
    }
    // Ticks until the condition holds; the frames it took, or -1 when it did not within max.
    int TickUntil(const std::function<bool()>& condition, int max = 600)
    {
        // The condition is tested before each tick, so one that already holds returns 0 without a
        // frame, and one that comes true in the third tick returns 3. Because a timeout gives -1,
        // callers check for at least 0.
        for (int frames = 0; frames <= max; ++frames) {
            if (condition()) return frames;
            app->Tick();
        }
        return -1;
    }
    bool Loaded(const std::string& scene) const { return app->Scenes().IsLoaded(scene); }
    bool MainMenuActive() const
    {
        const Brasswick::Engine::Scene* active = app->Scenes().GetActiveScene();
        return active && active->Name() == "MainMenuTablet";
    }
    // Splits the path at its first slash: "BootCanvas/Logo/Picture" looks for the root
    // "BootCanvas" and then its child "Logo/Picture". A path without a slash names the root
    // itself. An unloaded scene or an unknown root gives null.
    Brasswick::Engine::GameObject* Find(const char* scene, const char* path) const
    {
        Brasswick::Engine::Scene* loaded = app->Scenes().GetSceneByName(scene);
        if (!loaded) return nullptr;
        const std::string text = path;
        const std::size_t slash = text.find('/');
        for (Brasswick::Engine::GameObject* root : loaded->GetRootGameObjects()) {
            if (root->Name() != text.substr(0, slash)) continue;
            return slash == std::string::npos ? root : root->FindChild(text.substr(slash + 1));
        }
        return nullptr;
    }

    LogCapture log;
    TemporaryFolder folder;
    GameContent content;
    std::shared_ptr<SpyPlatform> platform = std::make_shared<SpyPlatform>();
    std::unique_ptr<Brasswick::Engine::Application> app;
    // These three do not own anything; they point into the boot scene and dangle once it is
    // unloaded or the application is reset.
    Cindral::Boot::GameInitialize* boot = nullptr;
    Cindral::Boot::GameInitializeLogo* logo = nullptr;
    Cindral::Boot::GameInitializeVideo* video = nullptr;
};
