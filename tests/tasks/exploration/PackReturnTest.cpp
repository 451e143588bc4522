#include "tasks/exploration/DungeonEventTaskFixture.h"
#include "support/StoryReader.h"

#include "blackbox/StepShaderGlobalFloat.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/input/InputManager.h"
#include "framework/sound/FmodEventInstance.h"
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
#include "tasks/mission/SoundLibrary.h"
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
        // The game's sound catalogue, so the pack's ambience is a sound that plays.
        std::filesystem::create_directories(content.Path() / "audio");
        std::filesystem::copy_file(SceneTests::ContentDir() / "audio" / "events.json", content.Path() / "audio" / "events.json",
                                   std::filesystem::copy_options::overwrite_existing);
        app->Audio().LoadTable();
        sounds = scene->CreateGameObject("SoundLibrary")->AddComponent<Brasswick::Sound::SoundLibrary>();
        BlackboxTests::ManagerFixture::Tick();
    }
    ~PackReturnTest() override
    {
        UI::StoryManager::isDisplayed = false;
        InputManager::Destroy();
        GameContextSystem::SetInstance(nullptr);
        Brasswick::Engine::ShaderGlobals::SetGlobalFloat("CinematicMode", 0.0f);
    }

    std::shared_ptr<Cindral::Hub::Mission> Mission(const char* name) { return gameContent.Named<Cindral::Hub::Mission>(name); }

    // Seconds from the moment the ambience began to fade until it stopped, as the audio backend
    // recorded it; -1 when it never stopped with a fade.
    double AmbienceFade(const Brasswick::Sound::FmodEventInstance& ambience)
    {
        using Kind = Brasswick::Engine::AudioCall::Kind;
        double began = -1.0;
        for (const Brasswick::Engine::AudioCall& call : HubReturns::Audio(*app).Calls()) {
            if (call.path != ambience.GetEventPath()) continue;
            if (call.kind == Kind::Volume && call.volume < 1.0f && began < 0.0) began = call.time;
            if (call.kind == Kind::StopFadeOut) return began < 0.0 ? -1.0 : call.time - began;
        }
        return -1.0;
    }

    std::shared_ptr<GameContextSystem> contexts;
    Room* arena = nullptr;
    Brasswick::Sound::SoundLibrary* sounds = nullptr;
};

// What is tested: the return from the pack's battle, by outcome and mission.
// Actions: leave a won or lost battle of each of the pack's missions (the chain's last event
//   still current, the pack's ambience playing), continue on the end panel through the input bus.
// Expected: the arena seen again through its cinematic camera with its layouts hidden,
//   "CinematicMode" 1 before the panel and 0 at the end; the success or the fail panel with the
//   mission's text; a lost battle ends the current event; the way back
//   recorded with the outcome, to the hub, or after the last mission to the pack's ending; the
//   ambience left playing under the panel, then faded out over 4 s.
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
        {"second won", "Mission_Schismar_X2", BattleManager::STATE::VICTORY, "success", MISSION_STATE::SUCCESS,
         "StepUILoadingGoToStarhold"},
        {"third lost", "Mission_Schismar_X3", BattleManager::STATE::DEFEAT, "fail", MISSION_STATE::FAILED,
         "StepUILoadingGoToStarhold"},
        {"fourth won", "Mission_Schismar_X4", BattleManager::STATE::VICTORY, "success", MISSION_STATE::SUCCESS,
         "StepUILoadingGoToStarhold"},
        {"last mission won", "Mission_Schismar_X5", BattleManager::STATE::VICTORY, "success", MISSION_STATE::SUCCESS,
         "StepUILoadingGoToEndingVictoryDlcSchismar"},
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
        // The pack's ambience, playing as the battle ends.
        sounds->ambdlcSchismarX1.Start(0.0f);
        sounds->currentAmbiance = &sounds->ambdlcSchismarX1;
        ASSERT_FLOAT_EQ(sounds->ambdlcSchismarX1.Volume(), 1.0f) << "the ambience plays";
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
        EXPECT_FLOAT_EQ(sounds->ambdlcSchismarX1.Volume(), 1.0f) << "the ambience plays on under the panel";
        UI::InputEvents::OnDialogEventEndActionTriggered.Dispatch();
        for (int frame = 0; frame < 600 && !(*done && TimelineEmpty()); ++frame) {
            StoryReader::Skip();
            recorder.Tick(*app);
        }
        ASSERT_TRUE(*done);
        // The ambience fades out over 4 s once the panel is left.
        for (int frame = 0; frame < 150; ++frame) app->Tick();
        EXPECT_NEAR(AmbienceFade(sounds->ambdlcSchismarX1), 4.0, 0.1);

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
