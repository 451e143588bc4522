#pragma once

// The test mission of MissionFixture.h saved into its slot, then forgotten (its objects
// destroyed, the mission's, battle's and registry's state cleaned) and loaded back into a fresh
// save state, ready to be restored by the mission's first task on a real task manager. The
// stand-in services note their calls in StandInCalls, so the restore's order can be read back.

#include "MissionFixture.h"
#include "support/PartyScreens.h"
#include "support/StandInNotes.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/ITask.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "entities/Player.h"
#include "platform/scene/Scene.h"
#include "saves/SaveResult.h"
#include "saves/TaskSaveGame.h"
#include "tasks/exploration/DungeonLibrary.h"
#include "tasks/exploration/TaskExploInitialize.h"
#include "timelines/StepUITurnEntitiesRefresh.h"
#include "timelines/StepUITurnEntitiesShow.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SaveTests {

class MissionRestoreTest : public MissionTest {
protected:
    using StandInCalls = Cindral::Dungeon::Blackbox::StandInCalls;
    using BlackboxManager = Cindral::Dungeon::Blackbox::BlackboxManager;

    MissionRestoreTest()
    {
        // The task manager's configuration scenes, as the state switch leaves them loaded.
        for (const char* name : {"ConfigUITablet", "BattleConfig"}) app->Scenes().CreateScene(name);
        // The shipped mission interface: the restored mission's steps show and hide its screens.
        EXPECT_NE(app->Scenes().LoadScene("DungeonUITablet", Brasswick::Engine::LoadSceneMode::Additive), nullptr);
        Brasswick::Engine::Scene* config = app->Scenes().GetSceneByName("Config");
        dungeonLibrary = config->CreateGameObject("DungeonLibrary")->AddComponent<Brasswick::Libraries::DungeonLibrary>();
        dungeonLibrary->players = {Asset<Cindral::Dungeon::Entities::Player>("Player_Cindral"),
                                   Asset<Cindral::Dungeon::Entities::Player>("Player_Vexil")};
        managerScene = app->Scenes().CreateScene("Blackbox");
        manager = managerScene->CreateGameObject("Blackbox")->AddComponent<BlackboxManager>();
        app->Tick();
        StandInCalls::Clear();
    }

    ~MissionRestoreTest() override { StandInCalls::Clear(); }

    // Saves the running mission into the campaign's slot.
    void SaveMission()
    {
        Cindral::Saves::SaveResult result;
        Cindral::Saves::TaskSaveGame::Save(TYPE::NORMAL, std::nullopt, result);
        ASSERT_TRUE(result.Succeeded()) << result.error;
        slot = campaign->data.index;
    }

    // Destroys everything the mission built and forgets its state, as leaving the mission does.
    void ForgetMission()
    {
        using Brasswick::Engine::GameObject;
        if (battleScene) {
            app->Scenes().UnloadSceneAsync(battleScene->Name());
            battleScene = nullptr;
        }
        for (GameObject* root : missionScene->GetRootGameObjects()) GameObject::DestroyImmediate(root);
        DungeonManager::Clean();
        BattleManager::room = nullptr;
        BattleManager::battleData = nullptr;
        BattleManager::despawnedNodesGuid.clear();
        Cindral::Config::Search::Clear();
        aldren.reset();
        maelis.reset();
        reinforcement.reset();
        entrance = hall = battleRoom = nullptr;
        eventNode = nullptr;
        cindralSide = vexilSide = nullptr;
        battleRoomComponent = nullptr;
        entities = nullptr;
        turns = nullptr;
        app->Tick();
        StandInCalls::Clear();
    }

    // Reads the slot back as the current campaign, a fresh state, as the load window does.
    void LoadSlot()
    {
        Cindral::Saves::SaveResult result;
        SaveManager::Load(slot, result);
        ASSERT_TRUE(result.Succeeded()) << result.error;
        campaign = SaveManager::Get(slot);
        ASSERT_NE(campaign, nullptr);
    }

    // The mission's first task with the restore flag set, run to its end; false when it has not
    // ended within `frames`. `eachFrame` runs before and after every frame (a test reading the
    // timeline as it fills).
    bool Restore(int frames = 120, const std::function<void()>& eachFrame = {})
    {
        const auto tick = [&] {
            if (eachFrame) eachFrame();
            app->Tick();
            if (eachFrame) eachFrame();
        };
        DungeonManager::mapContainer = missionScene->CreateGameObject("Map");
        DungeonManager::isLoadingSave = true;
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(
            StandInNotes::RunToEnd(std::make_shared<Cindral::Dungeon::Exploration::Tasks::TaskExploInitialize>(), done));
        // A restored battle ends its restore by resuming its saved turn, which the battle then
        // plays on (its end restarts the turn loop on a clean stack, without the restore's
        // routine); one saved before its first turn hands over to the deployment, which waits
        // for the player. The restore is over once it hands over: what follows is not these
        // tests'.
        // The restore queues one turn-bar refresh as it ends, with the bar shown when it
        // resumes a turn; the deployment, started instead, queues a refresh of its own.
        std::set<std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep>> refreshes;
        bool barShown = false;
        const auto handedOver = [&] {
            for (const auto& layer : BlackboxManager::GetTimeline()->GetLayers()) {
                for (const auto& subLayer : layer->GetSubLayers()) {
                    for (const auto& step : subLayer->GetSteps()) {
                        if (std::dynamic_pointer_cast<Cindral::Dungeon::Timelines::StepUITurnEntitiesRefresh>(step)) refreshes.insert(step);
                        if (std::dynamic_pointer_cast<Cindral::Dungeon::Timelines::StepUITurnEntitiesShow>(step)) barShown = true;
                    }
                }
            }
            return barShown || refreshes.size() >= 2;
        };
        for (int frame = 0; frame < frames && !*done && !handedOver(); ++frame) tick();
        if (handedOver()) BlackboxManager::ClearBlackboxRoutine();
        // The steps queued last start on the frames after.
        for (int frame = 0; frame < 10; ++frame) tick();
        return *done || handedOver();
    }

    // The stand-in notes that begin with one of the prefixes, in order.
    static std::vector<std::string> Notes(const std::vector<std::string>& prefixes) { return StandInNotes::Notes(prefixes); }

    Brasswick::Libraries::DungeonLibrary* dungeonLibrary = nullptr;
    Brasswick::Engine::Scene* managerScene = nullptr;
    BlackboxManager* manager = nullptr;
    int slot = 0;

};

} // namespace SaveTests
