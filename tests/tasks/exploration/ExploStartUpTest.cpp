#include "ExploStartUpFixture.h"
#include "support/CinematicProbe.h"

#include "support/FixedRandom.h"

#include "blackbox/Step.h"
#include "blackbox/StepGameObjectHide.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineConfig.h"
#include "blackbox/TimelineLayer.h"
#include "data/SkillContainer.h"
#include "entities/INodeControllable.h"
#include "entities/INodePlayable.h"
#include "entities/Node.h"
#include "entities/NodeHUDBattle.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeUtils.h"
#include "saves/SaveDataStarholdResources.h"
#include "hub/Mission.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/GameObject.h"
#include "entities/QuickMetal.h"
#include "helpers/NodeName.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/Triggers/IInitializable.h"
#include "tasks/buffs/TaskEntitySpawnFactory.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonTest.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomDefaultEntityContainer.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/TaskRoomInitialize.h"
#include "tasks/exploration/TaskExploSpawnCindralEntities.h"
#include "tasks/exploration/TaskExploStart.h"
#include "tasks/mission/SoundLibrary.h"

#include <gtest/gtest.h>

#include <climits>
#include <regex>

namespace StartUpTests {
namespace {

using Brasswick::Engine::LogType;
using Cindral::Dungeon::Blackbox::Timelines::TimelineConfig;
using Cindral::Dungeon::Entities::INodePlayable;
using Cindral::Dungeon::Exploration::Tasks::TaskExploSpawnCindralEntities;
using Cindral::Dungeon::Exploration::Tasks::TaskExploStart;
using Strings = std::vector<std::string>;

// Spawned objects are named with a running counter that other tests advance.
Strings Unnumbered(Strings notes)
{
    for (std::string& note : notes) note = std::regex_replace(note, std::regex("(Forgewright|Drudge\\w*) [0-9]+\\b"), "$1 #");
    return notes;
}

// The sides' names as the start-up made them, and as the dungeon library lists them.
Strings Sides()
{
    Strings names;
    for (auto* side : DungeonManager::players) names.push_back(side ? side->GetGameObject()->Name() : "(none)");
    return names;
}
Strings LibrarySides()
{
    Strings names;
    for (const auto& player : Brasswick::Libraries::DungeonLibrary::Instance()->players) names.push_back(player->name);
    return names;
}
// The player's units of the mission, in the order they joined, by node name.
Strings Roster()
{
    Strings names;
    for (INodePlayable* unit : DungeonManager::GetAllCindralPlayable()) names.push_back(Cindral::Config::NodeName::Of(unit));
    return Unnumbered(names);
}
// The first `most` commanders of the roster, by name.
Strings Commanders(std::size_t most)
{
    Strings names;
    for (INodePlayable* unit : DungeonManager::GetAllCindralPlayable()) {
        if (!Cindral::Dungeon::Entities::INodeExtensions::IsTroop(unit) && names.size() < most) names.push_back(unit->GetName());
    }
    return names;
}

// What: a new mission's start-up, from the hub record's deployment to the first rest.
// Actions: deploy two commanders and a troop on Mission_Sethnar_01, run the first task.
// Expected: the tasks in the start order (mission, ambience, sides, squad, awakening, map, start
// in the start room with the pointers, the cinematic check, the rest); the steps in timeline
// order, the loading screen lifted over 2 s after the panels; the shader values; the autosave
// point reached once the start is over.
TEST_F(StartUpTest, ANewMissionStartsInTheSpecifiedOrderAndAutosaves)
{
    auto gauge = std::make_shared<Cindral::Dungeon::Exploration::DungeonAwakeGauge>();
    gauge->SetAwakeValue(3);
    Deploy("Mission_Sethnar_01", 2, 1)->awakeGauge = gauge;
    auto* sounds = missionScene->CreateGameObject("SoundLibrary")->AddComponent<Brasswick::Sound::SoundLibrary>();
    Engine::ShaderGlobals::SetGlobalFloat("GLOBAL_WALL_FADE", 0.0f);
    Engine::ShaderGlobals::SetGlobalFloat("CinematicMode", 1.0f);
    // The mission's cinematic shows which checks ran.
    DungeonManager::cinematic = SupportTests::CinematicProbe::AddTo(*missionScene->CreateGameObject("Cinematic"));
    Start();

    EXPECT_EQ(Engine::ShaderGlobals::GetGlobalFloat("GLOBAL_WALL_FADE"), 20.0f);
    EXPECT_EQ(Engine::ShaderGlobals::GetGlobalFloat("CinematicMode"), 0.0f);
    ASSERT_NE(DungeonManager::mission, nullptr);
    EXPECT_EQ(DungeonManager::mission->name, "Mission_Sethnar_01") << "the deployed mission is played";
    EXPECT_EQ(Unnumbered(Notes({"Generate", "Cinematic"})),
              (Strings{"Generate " + std::to_string(DungeonManager::missionSeed),
                       SupportTests::CinematicProbe::Played(SupportTests::CinematicProbe::TRIGGERS::DUNGEON_START),
                       SupportTests::CinematicProbe::Played(SupportTests::CinematicProbe::TRIGGERS::DUNGEON_IDLE)}));
    EXPECT_EQ(Roster(), (Strings{"Forgewright #", "Forgewright #", "Drudge #"}))
        << "every unit spawned joins the squad once, in spawn order";
    for (INodePlayable* unit : DungeonManager::GetAllCindralPlayable()) {
        const auto& skills = unit->GetSkills();
        EXPECT_EQ(skills.GetEnabledSkills().size(), skills.GetAllSkills().size())
            << Cindral::Config::NodeName::Of(unit) << ": its skills set up and enabled";
    }
    // The mission's objectives with the panels, the event indicator before the drop, the
    // mission's title banner last.
    const Strings panels{"StepUICharactersSet", "StepUIObjectivesShowMission 1", "StepUIResourceDataInitialize",
                         "StepUIEventIndicatorInitialize", "StepDorsalinDrop", "StepUICharactersExploEnable",
                         "StepExplorationShowMission Embers of Sethnar 1"};
    EXPECT_EQ(Kinds(panels), panels);
    // The party row is set before the objectives, the exploration party bar shown after the drop.
    EXPECT_EQ(Kinds({"StepUICharactersSet 3", "StepUIObjectivesShowMission", "StepDorsalinDrop", "StepUICharactersExploEnable 3"}),
              (Strings{"StepUICharactersSet 3", "StepUIObjectivesShowMission", "StepDorsalinDrop", "StepUICharactersExploEnable 3"}));
    // The loading screen is lifted over 2 s, once, between the panels and the event indicator.
    EXPECT_EQ(Kinds({"StepUIResourceDataInitialize", "StepUILoadingHide 2", "StepUIEventIndicatorInitialize"}),
              (Strings{"StepUIResourceDataInitialize", "StepUILoadingHide 2", "StepUIEventIndicatorInitialize"}));
    EXPECT_EQ(Queued("StepUILoadingHide"), 1);
    // The currency counter starts from the hub's amount.
    EXPECT_EQ(Queued("StepUIResourceDataInitialize " + std::to_string(Hub().resources->data)), 1);
    ASSERT_NE(Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UIResourceNoctrine>(), nullptr);
    EXPECT_EQ(Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UIResourceNoctrine>()->Quantity(), Hub().resources->data);
    // The exploration music starts first; the exploration is shown once, between the event
    // indicator and the drop into the start room.
    const Strings shownAround =
        Kinds({"StepExplorationFmodMusicStart", "StepUIEventIndicatorInitialize", "StepExplorationShow", "StepDorsalinDrop"});
    EXPECT_EQ(shownAround, (Strings{"StepExplorationFmodMusicStart", "StepUIEventIndicatorInitialize", "StepExplorationShow",
                                    "StepDorsalinDrop"}));
    // The mission's ambience; the sides in the library's order; the deployment's gauge made the
    // mission's, with the level slots refreshed; the exploration started in the start room: its
    // camera bounds, a line per objective, a pointer tried for each commander in roster order.
    EXPECT_EQ(sounds->currentAmbiance, &sounds->ambdeBase);
    EXPECT_EQ(Sides(), LibrarySides());
    EXPECT_EQ(DungeonManager::dungeonAwakeGauge, gauge);
    EXPECT_EQ(DungeonManager::dungeonAwakeGauge->GetAwakeValue(), 3);
    EXPECT_EQ(Queued("StepUIDungeonAwakeSlotsRefresh"), 1);
    EXPECT_EQ(Queued("rest"), 1) << "then the exploration rests";
    EXPECT_EQ(Queued("StepCameraBounds"), 1);
    EXPECT_EQ(Queued("StepUIObjectivesRefreshMission"), static_cast<int>(DungeonManager::mission->GetObjectives().size()));
    EXPECT_EQ(PointersTried(), Commanders(4));
    // The squad explores: none of its units takes part in turns.
    int squad = 0;
    for (INodePlayable* unit : DungeonManager::GetAllCindralPlayable()) {
        ++squad;
        const auto* controllable = dynamic_cast<const Cindral::Dungeon::Entities::INodeControllable*>(unit);
        ASSERT_NE(controllable, nullptr) << unit->GetName();
        EXPECT_FALSE(controllable->IsActive()) << unit->GetName();
    }
    EXPECT_EQ(squad, 3);
    EXPECT_EQ(DungeonManager::deploymentEntitiesData, Hub().currentDeployment->Troops());
    EXPECT_EQ(DungeonManager::canticles, Hub().currentDeployment->Canticles());
    EXPECT_EQ(DungeonManager::GetCindral()->GetNodePlayerData()->room, DungeonManager::map->GetStartRoom()->GetPosition())
        << "the squad is in the start room";
    EXPECT_GT(SaveWrites(), 0) << "the autosave point was reached";
    // The test world has no camera rig and a save database without these assets: only the
    // start-up's own errors count here.
    EXPECT_EQ(log.Count(LogType::Error, {"[TaskExplo"}), 0) << log.Text();
    EXPECT_EQ(log.Count(LogType::Error, {"cannot start"}), 0) << log.Text();
}

// What: the mission seed. The mission's own with overrideSeed; otherwise one draw over the whole
// signed range, handed to the generation; two drawn starts differ.
struct SeedCase {
    const char* name;
    bool overrideSeed;
    std::int32_t missionSeed;
    std::uint32_t raw;  // the generator's raw value; the draw over [INT_MIN, INT_MAX) answers INT_MIN + raw % (2^32 - 1)
    std::int32_t expected;
};

class StartUpSeedTest : public StartUpTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(StartUpSeedTest, TheSeedIsTheMissionsOwnOrOneDraw)
{
    const SeedCase& c = GetParam();
    auto deployment = Deploy("Mission_Sethnar_01", 1, 0);
    deployment->mission->overrideSeed = c.overrideSeed;
    deployment->mission->seed = c.missionSeed;
    auto random = std::make_shared<FixedRandom>(c.raw);
    Engine::Random::SetSource(random);
    auto task = Start();
    Engine::Random::ResetSource();

    EXPECT_EQ(DungeonManager::missionSeed, c.expected);
    EXPECT_EQ(task->generatedSeed, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StartUpSeedTest,
                         ::testing::Values(SeedCase{"Override", true, 4242, 7u, 4242},
                                           SeedCase{"OverrideNegative", true, -99, 7u, -99},
                                           SeedCase{"DrawnLowest", false, 4242, 0xFFFFFFFFu, INT_MIN},
                                           SeedCase{"DrawnMiddle", false, 4242, 0x80000000u, 0},
                                           SeedCase{"DrawnHighest", false, 4242, 0xFFFFFFFEu, INT_MAX - 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, TwoStartsWithoutAFixedSeedDrawDifferentSeeds)
{
    Deploy("Mission_Sethnar_01", 1, 0);
    Engine::Random::InitState(11);
    Start();
    const std::int32_t first = DungeonManager::missionSeed;
    Start();
    EXPECT_NE(DungeonManager::missionSeed, first);
}

// What: the sides and the squad left by the start-up.
// Expected: one side object per dungeon library entry, in order, each with its node, battle HUD
// and side node, a tree component only for a side whose definition names a tree; every unit at
// (10000, 10000, 10000), inactive, hidden and in the roster, in deployment order.
TEST_F(StartUpTest, SidesAreMadeInLibraryOrderAndTheSquadWaitsOutOfSight)
{
    Deploy("Mission_Sethnar_01", 2, 2);
    Start();

    ASSERT_EQ(DungeonManager::players.size(), library->players.size());
    for (std::size_t i = 0; i < library->players.size(); ++i) {
        SCOPED_TRACE(library->players[i]->name);
        Cindral::Dungeon::Entities::NodePlayer* side = DungeonManager::players[i];
        Engine::GameObject* object = side->GetGameObject();
        EXPECT_EQ(object->Name(), library->players[i]->name);
        EXPECT_EQ(side->GetNodePlayerData()->player, library->players[i]);
        EXPECT_NE(object->GetComponent<Cindral::Dungeon::Entities::Node>(), nullptr);
        EXPECT_NE(object->GetComponent<Cindral::Dungeon::Entities::NodeHUDBattle>(), nullptr);
        EXPECT_EQ(object->GetComponent<Engine::BehaviourTree>() != nullptr, !library->players[i]->externalBehaviour.empty());
    }

    const std::vector<INodePlayable*> roster = DungeonManager::GetAllCindralPlayable();
    ASSERT_EQ(roster.size(), 4u);
    for (INodePlayable* unit : roster) {
        SCOPED_TRACE(unit->GetName());
        EXPECT_EQ(unit->GetPosition(), TaskExploSpawnCindralEntities::kParkingPosition);
        EXPECT_FALSE(unit->IsActive());
        EXPECT_FALSE(unit->Get()->GetGameObject()->ActiveSelf()) << "hidden";
    }
}

// A step that holds its lane until released.
class HoldStep : public Cindral::Dungeon::Blackbox::Steps::Step {
public:
    bool held = true;

protected:
    void Start() override {}
    bool Update(float) override { return !held; }
    void End() override {}
};

// What: unit i presents on the character lane 100000 + i.
// Actions: hold the first four character lanes, spawn three units.
// Expected: each of the first three lanes holds one hide step, the fourth none.
TEST_F(StartUpTest, EachSpawnedUnitHidesOnItsOwnCharacterLane)
{
    Deploy("Mission_Sethnar_01", 2, 1);
    DungeonManager::SetDeploymentEntitiesData(Hub().currentDeployment->Troops());
    auto* timeline = BlackboxManager::GetTimeline();
    ASSERT_NE(timeline, nullptr);
    std::vector<std::shared_ptr<HoldStep>> holds;
    for (int i = 0; i < 4; ++i) {
        holds.push_back(std::make_shared<HoldStep>());
        timeline->Append(holds.back(), TimelineConfig::GetCharacterLayer(i), TimelineConfig::SUB_LAYER::DEFAULT);
    }
    ASSERT_TRUE(Run(std::make_shared<TaskExploSpawnCindralEntities>()));

    for (int i = 0; i < 4; ++i) {
        int hides = 0;
        for (const auto& step : timeline->GetLayer(TimelineConfig::GetCharacterLayer(i)).GetSteps(TimelineConfig::SUB_LAYER::DEFAULT)) {
            hides += dynamic_cast<Cindral::Dungeon::Blackbox::Steps::StepGameObjectHide*>(step.get()) != nullptr;
        }
        EXPECT_EQ(hides, i < 3 ? 1 : 0) << "lane " << i;
    }
    for (const auto& hold : holds) hold->held = false;
    for (int frame = 0; frame < 3; ++frame) app->Tick();
}

// What: map pointers go to the first four commanders in roster order; troops get none.
struct PointerCase {
    const char* name;
    int commanders;
    int troops;
    int pointers;
};

class StartUpPointerTest : public StartUpTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(StartUpPointerTest, OnlyTheFirstFourCommandersGetAPointer)
{
    const PointerCase& c = GetParam();
    Deploy("Mission_Sethnar_01", c.commanders, c.troops);
    Start();
    const Strings pointers = PointersTried();
    EXPECT_EQ(static_cast<int>(pointers.size()), c.pointers);
    EXPECT_EQ(pointers, Commanders(4));
}

INSTANTIATE_TEST_SUITE_P(Squads, StartUpPointerTest,
                         ::testing::Values(PointerCase{"TroopsFirstOnly", 0, 2, 0}, PointerCase{"OneOfEach", 1, 1, 1},
                                           PointerCase{"FourCommanders", 4, 1, 4}, PointerCase{"FiveCommanders", 5, 2, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// What: a mission of the second content pack hands over to its chain: no map, no exploration
// start, no autosave, and only the chain's own lifting of the loading screen (over 2 s); its
// last mission plays no exploration music.
struct PackCase {
    const char* name;
    bool lastMission;
    bool music;
};

class StartUpPackTest : public StartUpTest, public ::testing::WithParamInterface<PackCase> {};

TEST_P(StartUpPackTest, APackMissionSkipsTheMapAndTheAutosave)
{
    const PackCase& c = GetParam();
    const auto mission = Deploy("Mission_Schismar_X1", 1, 0)->mission;
    const bool wasLast = mission->isLastDlcSchismarMission;
    mission->isLastDlcSchismarMission = c.lastMission;
    // The chain then waits for the player at its first event: the start-up never ends here.
    Run(std::make_shared<StartUpTask>(OUTCOME::MAP, &content), 300);
    mission->isLastDlcSchismarMission = wasLast;
    EXPECT_TRUE(app->Scenes().IsLoaded("Schismar_Arena_01")) << "the chain's room";
    EXPECT_EQ(Sides(), LibrarySides()) << "the sides are still made";
    EXPECT_FALSE(Noted("Generate"));
    EXPECT_EQ(Queued("StepUILoadingHide"), 1) << "only the chain lifts the loading screen";
    EXPECT_EQ(Queued("StepUILoadingHide 2"), 1);
    EXPECT_EQ(Queued("StepCameraBounds"), 0) << "no exploration start";
    EXPECT_EQ(Queued("StepExplorationFmodMusicStart") > 0, c.music);
    EXPECT_EQ(SaveWrites(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pack, StartUpPackTest,
                         ::testing::Values(PackCase{"Mission", false, true}, PackCase{"LastMission", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// What: a map that cannot be made, or a game without sides, ends the start-up at once.
// Expected: an error naming mission, seed, attempts and cause; the hub's info window waiting;
// the deployment reset; no exploration start and nothing saved.
struct FailureCase {
    const char* name;
    OUTCOME outcome;
    bool noSides;
    std::string attempts;
    std::string cause;
};

class StartUpFailureTest : public StartUpTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StartUpFailureTest, AnUnplayableMapGoesBackToTheHubSavingNothing)
{
    const FailureCase& c = GetParam();
    auto deployment = Deploy("Mission_Sethnar_01", 1, 0);
    deployment->mission->overrideSeed = true;
    deployment->mission->seed = 8288;
    if (c.noSides) library->players.clear();
    Start(c.outcome);

    EXPECT_EQ(log.Count(LogType::Error, {"Mission_Sethnar_01", "8288", c.attempts, c.cause}), 1) << log.Text();
    ASSERT_TRUE(Cindral::Hub::StarholdPendingInfo::HasPending());
    EXPECT_EQ(Cindral::Hub::StarholdPendingInfo::Peek()->messageTerm, "UI/MissionGenerationFailed");
    EXPECT_EQ(Hub().currentDeployment, nullptr);
    EXPECT_EQ(Queued("StepCameraBounds"), 0) << "no exploration start";
    EXPECT_EQ(Queued("StepUILoadingHide"), 0) << "the loading screen stays";
    EXPECT_EQ(SaveWrites(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, StartUpFailureTest,
    ::testing::Values(FailureCase{"GenerationFailed", OUTCOME::FAILED, false, "after 50 generation attempt", "no room can hold"},
                      FailureCase{"NoMap", OUTCOME::NO_MAP, false, "after 1 generation attempt", "no map was made"},
                      FailureCase{"NoStartRoom", OUTCOME::NO_START_ROOM, false, "after 1 generation attempt", "no start room"},
                      FailureCase{"NoSides", OUTCOME::MAP, true, "after 0 generation attempt", "players list is empty"}),
    [](const auto& info) { return std::string(info.param.name); });

// What: the developer's whole-mission test start makes a new game that writes no slot (even
// when its options ask for an ironman campaign), unlocks nothing and makes no autosave.
TEST_F(StartUpTest, TheDungeonTestsNewGameWritesNothing)
{
    auto* test = DungeonManager::go->AddComponent<Cindral::Dungeon::Exploration::DungeonTest>();
    test->state = Cindral::Dungeon::Exploration::DungeonTest::STATE::NEW_GAME;
    test->extraSettings.ironmanMod = true;
    test->extraSettings.skipTutorial = true;
    DungeonManager::testMod = DungeonManager::TEST_MOD::DUNGEON;
    DungeonManager::mission = Named<Cindral::Hub::Mission>("Mission_Sethnar_01");
    DungeonManager::missionSeed = 8288;
    auto task = Start();

    EXPECT_EQ(task->generatedSeed, 8288);
    EXPECT_EQ(Queued("StepUILoadingShow 0"), 1) << "the loading screen shown at once";
    EXPECT_EQ(Queued("StepCameraBounds"), 1) << "the mission starts";
    EXPECT_EQ(DungeonManager::GetCindral()->GetNodePlayerData()->room, DungeonManager::map->GetStartRoom()->GetPosition());
    EXPECT_EQ(SaveWrites(), 0);
    EXPECT_TRUE(platform->unlocked.empty());
}

// What: a start from a save made in a battle stops after the event indicator.
struct StartCase {
    const char* name;
    bool initializeOnly;
    Strings notes;
};

class ExploStartTest : public StartUpTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ExploStartTest, ABattleSaveStopsAfterTheEventIndicator)
{
    const StartCase& c = GetParam();
    Deploy("Mission_Sethnar_01", 1, 0);
    DungeonManager::mission = Hub().currentDeployment->mission;
    ASSERT_TRUE(Run(std::make_shared<GenerationDouble>(1, OUTCOME::MAP, &content)));
    DungeonManager::cinematic = SupportTests::CinematicProbe::AddTo(*missionScene->CreateGameObject("Cinematic"));
    StandInCalls::Clear();
    queued.clear();
    ASSERT_TRUE(Run(std::make_shared<TaskExploStart>(DungeonManager::map->GetStartRoom(), c.initializeOnly)));
    // The start's own cinematic check (the idle one belongs to the rest).
    EXPECT_EQ(Notes({SupportTests::CinematicProbe::Played(SupportTests::CinematicProbe::TRIGGERS::DUNGEON_START)}), c.notes);
    EXPECT_EQ(Queued("StepUIEventIndicatorInitialize"), 1) << "the event indicator either way";
    EXPECT_EQ(Queued("StepExplorationShow"), c.initializeOnly ? 0 : 1) << "the exploration shown only when starting for good";
    EXPECT_EQ(Queued("rest"), c.initializeOnly ? 0 : 1) << "the rest only when starting for good";
    // Both start the same way: the camera bounds, the objectives' lines, the camera over the room.
    EXPECT_EQ(Queued("StepCameraBounds"), 1);
    EXPECT_EQ(Queued("StepUIObjectivesRefreshMission"), static_cast<int>(DungeonManager::mission->GetObjectives().size()));
    EXPECT_EQ(Queued("StepCameraCenter"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ExploStartTest,
    ::testing::Values(StartCase{"FromABattleSave", true, {}},
                      StartCase{"ToTheRest", false,
                                {SupportTests::CinematicProbe::Played(SupportTests::CinematicProbe::TRIGGERS::DUNGEON_START)}}),
    [](const auto& info) { return std::string(info.param.name); });

// A component that notes "Initialized <object>" when its object is initialised.
class InitializedProbe : public Engine::Component, public Brasswick::Triggers::IInitializable {
public:
    void Initialize() override { StandInCalls::Note("Initialized " + GetGameObject()->Name()); }
};

// What: a battle room's initialisation once its scene has loaded.
// Actions: start a mission with one commander, deploy it (its object active, as in a battle),
// spawn an enemy warrior, initialise a room with a template, an entity container and an
// inactive quick-metal object.
// Expected: the template, the container and the quick metal initialised in that order, then the
// warrior brought into play; the commander, already in play, is not started again.
TEST_F(StartUpTest, ARoomsInitialisationSkipsThePlayersOwnUnits)
{
    using namespace Cindral::Dungeon::Exploration;
    Deploy("Mission_Sethnar_01", 1, 0);
    Start();
    const std::vector<INodePlayable*> squad = DungeonManager::GetAllCindralPlayable();
    ASSERT_EQ(squad.size(), 1u);
    squad[0]->Get()->GetGameObject()->SetActive(true);
    auto warrior = std::make_shared<Cindral::Dungeon::Entities::VexilWarrior>();
    warrior->RefData(Named<Cindral::Dungeon::Entities::VexilWarriorDataBase>("Vexil Warrior"));
    ASSERT_TRUE(Run(std::make_shared<Cindral::Dungeon::Buffs::Tasks::TaskEntitySpawnFactory>(
        warrior, glm::vec3(2.0f, 0.0f, 2.0f), nullptr, true, nullptr)));
    ASSERT_NE(warrior->GetNode(), nullptr);

    Engine::GameObject* object = missionScene->CreateGameObject("BattleRoom");
    auto* room = object->AddComponent<Room>();
    Engine::GameObject* roomTemplate = missionScene->CreateGameObject("Template_1");
    roomTemplate->SetParent(object);
    room->roomTemplate = roomTemplate->AddComponent<RoomTemplate>();
    roomTemplate->AddComponent<InitializedProbe>();
    Engine::GameObject* container = missionScene->CreateGameObject("Entities");
    container->SetParent(object);
    room->defaultEntityContainer = container->AddComponent<RoomDefaultEntityContainer>();
    container->AddComponent<InitializedProbe>();
    Engine::GameObject* metal = missionScene->CreateGameObject("Metal");
    metal->SetParent(object);
    metal->AddComponent<Cindral::Dungeon::Entities::QuickMetal>();
    metal->AddComponent<InitializedProbe>();
    metal->SetActive(false);
    // A skill of the warrior switched off shows that the room's initialisation set it up.
    auto& skills = warrior->GetNodeComponent()->GetSkills();
    ASSERT_FALSE(skills.GetAllSkills().empty());
    const auto switchedOff = skills.GetAllSkills().front();
    skills.Disable(switchedOff);
    StandInCalls::Clear();
    ASSERT_TRUE(Run(std::make_shared<Cindral::Dungeon::Exploration::Tasks::TaskRoomInitialize>(room)));

    EXPECT_EQ(Unnumbered(Notes({"Initialized"})),
              (Strings{"Initialized Template_1", "Initialized Entities", "Initialized Metal"}));
    EXPECT_TRUE(skills.IsEnabled(switchedOff)) << "the warrior initialised";
}

} // namespace
} // namespace StartUpTests
