#include "tasks/exploration/DungeonEventTaskFixture.h"
#include "support/StoryReader.h"

#include "blackbox/StepShaderGlobalFloat.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/input/InputManager.h"
#include "hub/Deployment.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "localization/I2LocalizationManager.h"
#include "platform/render/Camera.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/HubReturns.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/TaskDlcSchismarStartFromBattle.h"
#include "timelines/StepUIDungeonEventEndDialogShow.h"
#include "ui/StoryManager.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputEvents.h"
#include "ui/input/InputProviderComputer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::Input::InputManager;
using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Exploration::BattleData;
using Cindral::Dungeon::Exploration::Room;
using Cindral::Dungeon::Exploration::RoomTemplate;
using Cindral::Dungeon::Exploration::Tasks::TaskDlcSchismarStartFromBattle;
using MISSION_STATE = Cindral::Hub::MissionData::MISSION_STATE;
using Texts = std::vector<std::string>;
namespace UI = Cindral::Dungeon::UI;

// The way back from the pack's battle: the arena scene loaded as the battle leaves it, the
// mission's input road (the shipped input configuration and contexts) and a campaign with a
// deployment.
class PackReturnTest : public DungeonEventTaskFixture {
protected:
    PackReturnTest()
    {
        InputManager::Initialize(manager, std::make_shared<UI::InputConfigCindral>(), std::make_shared<UI::InputProviderComputer>());
        contexts = gameContent.Named<GameContextSystem>("GameContextSystem");
        contexts->SetupInstance();
        GameContextSystem::Load();
        BlackboxTests::ManagerFixture::Tick();
        manager->StopAllRoutines();
        // This fixture's content folder is its own: the arena comes from the game's.
        for (const char* name : {"Schismar_Arena_01"}) {
            std::filesystem::copy_file(SceneTests::ContentDir() / "scenes" / (std::string(name) + ".json"),
                                       content.Path() / "scenes" / (std::string(name) + ".json"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        EXPECT_NE(app->Scenes().LoadScene("Schismar_Arena_01", Brasswick::Engine::LoadSceneMode::Additive), nullptr);
        BlackboxTests::ManagerFixture::Tick();
        for (Brasswick::Engine::GameObject* root : app->Scenes().GetSceneByName("Schismar_Arena_01")->GetRootGameObjects()) {
            if (Room* found = root->GetComponent<Room>()) arena = found;
        }
        // As the battle leaves it: the layouts shown, the cinematic camera off.
        for (RoomTemplate* layout : arena->GetGameObject()->GetComponentsInChildren<RoomTemplate>(true)) {
            layout->GetGameObject()->SetActive(true);
        }
        campaign->dataStarhold->currentDeployment = std::make_shared<Cindral::Hub::Deployment>();
    }
    ~PackReturnTest() override
    {
        UI::StoryManager::isDisplayed = false;
        InputManager::Destroy();
        GameContextSystem::SetInstance(nullptr);
        Brasswick::Engine::ShaderGlobals::SetGlobalFloat("CinematicMode", 0.0f);
    }

    std::shared_ptr<Cindral::Hub::Mission> Mission(const char* name) { return gameContent.Named<Cindral::Hub::Mission>(name); }

    std::shared_ptr<GameContextSystem> contexts;
    Room* arena = nullptr;
};

// What is tested: the return from the pack's battle, by outcome and mission.
// Actions: leave a won or lost battle of the pack's first or last mission (the chain's last
//   event still current), continue on the end panel through the input bus.
// Expected: the arena seen again through its cinematic camera with its layouts hidden,
//   "CinematicMode" 1 before the panel and 0 at the end; the success or the fail panel with the
//   mission's text; a lost battle ends the current event; the way back
//   recorded with the outcome, to the hub, or after the last mission to the pack's ending.
TEST_F(PackReturnTest, TheReturnShowsTheOutcomesPanelAndGoesBackRecorded)
{
    const struct {
        const char* name;
        const char* mission;
        BattleManager::STATE outcome;
        const char* panel;
        MISSION_STATE state;
        const char* way;
    } rows[] = {
        {"won", "Mission_Schismar_X1", BattleManager::STATE::VICTORY, "success", MISSION_STATE::SUCCESS,
         "StepUILoadingGoToStarhold"},
        {"lost", "Mission_Schismar_X1", BattleManager::STATE::DEFEAT, "fail", MISSION_STATE::FAILED,
         "StepUILoadingGoToStarhold"},
        {"last mission lost", "Mission_Schismar_X5", BattleManager::STATE::DEFEAT, "fail", MISSION_STATE::FAILED,
         "StepUILoadingGoToEndingVictoryDlcSchismar"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        mission = Mission(row.mission);
        ASSERT_NE(mission, nullptr);
        DungeonManager::mission = mission;
        auto* node = EventNode("ChainEvent", Event("DungeonEvent_SchismarX1_Gate"));
        node->SetIsStarted(true);
        DungeonManager::dungeonEvent = node;
        HubReturns::Audio(*app).Clear();
        BattleManager::battleData = std::make_shared<BattleData>();
        BattleManager::battleData->state = row.outcome;

        auto task = std::make_shared<TaskDlcSchismarStartFromBattle>(BattleManager::battleData, arena);
        auto done = std::make_shared<bool>(false);
        Cindral::Dungeon::Blackbox::BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(task, done));
        Texts seen;
        TimelineRecorder recorder([&](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) {
            seen.push_back(Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*step)));
            if (const auto* end = dynamic_cast<const Cindral::Dungeon::Timelines::StepUIDungeonEventEndDialogShow*>(step.get())) {
                seen.back() = std::string(end->IsSuccess() ? "success " : "fail ") + end->GetMessage();
            }
            if (const auto* shader = dynamic_cast<const Cindral::Dungeon::Blackbox::Steps::StepShaderGlobalFloat*>(step.get())) {
                seen.back() += " " + shader->GetPropertyName() + " " + std::to_string(static_cast<int>(shader->GetValue()));
            }
        });
        for (int frame = 0; frame < 200; ++frame) recorder.Tick(*app);
        EXPECT_FALSE(*done) << "the panel waits for the player";
        EXPECT_TRUE(arena->dlcSchismarCinematicCamera->GetGameObject()->ActiveSelf());
        for (RoomTemplate* layout : arena->GetGameObject()->GetComponentsInChildren<RoomTemplate>(true)) {
            EXPECT_FALSE(layout->GetGameObject()->ActiveSelf()) << layout->GetGameObject()->Name();
        }
        EXPECT_FLOAT_EQ(Brasswick::Engine::ShaderGlobals::GetGlobalFloat("CinematicMode"), 1.0f);
        EXPECT_EQ(node->GetIsEnded(), row.outcome == BattleManager::STATE::DEFEAT);
        UI::InputEvents::OnDialogEventEndActionTriggered.Dispatch();
        for (int frame = 0; frame < 600 && !(*done && TimelineEmpty()); ++frame) {
            StoryReader::Skip();
            recorder.Tick(*app);
        }
        ASSERT_TRUE(*done);

        const std::string term = row.outcome == BattleManager::STATE::VICTORY ? mission->missionSuccess : mission->missionFail;
        const std::string panel = std::string(row.panel) + " " + Cindral::Boot::I2LocalizationManager::TranslateAndFormat(term);
        const auto at = [&](const std::string& step) { return std::find(seen.begin(), seen.end(), step) - seen.begin(); };
        const auto none = static_cast<std::ptrdiff_t>(seen.size());
        EXPECT_LT(at("StepShaderGlobalFloat CinematicMode 1"), at(panel));
        EXPECT_LT(at(panel), at(row.way));
        EXPECT_LT(at(row.way), at("StepShaderGlobalFloat CinematicMode 0"));
        EXPECT_LT(at("StepShaderGlobalFloat CinematicMode 0"), none);
        EXPECT_EQ(HubReturns::Count(*app), 1);
        EXPECT_EQ(campaign->dataStarhold->currentDeployment->missionState, row.state);
        Brasswick::Engine::GameObject::DestroyImmediate(node->GetGameObject());
        DungeonManager::dungeonEvent = nullptr;
        campaign->dataStarhold->currentDeployment = std::make_shared<Cindral::Hub::Deployment>();
    }
}

} // namespace
