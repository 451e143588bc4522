#pragma once

#include "GameInitializeFixture.h"
#include "saves/SaveStoreFixture.h"

#include "config/AssetBundleArtbookHelper.h"
#include "config/GameConfigKeyBinding.h"
#include "saves/GameplayConfig.h"
#include "boot/MainMenu.h"
#include "boot/MainMenuLogo.h"
#include "boot/MainMenuRollover.h"
#include "framework/Log/Console.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/util/DateTime.h"
#include "saves/SaveClock.h"
#include "saves/SaveDataBattle.h"
#include "saves/SaveDataBaseObject.h"
#include "saves/SaveDataBattleState.h"
#include "saves/SaveDataDungeon.h"
#include "saves/SaveDataDungeonState.h"
#include "saves/SaveManager.h"
#include "saves/SaveResult.h"
#include "saves/SaveState.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/RoomData.h"
#include "ui/mission/UILoading.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Boot::MenuTests {

namespace fs = std::filesystem;
using namespace Brasswick::Engine;
using Dungeon::UI::ControllerManager;
using Dungeon::UI::UILoading;
using Saves::SaveManager;
using Saves::SaveResult;
using Saves::SaveState;
using STATE = SaveState::Data::STATE;

// The platform service noting the campaign starts and the achievements window requests; the
// window fails when asked to.
class MenuPlatform : public SpyPlatform {
public:
    int gameStarts = 0;
    int achievementWindows = 0;
    bool achievementWindowFails = true;
    std::vector<std::string> cutsceneSkips;
    void AnalyticsGameStart() override { ++gameStarts; }
    void AnalyticsCutsceneSkip(const std::string& name) override { cutsceneSkips.push_back(name); }
    void OpenAchievementsWindow(std::function<void()> callbackFail) override
    {
        ++achievementWindows;
        if (achievementWindowFails && callbackFail) callbackFail();
    }
};

// The shipped main menu on a copy of the shipped content, reached as the boot reaches it: the
// two configuration scenes loaded, then "MainMenuTablet". Saves, settings and logs go to a
// temporary data folder and the save clock is driven by hand. The scenes of the states the
// menu leaves for are stand-ins (one named object each), so a switch shows where it went.
class MainMenuFixture : public GameInitializeFixture {
protected:
    MainMenuFixture()
    {
        Brasswick::Platform::Platform::ResetForTests();
        Brasswick::Platform::Platform::Initialize(menuPlatform, nullptr);
        ControllerManager::ResetForTests();
        Saves::SaveClock::Set([this] { return now; });
        SaveManager::Unload();
        SaveManager::RefreshSaveStates();
        for (const char* scene : {"StarholdGlobal", "StarholdUITablet", "Exploration", "DungeonUITablet", "BattleConfig",
                                  "01_IntroTablet"}) {
            WriteContent(std::string("scenes/") + scene + ".json",
                         std::string(R"({ "objects": [ { "name": ")") + scene + R"(Stub" } ] })");
        }
    }
    ~MainMenuFixture() override
    {
        if (app) app->Shutdown();
        app.reset();
        AssetBundleArtbookHelper::Unload();
        SaveManager::Unload();
        SaveManager::RefreshSaveStates();
        Saves::SaveClock::Set({});
        MainMenu::clicked = false;
        MainMenu::fromEndGame = false;
        MainMenuRollover::current.Reset();
        Dungeon::Exploration::DungeonManager::isLoadingSave = false;
        Dungeon::Exploration::DungeonManager::Clean();
        Brasswick::Log::Console::commands.clear();
        GameConfigKeyBinding::ClearCacheForTests();
        ControllerManager::ResetForTests();
    }

    // A headless game with the configuration scenes (the first, "Config", only when asked).
    void StartGame(bool withConfig = true)
    {
        app = std::make_unique<Application>(Content());
        ASSERT_TRUE(GameContent::RegisterComponents(app->Components()));
        app->Scenes().CreateScene("Initialize");
        if (withConfig) {
            ASSERT_NE(app->Scenes().LoadScene("Config", LoadSceneMode::Additive), nullptr);
        }
        ASSERT_NE(app->Scenes().LoadScene("ConfigUITablet", LoadSceneMode::Additive), nullptr);
        app->Scenes().UnloadSceneAsync("Initialize");
        Tick();
        GameStateConfig::Current(GameStateConfig::mainMenu);
        Brasswick::Engine::Log::SetEnabled(true);
    }
    // Loads the menu at once (it wakes there and then) and makes it active; its start runs in
    // the next frame.
    void OpenMenu()
    {
        Scene* scene = app->Scenes().LoadScene("MainMenuTablet", LoadSceneMode::Additive);
        ASSERT_NE(scene, nullptr);
        app->Scenes().SetActiveScene(scene);
        menu = MainMenu::Instance();
        ASSERT_NE(menu, nullptr);
    }
    // Both, then the frames the start takes.
    void StartMenu(int frames = 5)
    {
        StartGame();
        OpenMenu();
        Tick(frames);
        Brasswick::Engine::Log::SetEnabled(true);
    }
    // The same with a device forced once the configuration has woken (its device manager forces
    // touch as it wakes), as the menu then finds it.
    void StartMenu(Cindral::Dungeon::UI::ControllerManager::CONTROLLER_TYPE device, int frames = 5)
    {
        StartGame();
        Cindral::Dungeon::UI::ControllerManager::SetOverrideControllerType(device);
        OpenMenu();
        Tick(frames);
        Brasswick::Engine::Log::SetEnabled(true);
    }

    // Ends the game of a table row: the next row starts afresh (no providers, no campaign, the
    // slots read again, the latch clear).
    void CloseGame()
    {
        app->Shutdown();
        app.reset();
        Brasswick::Log::Console::commands.clear();
        SaveManager::Unload();
        SaveManager::RefreshSaveStates();
        MainMenu::clicked = false;
    }

    // Writes a campaign into slot `index`, saved in `state`, dated `date` (seconds).
    void WriteSave(int index, STATE state, long seconds)
    {
        now = DateTime(2026, 11, 14, 18, 30) + TimeSpan::FromSeconds(seconds);
        auto saved = SaveState::Create(index, SaveState::Data::TYPE::NORMAL);
        const auto mission = content.Named<Hub::Mission>("Mission_Sethnar_01");
        const auto room = content.Named<Dungeon::Exploration::RoomData>("Morkhal_Fight_01");
        // A mission save names its mission, a battle save its battle room: a save database of
        // these two writes their GUIDs, which the game's own database finds again on loading.
        std::optional<Saves::SaveDataBaseObject> names;
        if (state != STATE::STARHOLD) {
            ASSERT_EQ(Saves::SaveDataBaseObject::Instance(), nullptr) << "write mission saves before the game starts";
            names.emplace();
            const std::shared_ptr<ContentAsset> assets[] = {mission, room};
            for (const auto& asset : assets) {
                ASSERT_TRUE(asset) << "shipped content lacks an asset the menu tests save";
                auto ref = std::make_shared<Saves::SaveDataBaseObject::RefObject>();
                ref->guid = asset->guid.ToString();
                ref->type = std::string(asset->TypeName());
                ref->refObj = asset;
                names->refObjects.push_back(ref);
            }
            names->BuildDataBase();
            saved->dataDungeon = Saves::SaveDataDungeon::GetDefault();
            saved->dataDungeon->state->mission = mission;
        }
        if (state == STATE::BATTLE) {
            saved->dataBattle = Saves::SaveDataBattle::GetDefault();
            saved->dataBattle->state->battleData = std::make_shared<Dungeon::Exploration::BattleData>();
            saved->dataBattle->state->battleData->roomData = room;
        }
        SaveResult result;
        SaveManager::Save(saved, SaveState::Data::TYPE::NORMAL, result);
        ASSERT_TRUE(result.Succeeded()) << result.error;
        SaveManager::Unload();
        SaveManager::RefreshSaveStates();
    }
    fs::path Saves() const { return folder.Path() / "data" / "Saves"; }

    bool ContinueShown() const { return menu->buttonContinue->GetGameObject()->ActiveSelf(); }
    GameObject* Entry(const std::string& name) const
    {
        return Find("MainMenuTablet", ("MainMenuCanvas/Entries/" + name).c_str());
    }
    void Click(const std::string& entry) { Entry(entry)->GetComponent<Button>()->OnClick().Invoke(); }
    RecordingAudioBackend& Recorder() { return static_cast<RecordingAudioBackend&>(app->Audio().Backend()); }
    // The audio calls of one kind on one event path, in order.
    std::vector<AudioCall> Calls(AudioCall::Kind kind, const std::string& path)
    {
        std::vector<AudioCall> found;
        for (const AudioCall& call : Recorder().Calls()) {
            if (call.kind == kind && call.path == path) found.push_back(call);
        }
        return found;
    }
    bool LoadingShown() const { return UILoading::Instance() && UILoading::Instance()->IsShown(); }
    // Frames until no switch runs and the loading screen is settled.
    void Settle(int extra = 20)
    {
        for (int i = 0; i < 200 && (GameStateSwitch::IsRunning() || LoadingShown()); ++i) Tick();
        Tick(extra);
    }
    DateTime now = DateTime(2026, 11, 14, 18, 30);
    MainMenu* menu = nullptr;
    std::shared_ptr<MenuPlatform> menuPlatform = std::make_shared<MenuPlatform>();
};

} // namespace Cindral::Boot::MenuTests
