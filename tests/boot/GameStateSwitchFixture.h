#pragma once

#include "support/GameContent.h"
#include "support/Journal.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include "saves/GameStateConfig.h"
#include "boot/GameStateSwitch.h"
#include "boot/MainMenu.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/GameContextTemporary.h"
#include "saves/ConfigLibrary.h"
#include "framework/Log/Log.h"
#include "framework/Log/LogConfigDefault.h"
#include "hub/Mission.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UIObjectPool.h"
#include "support/ContextSingletons.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomData.h"
#include "ui/mission/UILoading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace BootTests {

namespace Engine = Brasswick::Engine;
using Cindral::Boot::GameStateConfig;
using Cindral::Boot::GameStateSwitch;
using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::UI::UILoading;
using State = GameStateConfig::State;
using Names = std::vector<std::string>;

// Notes, once a frame after the routines, what the switch changed: scenes that appeared, the
// active scene, the loading screen shown or hidden.
class SwitchWatch : public Engine::Component {
public:
    Engine::Testing::Journal* journal = nullptr;

protected:
    void LateUpdate() override
    {
        Engine::SceneManager& scenes = Engine::Application::Current()->Scenes();
        std::set<const Engine::Scene*> now;
        for (Engine::Scene* scene : scenes.LoadedScenes()) {
            now.insert(scene);
            if (!seen.count(scene)) {
                journal->Note("loaded " + scene->Name());
            }
        }
        seen = now;
        const Engine::Scene* active = scenes.GetActiveScene();
        if (active != lastActive && active) {
            journal->Note("active " + active->Name());
        }
        lastActive = active;
        const bool screen = UILoading::Instance() && UILoading::Instance()->IsShown();
        if (screen != shown) {
            journal->Note(screen ? "shown" : "hidden");
        }
        shown = screen;
    }

private:
    std::set<const Engine::Scene*> seen;
    const Engine::Scene* lastActive = nullptr;
    bool shown = false;
};

// A headless game over a copy of the content, with the configuration stand-in ("TestConfigLibrary":
// context system and widget pools) and the loading screen ("TestLoadingScreen") loaded, and the
// two real configuration scene names held by empty scenes so a switch that unloads them shows.
// The main menu's scene is a fake of its own, so these tests do not depend on the real menu.
// The journal hears the unloads (the helper's "Unloading " lines), the asset releases, the
// watch above and whatever a test notes itself.
class GameStateSwitchFixture : public ::testing::Test {
protected:
    GameStateSwitchFixture()
    {
        std::filesystem::copy(SceneTests::ContentDir(), ContentRoot(), std::filesystem::copy_options::recursive);
        std::ofstream(ContentRoot() / "scenes" / "MainMenuTablet.json")
            << R"({ "objects": [ { "name": "MainMenuTablet" } ] })";
        app = std::make_unique<Engine::Application>(ContentRoot());
        EXPECT_TRUE(GameContent::RegisterComponents(app->Components()));
        Engine::SceneManager& scenes = app->Scenes();
        scenes.CreateScene("Config");
        scenes.CreateScene("ConfigUITablet");
        EXPECT_NE(scenes.LoadScene("TestConfigLibrary", Engine::LoadSceneMode::Additive), nullptr);
        loadingScene = scenes.LoadScene("TestLoadingScreen", Engine::LoadSceneMode::Additive);
        EXPECT_NE(loadingScene, nullptr);
        // The configuration registry turns the shipped game's log off; these tests read it.
        Engine::Log::SetEnabled(true);
        Engine::Log::AddListener([this](const std::string& message, const std::string&, Engine::LogType) {
            const std::string prefix = "Unloading ";
            if (message.rfind(prefix, 0) == 0) {
                journal.Note("unload " + message.substr(prefix.size()));
                if (onUnload) {
                    onUnload(message.substr(prefix.size()));
                }
            }
        });
        scenes.AddReleaseHook([this] { journal.Note("release"); });
        loadingScene->CreateGameObject("Watch")->AddComponent<SwitchWatch>()->journal = &journal;
        app->Tick();
        log.entries.clear();
        journal.notes.clear();
    }
    ~GameStateSwitchFixture() override
    {
        app->Shutdown();
        app.reset();
        Brasswick::Log::Log::Initialize(std::make_shared<Brasswick::Log::LogConfigDefault>());
        Engine::Log::SetEnabled(true);
        ForgetContextSingletons();
        GameStateConfig::ResetForTests();
        GameStateSwitch::ResetForTests();
        DungeonManager::Clean();
        BattleManager::room = nullptr;
        Cindral::Boot::MainMenu::fromEndGame = false;
    }

    std::filesystem::path ContentRoot() const { return folder.Path() / "content"; }
    Engine::SceneManager& Scenes() { return app->Scenes(); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app->Tick();
        // A hub start switches the log off as the shipped game has it; the journal hears it.
        Engine::Log::SetEnabled(true);
    }
    // Frames until no switch runs and no fade is left (a switch takes well under 100 frames).
    void Settle()
    {
        for (int i = 0; i < 100 && GameStateSwitch::IsRunning(); ++i) app->Tick();
        EXPECT_FALSE(GameStateSwitch::IsRunning()) << "the switch never ended";
        Frames(20);
    }

    // Loads scenes at once, as the state being left had them.
    void LoadAll(const std::vector<std::string>& names)
    {
        for (const std::string& name : names) {
            EXPECT_NE(Scenes().LoadScene(name, Engine::LoadSceneMode::Additive), nullptr) << name;
        }
    }

    // A mission of the second content pack's campaign in a battle: the pack's room scene and
    // the battle room's scene are loaded. Returns their names, in that order.
    std::vector<std::string> EnterDlcBattle()
    {
        DungeonManager::mission = content.Named<Cindral::Hub::Mission>("Mission_Schismar_X1");
        EXPECT_NE(DungeonManager::mission, nullptr);
        const std::string dlcRoom = DungeonManager::mission->dlcSchismarRoomData->GetSceneName();
        Scenes().CreateScene(dlcRoom);
        Engine::Scene* battle = Scenes().CreateScene("TestBattleRoom");
        BattleManager::room = battle->CreateGameObject("Room")->AddComponent<Cindral::Dungeon::Exploration::Room>();
        return {dlcRoom, "TestBattleRoom"};
    }

    // The notes without their frame stamps, leaving out those that start with any of `skip`.
    std::vector<std::string> Notes(const std::vector<std::string>& skip = {"release"}) const
    {
        std::vector<std::string> out;
        for (const std::string& note : journal.notes) {
            const std::string what = note.substr(0, note.rfind('@'));
            const bool skipped = std::any_of(skip.begin(), skip.end(),
                                             [&](const std::string& s) { return what.rfind(s, 0) == 0; });
            if (!skipped) out.push_back(what);
        }
        return out;
    }
    // The frame a note was made in, or -1.
    long FrameOf(const std::string& what) const
    {
        for (const std::string& note : journal.notes) {
            const auto at = note.rfind('@');
            if (note.substr(0, at) == what) return std::stol(note.substr(at + 1));
        }
        return -1;
    }
    // The names the notes of one kind carry ("unload", "loaded"), in order.
    std::vector<std::string> Named(const std::string& kind) const
    {
        std::vector<std::string> out;
        for (const std::string& what : Notes()) {
            if (what.rfind(kind + " ", 0) == 0) out.push_back(what.substr(kind.size() + 1));
        }
        return out;
    }
    // Loads the scene of the switching components ("TestGoToState", every object inactive) and
    // activates the object of that name: its component switches when enabled.
    void EnableSwitchObject(const std::string& objectName)
    {
        Engine::Scene* scene = Scenes().LoadScene("TestGoToState", Engine::LoadSceneMode::Additive);
        ASSERT_NE(scene, nullptr);
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (root->Name() == objectName) {
                root->SetActive(true);
                return;
            }
        }
        FAIL() << "no object " << objectName;
    }
    std::vector<std::string> LoadedNames() const
    {
        std::vector<std::string> names;
        for (Engine::Scene* scene : app->Scenes().LoadedScenes()) names.push_back(scene->Name());
        return names;
    }

    LogCapture log;
    GameContent content;
    TemporaryFolder folder;
    std::unique_ptr<Engine::Application> app;
    Engine::Scene* loadingScene = nullptr;
    Engine::Testing::Journal journal;
    // Runs when an unload is logged, before it starts.
    std::function<void(const std::string&)> onUnload;
};

} // namespace BootTests
