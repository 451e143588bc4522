#pragma once

// A campaign whose hub record holds a deployment, ready for the mission's first task on a real
// task manager: the dungeon library with the player's and the enemy's sides, the map library of
// "TestMapLibrary", an "Exploration" scene with the map's container. The map generation is a
// double that lays a two-room map (the first room the start), or fails the way it is told,
// so the start-up is read apart from the generator.

#include "saves/CampaignFixture.h"
#include "support/StoryReader.h"
#include "support/PartyScreens.h"
#include "support/StandInNotes.h"
#include "support/TimelineRecorder.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/BlackboxText.h"
#include "blackbox/IStep.h"
#include "blackbox/StepInputContext.h"
#include "blackbox/StandInCalls.h"
#include "entities/DrudgeDataBase.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/Player.h"
#include "helpers/Search.h"
#include "hub/Canticle.h"
#include "hub/CustomizationForgewright.h"
#include "hub/Deployment.h"
#include "hub/EntityData.h"
#include "hub/StarholdPendingInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Bounds.h"
#include "saves/SaveDataStarhold.h"
#include "saves/TaskSaveGame.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonLibrary.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/TaskExploGenerateDungeon.h"
#include "tasks/exploration/TaskExploInitialize.h"
#include "timelines/StepExplorationShowMission.h"
#include "timelines/StepUICharactersExploEnable.h"
#include "timelines/StepUICharactersSet.h"
#include "timelines/StepUILoadingHide.h"
#include "timelines/StepUIResourceDataInitialize.h"
#include "timelines/StepUIObjectivesShowMission.h"
#include "timelines/StepUILoadingShow.h"

#include "ui/StoryManager.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIResourceNoctrine.h"
#include "ui/input/InputContextExploIdle.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace StartUpTests {

namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::Dungeon::Blackbox::StandInCalls;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::Exploration::Map;
using Cindral::Dungeon::Exploration::RoomTile;
using Cindral::Dungeon::Exploration::Tasks::TaskExploGenerateDungeon;
using Cindral::Dungeon::Exploration::Tasks::TaskExploInitialize;

// How the generation double ends.
enum class OUTCOME { MAP, FAILED, NO_START_ROOM, NO_MAP };

// Lays the map at once (two single-cell rooms, the first the start) and notes
// "Generate <seed>", or reports the failure it is told to.
class GenerationDouble : public TaskExploGenerateDungeon {
public:
    GenerationDouble(std::int32_t seed, OUTCOME outcome, const GameContent* content)
        : TaskExploGenerateDungeon(seed), outcome(outcome), content(content)
    {
    }

    using Task::Execute;
    Engine::Routine Execute() override
    {
        using namespace Cindral::Dungeon::Exploration;
        StandInCalls::Note("Generate " + std::to_string(seed.value_or(0)));
        attempts = 1;
        if (outcome == OUTCOME::FAILED) {
            failed = true;
            attempts = kMaxAttempts;
            error = "no room can hold the objective's event";
            co_return;
        }
        if (outcome == OUTCOME::NO_MAP) co_return;
        Engine::Bounds bounds;
        bounds.SetMinMax(glm::vec3(-10.0f, -10.0f, 0.0f), glm::vec3(40.0f, 20.0f, 0.0f));
        DungeonManager::map = std::make_unique<Map>(DungeonManager::mapContainer.Get(), bounds);
        Map& map = *DungeonManager::map;
        const auto shape = content->Named<RoomShape>("RoomShape_Single");
        RoomTile* start = map.SetupRoom(0.0f, 0.0f, shape);
        RoomTile* hall = map.SetupRoom(20.0f, 0.0f, shape);
        map.GenerateRoom(start, content->Named<RoomData>("TestMission_Entrance"), RoomTemplateData::TEMPLATE::TEMPLATE_1,
                         Room::TYPE::TUTO);
        map.GenerateRoom(hall, content->Named<RoomData>("TestMission_Hall"), RoomTemplateData::TEMPLATE::TEMPLATE_1,
                         Room::TYPE::FIGHT);
        map.SetupConnection(0.0f, 0.0f, RoomAroundTile::DIRECTION::RIGHT, 20.0f, 0.0f, RoomAroundTile::DIRECTION::LEFT);
        if (outcome == OUTCOME::MAP) map.SetStartRoom(start);
    }

private:
    OUTCOME outcome;
    const GameContent* content;
};

// The mission's first task with the generation double; keeps the seed it was asked for.
class StartUpTask : public TaskExploInitialize {
public:
    StartUpTask(OUTCOME outcome, const GameContent* content) : outcome(outcome), content(content) {}
    std::optional<std::int32_t> generatedSeed;

protected:
    std::shared_ptr<TaskExploGenerateDungeon> MakeGenerateDungeon(std::int32_t seed) override
    {
        generatedSeed = seed;
        return std::make_shared<GenerationDouble>(seed, outcome, content);
    }

private:
    OUTCOME outcome;
    const GameContent* content;
};

class StartUpTest : public SaveTests::CampaignTest {
protected:
    StartUpTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app->Components()));
        cindral->customizationForgewright = content.Named<Cindral::Hub::CustomizationForgewright>("CustomizationForgewright_Default");
        Cindral::Config::Search::Clear();
        DungeonManager::Clean();
        for (const char* name : {"ConfigUITablet", "BattleConfig"}) app->Scenes().CreateScene(name);
        // The shipped mission interface: the start's steps show and hide its screens.
        EXPECT_NE(app->Scenes().LoadScene("DungeonUITablet", Engine::LoadSceneMode::Additive), nullptr);
        Engine::Scene* config = app->Scenes().GetSceneByName("Config");
        library = config->CreateGameObject("DungeonLibrary")->AddComponent<Brasswick::Libraries::DungeonLibrary>();
        library->players = {Named<Cindral::Dungeon::Entities::Player>("Player_Cindral"),
                            Named<Cindral::Dungeon::Entities::Player>("Player_Vexil")};
        std::string error;
        EXPECT_NE(app->Scenes().LoadScene("TestMapLibrary", Engine::LoadSceneMode::Additive, &error), nullptr) << error;
        missionScene = app->Scenes().CreateScene("Exploration");
        app->Scenes().SetActiveScene(missionScene);
        DungeonManager::mapContainer = missionScene->CreateGameObject("Map");
        DungeonManager::go = missionScene->CreateGameObject("Dungeon");
        manager = app->Scenes().CreateScene("Blackbox")->CreateGameObject("Blackbox")->AddComponent<BlackboxManager>();
        // The manager's own start runs the mission's first task once its configuration is
        // loaded; with no deployment yet it starts nothing.
        for (int frame = 0; frame < 5; ++frame) app->Tick();
        // The shipped configuration switches the log off when it loads; these tests read it.
        Engine::Log::SetEnabled(true);
        log.entries.clear();
        StandInCalls::Clear();
        Cindral::Hub::StarholdPendingInfo::Take();
        failedAutosaves = 0;
        filesAtStart = SlotFiles();
        Cindral::Saves::TaskSaveGame::OnAutosaveFailed.Add(&CountFailedAutosave);
    }

    ~StartUpTest() override
    {
        Cindral::Saves::TaskSaveGame::OnAutosaveFailed.Remove(&CountFailedAutosave);
        Engine::Random::ResetSource();
        Cindral::Dungeon::Battle::BattleManager::room = nullptr;
        DungeonManager::cinematic = nullptr;
        DungeonManager::Clean();
        DungeonManager::testMod = DungeonManager::TEST_MOD::NONE;
        Cindral::Config::Search::Clear();
        Cindral::Hub::StarholdPendingInfo::Take();
        StandInCalls::Clear();
    }

    template <class T>
    std::shared_ptr<T> Named(std::string_view name)
    {
        auto asset = content.Named<T>(name);
        EXPECT_NE(asset, nullptr) << name;
        return asset;
    }

    // The hub record's deployment for that mission: `commanders` commander records (the three
    // shipped commanders in turn), then `troops` troop records, and two canticles.
    std::shared_ptr<Cindral::Hub::Deployment> Deploy(const char* mission, int commanders, int troops)
    {
        static constexpr const char* kCommanders[] = {"Forgewright_Aldren", "Forgewright_Maelis", "Forgewright_Tovan"};
        std::vector<std::shared_ptr<Cindral::Hub::EntityData>> records;
        for (int i = 0; i < commanders; ++i) {
            records.push_back(Cindral::Hub::EntityData::Create(
                Named<Cindral::Dungeon::Entities::ForgewrightDataBase>(kCommanders[i % 3])));
        }
        for (int i = 0; i < troops; ++i) {
            records.push_back(Cindral::Hub::EntityData::Create(Named<Cindral::Dungeon::Entities::DrudgeDataBase>("Troop_DrudgeSentry")));
        }
        auto deployment = std::make_shared<Cindral::Hub::Deployment>(
            records,
            std::vector<std::shared_ptr<Cindral::Hub::Canticle>>{Named<Cindral::Hub::Canticle>("Canticle_Yssalune"),
                                                                  Named<Cindral::Hub::Canticle>("Canticle_Hushmere")},
            Named<Cindral::Hub::Mission>(mission));
        Hub().currentDeployment = deployment;
        return deployment;
    }

    // Runs the task to its end, then lets the steps it queued play; false when it has not ended
    // within `frames`. The mission's map lines are read through as they show; every step queued
    // is kept by class (queued), each loading screen step also with its fade ("StepUILoadingHide
    // 2"), the mission's objectives with their count ("StepUIObjectivesShowMission 1"), its title
    // banner with name and number, each party row and party bar step with its count
    // ("StepUICharactersSet 3"), and each rest's hand-over of the input to the idle map as "rest".
    bool Run(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task, int frames = 200)
    {
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        TimelineRecorder recorder([this](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) {
            queued.push_back(Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*step)));
            using IdleInput = Cindral::Dungeon::Blackbox::Steps::StepInputContext<Cindral::Dungeon::UI::InputContextExploIdle>;
            if (dynamic_cast<const IdleInput*>(step.get())) queued.push_back("rest");
            if (const auto* show = dynamic_cast<const Cindral::Dungeon::Timelines::StepUILoadingShow*>(step.get())) {
                queued.push_back("StepUILoadingShow " + Number(show->GetDuration()));
            }
            if (const auto* hide = dynamic_cast<const Cindral::Dungeon::Timelines::StepUILoadingHide*>(step.get())) {
                queued.push_back("StepUILoadingHide " + Number(hide->GetFadeDuration()));
            }
            if (const auto* counter = dynamic_cast<const Cindral::Dungeon::Timelines::StepUIResourceDataInitialize*>(step.get())) {
                queued.push_back("StepUIResourceDataInitialize " + std::to_string(counter->GetValue()));
            }
            if (const auto* list = dynamic_cast<const Cindral::Dungeon::Timelines::StepUIObjectivesShowMission*>(step.get())) {
                queued.push_back("StepUIObjectivesShowMission " + std::to_string(list->GetObjectives().size()));
            }
            if (const auto* title = dynamic_cast<const Cindral::Dungeon::Timelines::StepExplorationShowMission*>(step.get())) {
                queued.push_back("StepExplorationShowMission " + title->GetTitle() + " " + std::to_string(title->GetMissionNumber()));
            }
            if (const auto* set = dynamic_cast<const Cindral::Dungeon::Timelines::StepUICharactersSet*>(step.get())) {
                queued.push_back("StepUICharactersSet " + std::to_string(set->GetUnits().size()));
            }
            if (const auto* bar = dynamic_cast<const Cindral::Dungeon::Timelines::StepUICharactersExploEnable*>(step.get())) {
                queued.push_back("StepUICharactersExploEnable " + std::to_string(bar->GetUnits().size()));
            }
        });
        const auto tick = [this, &recorder] {
            recorder.Tick(*app);
            StoryReader::Skip();
        };
        for (int frame = 0; frame < frames && !*done; ++frame) tick();
        for (int frame = 0; frame < 10; ++frame) tick();
        return *done;
    }

    std::shared_ptr<StartUpTask> Start(OUTCOME outcome = OUTCOME::MAP)
    {
        auto task = std::make_shared<StartUpTask>(outcome, &content);
        EXPECT_TRUE(Run(task));
        return task;
    }

    // The save slots' files written so far, and the autosaves that tried and failed: a save
    // point reached shows in one or the other.
    int SaveWrites() const { return SlotFiles() - filesAtStart + failedAutosaves; }
    int SlotFiles() const
    {
        int files = 0;
        if (std::filesystem::exists(Root())) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(Root())) files += entry.is_regular_file();
        }
        return files;
    }

    static std::string Number(float value)
    {
        std::ostringstream text;
        text << value;
        return text.str();
    }
    static std::vector<std::string> Notes(const std::vector<std::string>& prefixes) { return StandInNotes::Notes(prefixes); }
    static bool Noted(const std::string& prefix) { return !Notes({prefix}).empty(); }
    // How many steps of that class were queued since the fixture began (or queued was cleared).
    int Queued(const std::string& step) const { return static_cast<int>(std::count(queued.begin(), queued.end(), step)); }
    // The classes of the steps queued that are one of `kinds`, in order.
    std::vector<std::string> Kinds(const std::vector<std::string>& kinds) const
    {
        std::vector<std::string> kept;
        for (const std::string& step : queued) {
            if (std::find(kinds.begin(), kinds.end(), step) != kinds.end()) kept.push_back(step);
        }
        return kept;
    }
    // The units a map pointer was asked for, in order: the fixture has no pointer template, so
    // each attempt is the warning naming its unit.
    std::vector<std::string> PointersTried() const
    {
        static const std::string kNamed = "; no pointer for ";
        std::vector<std::string> units;
        for (const auto& entry : log.entries) {
            const auto at = entry.message.find(kNamed);
            if (entry.message.rfind("[TaskMapPointerAdd]", 0) == 0 && at != std::string::npos) {
                units.push_back(entry.message.substr(at + kNamed.size()));
            }
        }
        return units;
    }
    std::vector<std::string> queued;

    Brasswick::Libraries::DungeonLibrary* library = nullptr;
    Engine::Scene* missionScene = nullptr;
    BlackboxManager* manager = nullptr;
    int filesAtStart = 0;
    static inline int failedAutosaves = 0;
    static void CountFailedAutosave(const Cindral::Saves::SaveResult&) { ++failedAutosaves; }
};

} // namespace StartUpTests
