#include "BattleRoadFixture.h"

#include "blackbox/BlackboxRoutine.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/IBuffTriggerStartBattle.h"
#include "entities/AreaTriggerAll.h"
#include "entities/INodeBuffable.h"
#include "entities/INodePlayable.h"
#include "entities/VexilLord.h"
#include "entities/VexilLordDataBase.h"
#include "framework/camera/CameraContainer.h"
#include "framework/sound/FmodConfig.h"
#include "framework/sound/FmodEventInstance.h"
#include "helpers/NodeName.h"
#include "hub/ObjectiveBattleData.h"
#include "hub/ObjectiveGoToPosition.h"
#include "tasks/battle/BattleEvents.h"
#include "tasks/battle/ITaskBattleCustomSpawn.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/battle/TaskBattleLaunchDeploy.h"
#include "tasks/buffs/ITaskBuff.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepFmodEventInstanceStartBattleMusic.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepUIBattleDeployShow.h"
#include "ui/input/InputContextDeployCindralEntities.h"
#include "ui/input/InputInterpreterUISpawnCindral.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace E = Cindral::Dungeon::Entities;
namespace Tasks = Cindral::Dungeon::Battle::Tasks;
using Strings = std::vector<std::string>;
using ::testing::Contains;
using ::testing::Not;

std::string NameOf(E::INode* node) { return Cindral::Config::NodeName::Of(node); }

// What the battle looked like when a unit's start-of-battle effect ran first.
struct Snapshot {
    bool taken = false;
    int turnNumber = -1;
    float targetZoom = 0.0f;
    float targetZoomDuration = 0.0f;
    std::optional<bool> objectiveCompleted;
    // Per unit on the field, whether its cells were open to paths.
    std::map<std::string, bool> walkable;
};

// Counts, per unit, the runs of the start-of-battle effect; the first one also photographs the
// battle (set by the test).
struct StartOfBattleProbe {
    std::map<std::string, int> runs;
    std::function<void()> photograph;
};

StartOfBattleProbe* probe = nullptr;

class ProbeTask : public Cindral::Dungeon::Blackbox::Tasks::Task,
                  public virtual Cindral::Dungeon::Buffs::Tasks::ITaskBuff,
                  public Cindral::Dungeon::Blackbox::Tasks::ITaskInstant {
public:
    ProbeTask& SetNodeBuffable(E::INodeBuffable* node) override
    {
        unit = node;
        return *this;
    }
    ProbeTask& SetBuff(std::shared_ptr<Cindral::Dungeon::Data::Buff>) override { return *this; }
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        if (probe) {
            if (probe->runs.empty() && probe->photograph) probe->photograph();
            ++probe->runs[NameOf(dynamic_cast<E::INode*>(unit))];
        }
        co_return;
    }

private:
    E::INodeBuffable* unit = nullptr;
};

// A buff whose holder's start of battle runs the probe.
class StartOfBattleBuff : public Cindral::Dungeon::Data::BuffClass<StartOfBattleBuff>,
                          public virtual Cindral::Dungeon::Data::IBuffTriggerStartBattle {
protected:
    std::shared_ptr<Cindral::Dungeon::Buffs::Tasks::ITaskBuff> NewTaskStartBattle() override
    {
        return std::make_shared<ProbeTask>();
    }
};

// A room that places the player's units itself.
class PlacingSpawn : public Cindral::Dungeon::Blackbox::Tasks::Task, public Tasks::ITaskBattleCustomSpawn {
public:
    void SetPlayables(std::vector<E::INodePlayable*>) override {}
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override { co_return; }
};

// A start hook's task: notes its name.
class HookTask : public Cindral::Dungeon::Blackbox::Tasks::Task {
public:
    explicit HookTask(std::string name) : name(std::move(name)) {}
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        StandInCalls::Note("hook " + name + " starts");
        co_yield nullptr;
        StandInCalls::Note("hook " + name + " ends");
    }

private:
    using StandInCalls = Cindral::Dungeon::Blackbox::StandInCalls;
    std::string name;
};

// The shipped battle room from the end of its launch: Aldren and the drudge on the field are the
// player's mission units, as are the reserve troops a test adds (spawned, then out of the
// battle); every unit's cells are open again, so only the phase blocks them. Run plays the
// phase, pressing the deployment's start button whenever it waits for it.
class BattleStartTest : public BattleRoadFixture {
protected:
    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        Brasswick::Sound::FmodConfig::StopBattleMusic(0.0f);
        DungeonManager::cindralPlayables.clear();
        DungeonManager::AddCindralPlayable(aldren);
        DungeonManager::AddCindralPlayable(drudge);
        ASSERT_NE(DungeonManager::GetCindral(), nullptr);
        for (E::INodeControllable* unit : std::vector<E::INodeControllable*>{aldren, drudge, warriorA, warriorB}) {
            for (auto* cell : unit->GetGridNodes()) cell->SetWalkable(true, true);
        }
        if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
        probe = &starts;
    }
    void TearDown() override
    {
        probe = nullptr;
        DungeonManager::cindralPlayables.clear();
        DungeonManager::mission = nullptr;
        Brasswick::Sound::FmodConfig::StopBattleMusic(0.0f);
        if (room) room->taskCustomSpawn = nullptr;
        if (room && room->roomTemplate && previousObjectives) room->roomTemplate->data.objectives = *previousObjectives;
        BattleRoadFixture::TearDown();
    }

    void SetCognition(int points) { DungeonManager::GetCindral()->GetNodePlayerData()->tacticalPoint = points; }

    // A troop of the player's costing `cost` to deploy, in reserve: spawned and left out of the battle.
    E::INodeControllable* Reserve(const std::string& name, int cost, Cell cell)
    {
        auto definition = std::make_shared<E::DrudgeDataBase>(*drudgeDefinition);
        definition->cognitionPointCostDeployment = cost;
        definitions.push_back(definition);
        auto* troop = units.Spawn<E::Drudge>(*app, definition, name, At(cell), cindral);
        EXPECT_NE(troop, nullptr) << name;
        if (!troop) return nullptr;
        troop->Record().isActive = false;
        troop->RefreshSearch();
        DungeonManager::AddCindralPlayable(dynamic_cast<E::INodePlayable*>(troop));
        return troop;
    }

    // A live enemy lord on the field.
    void AddLord(Cell cell)
    {
        auto* lord = units.Spawn<E::VexilLord>(*app, content.Named<E::VexilLordDataBase>("VexilLord_Default"), "Lord", At(cell), vexil);
        ASSERT_NE(lord, nullptr);
        lord->Record().isActive = true;
        lord->RefreshSearch();
    }

    // The room's objectives replaced by one go-to-position objective whose zone covers the cell
    // and is already reached: the placement of a commander there marks it so.
    std::shared_ptr<Cindral::Hub::ObjectiveGoToPosition> GoToPositionReachedAt(Cell cell)
    {
        auto* zone = scene->CreateGameObject("Gate")->AddComponent<E::AreaTriggerAll>();
        zone->SetPosition(At(cell)->Position());
        zone->GetGridNodes() = {At(cell)};
        zone->SetIsTriggered(true);
        auto objective = std::make_shared<Cindral::Hub::ObjectiveGoToPosition>();
        objective->areaTriggers = {zone};
        previousObjectives = room->roomTemplate->data.objectives;
        room->roomTemplate->data.objectives = {objective};
        return objective;
    }

    // Plays the phase from a clean routine stack until the turn loop has started, pressing start
    // whenever the deployment waits for it; the units the deployment was offered are read from
    // the deployment task while it waits, or from the bar it filled when it ran through at once.
    void Run(int frames = 600)
    {
        auto launch = std::make_shared<Tasks::TaskBattleLaunchDeploy>();
        launchTask = launch;
        BlackboxManager::StartCleanTask(std::move(launch));
        for (int frame = 0; frame < frames && !LoopStarted(); ++frame) {
            if (auto deploy = std::dynamic_pointer_cast<Tasks::TaskBattleDeployCindralEntities>(BlackboxManager::GetCurrentTask())) {
                ++deployments;
                Strings names;
                for (E::INodePlayable* unit : deploy->GetUnits()) names.push_back(NameOf(unit));
                offered = names;
                using Cindral::Dungeon::UI::InputContextDeployCindralEntities;
                if (Brasswick::Input::InputManager::HasContext<InputContextDeployCindralEntities>()) {
                    if (auto* context = Brasswick::Input::InputManager::Get<InputContextDeployCindralEntities>()) {
                        if (auto* start = context->Get<Cindral::Dungeon::UI::InputInterpreterUISpawnCindral>()) start->OnBtnValidateSpawn.Invoke();
                    }
                }
            }
            Tick();
            NoteFacings();
        }
        // Marks where the loop was first seen running among the notes of what led to it.
        if (LoopStarted()) StandInCalls::Note("turn loop runs");
        // A deployment that did not wait is read from the bar it filled.
        for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepUIBattleDeployShow>()) {
            ++shown;
            if (offered) continue;
            Strings names;
            for (E::INodePlayable* unit : entry.As<Cindral::Dungeon::Timelines::StepUIBattleDeployShow>()->GetUnits()) {
                names.push_back(NameOf(unit));
            }
            offered = names;
        }
    }
    // Marks, among the notes, a frame in which units were turned to face their enemies:
    // "faced <degrees per second>" for each speed of the look steps first queued in it.
    void NoteFacings()
    {
        const auto looks = lanes.Of<Cindral::Dungeon::Timelines::StepINodeLookAt>();
        std::vector<float> speeds;
        for (std::size_t i = facingsSeen; i < looks.size(); ++i) {
            const float speed = looks[i].As<Cindral::Dungeon::Timelines::StepINodeLookAt>()->GetDegreesPerSecond();
            if (std::find(speeds.begin(), speeds.end(), speed) == speeds.end()) speeds.push_back(speed);
        }
        facingsSeen = looks.size();
        for (const float speed : speeds) StandInCalls::Note("faced " + LaneReader::Number(speed));
    }
    // The turn loop has taken over: the launch chain went with the routine stack, and the stack
    // runs the loop's first cycle.
    bool LoopStarted() const
    {
        const auto* routine = BlackboxManager::GetRoutine();
        return launchTask.expired() && routine && !routine->GetRoutines().empty();
    }
    bool DeploymentRan() const { return deployments > 0 || shown > 0; }
    // The camera rig's zoom target, the objective and the cells, photographed at the first unit's
    // start of battle.
    void PhotographAtStart(std::shared_ptr<Cindral::Hub::ObjectiveGoToPosition> objective = nullptr)
    {
        starts.photograph = [this, objective] {
            shot.taken = true;
            shot.turnNumber = turnManager->GetTurnNumber();
            if (auto* rig = BattleManager::ContainerCamera()) {
                shot.targetZoom = rig->targetZoom;
                shot.targetZoomDuration = rig->targetZoomDuration;
            }
            if (objective) shot.objectiveCompleted = objective->Data()->isCompleted;
            for (E::INodeControllable* unit : std::vector<E::INodeControllable*>{aldren, drudge, warriorA, warriorB}) {
                bool open = false;
                for (auto* cell : unit->GetGridNodes()) open = open || cell->Walkable();
                shot.walkable[NameOf(unit)] = open;
            }
        };
    }

    StartOfBattleProbe starts;
    Snapshot shot;
    std::optional<Strings> offered;
    int deployments = 0;
    int shown = 0;
    std::weak_ptr<Tasks::TaskBattleLaunchDeploy> launchTask;
    std::size_t facingsSeen = 0;
    std::vector<std::shared_ptr<E::DrudgeDataBase>> definitions;
    std::optional<std::vector<std::shared_ptr<Cindral::Hub::ObjectiveBattle>>> previousObjectives;
};

// Who the deployment offers, from the side's cognition and its reserve.
struct OfferCase {
    const char* name;
    int cognition;
    std::vector<int> reserveCosts;
    bool customSpawn;
    // Nothing: no deployment runs.
    std::optional<Strings> offered;
};

void PrintTo(const OfferCase& value, std::ostream* out) { *out << value.name; }

class BattleStartOfferTest : public BattleStartTest, public ::testing::WithParamInterface<OfferCase> {};

// What is tested: who the deployment offers.
// Actions: set the side's cognition and its reserve troops' costs, or give the room its own
//   spawn task; play the phase.
// Expected: the commanders alone unless the side can pay for its cheapest reserve troop (with
//   no troop in reserve, never), then every unit not dead in mission order; a room that places
//   its units runs no deployment; the phase reaches the turn loop in every case.
TEST_P(BattleStartOfferTest, TheDeploymentOffersWhatTheSideCanPayFor)
{
    const OfferCase& row = GetParam();
    SetCognition(row.cognition);
    int column = 0;
    for (int cost : row.reserveCosts) Reserve("Troop" + std::to_string(cost), cost, {column++, 0});
    if (row.customSpawn) room->taskCustomSpawn = std::make_shared<PlacingSpawn>();
    Run();
    EXPECT_TRUE(LoopStarted());
    if (row.offered) {
        EXPECT_TRUE(DeploymentRan());
        EXPECT_EQ(offered, row.offered);
    } else {
        EXPECT_FALSE(DeploymentRan());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleStartOfferTest,
    ::testing::Values(OfferCase{"NoTroopInReserve", 50, {}, false, Strings{"Aldren"}},
                      OfferCase{"ThreePointsForTroopsOfFourAndSix", 3, {4, 6}, false, Strings{"Aldren"}},
                      OfferCase{"FourPointsForTroopsOfSixAndFour", 4, {6, 4}, false,
                                Strings{"Aldren", "Drudge", "Troop6", "Troop4"}},
                      OfferCase{"ARoomWithItsOwnSpawn", 50, {4}, true, std::nullopt}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

// The battle music from what plays and who stands on the field.
struct MusicCase {
    const char* name;
    bool lord;
    bool playing;
    // Whether a start is expected, and whether it is the lord's track.
    bool started;
    bool lordTrack;
};

void PrintTo(const MusicCase& value, std::ostream* out) { *out << value.name; }

class BattleStartMusicTest : public BattleStartTest, public ::testing::WithParamInterface<MusicCase> {};

// What is tested: the battle music of the phase.
// Actions: play the phase with no music, with an enemy lord on the field, with a battle music
//   already playing.
// Expected: one start of a fight track fading in over 2 s; the lord's track with a lord; none
//   when one plays already.
TEST_P(BattleStartMusicTest, TheBattleMusicStartsOnlyWhenNonePlays)
{
    const MusicCase& row = GetParam();
    auto* sounds = Brasswick::Sound::SoundLibrary::Instance();
    ASSERT_NE(sounds, nullptr);
    const std::string lordTrack = sounds->M_Music_Boss_01_03.GetEventPath();
    ASSERT_FALSE(lordTrack.empty());
    if (row.lord) AddLord({16, 16});
    if (row.playing) Brasswick::Sound::FmodConfig::StartBattleMusic(sounds->M_Music_Fight_2, 0.0f);
    Run();
    ASSERT_TRUE(LoopStarted());
    using Start = Cindral::Dungeon::Blackbox::Steps::StepFmodEventInstanceStartBattleMusic;
    const auto starts = lanes.Of<Start>();
    if (!row.started) {
        EXPECT_TRUE(starts.empty());
        return;
    }
    ASSERT_EQ(starts.size(), 1u);
    const auto* start = starts.front().As<Start>();
    EXPECT_EQ(start->GetFadeDuration(), 2.0f) << "fades in over 2 s";
    const Brasswick::Sound::FmodEventInstance* track = start->GetItem();
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->IsPlaying()) << "the track plays as the battle music";
    EXPECT_TRUE(Brasswick::Sound::FmodConfig::HasBattleMusic());
    if (row.lordTrack) {
        EXPECT_EQ(track->GetEventPath(), lordTrack);
    } else {
        EXPECT_NE(track->GetEventPath(), lordTrack);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BattleStartMusicTest,
                         ::testing::Values(MusicCase{"NoMusicYet", false, false, true, false},
                                           MusicCase{"AnEnemyLordOnTheField", true, false, true, true},
                                           MusicCase{"ABattleMusicAlreadyPlaying", false, true, false, false}),
                         [](const ::testing::TestParamInfo<MusicCase>& info) { return std::string(info.param.name); });

// What is tested: the phase and the start from the deployment to the first turn.
// Actions: a reserve troop (the side cannot pay for it); a start-of-battle buff on Aldren and
//   on the troop; two start hooks; the turn number at 2; the only objective a zone under Aldren,
//   reached; play the phase, photographing the battle when the first start-of-battle effect runs.
// Expected: by the units' battle start the camera zooms to -30 over 1 s, every unit on the field
//   has its cells blocked, the objective is completed and the turn number cleared; the player's
//   two units on the field refreshed their state (with the data-net view) and the enemies not;
//   the hooks ran as children one after the other in subscription order; the start-of-battle
//   effect ran once for Aldren, on the field, and once for the troop in reserve; everyone turned
//   towards the closest enemy after the hooks; the turn loop started once, on a stack that holds
//   nothing of the launch.
TEST_F(BattleStartTest, TheStartRunsEveryUnitsBattleStartOnceAndHandsOverToTheTurnLoop)
{
    SetCognition(0);
    E::INodeControllable* troop = Reserve("Reserve", 4, {0, 0});
    ASSERT_NE(troop, nullptr);
    for (E::INodeControllable* holder : std::vector<E::INodeControllable*>{aldren, troop}) {
        dynamic_cast<E::INodeBuffable*>(holder)->GetBuffs().Add(std::make_shared<StartOfBattleBuff>());
    }
    auto* events = BattleManager::Events();
    ASSERT_NE(events, nullptr);
    for (const char* name : {"first", "second"}) {
        events->onStart.push_back([name]() -> std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> {
            return std::make_shared<HookTask>(name);
        });
    }
    turnManager->CreateTurn();
    turnManager->CreateTurn();
    ASSERT_EQ(turnManager->GetTurnNumber(), 2);
    auto objective = GoToPositionReachedAt(Cells().aldren);
    PhotographAtStart(objective);
    auto* rig = BattleManager::ContainerCamera();
    ASSERT_NE(rig, nullptr);
    rig->targetZoom = 0.0f;
    rig->targetZoomDuration = 0.0f;

    Run();
    ASSERT_TRUE(LoopStarted());

    ASSERT_TRUE(shot.taken);
    EXPECT_FLOAT_EQ(shot.targetZoom, -30.0f);
    // The rig counts the zoom's time down as it plays: a second's zoom is under way.
    EXPECT_GT(shot.targetZoomDuration, 0.5f);
    EXPECT_LE(shot.targetZoomDuration, 1.0f);
    EXPECT_EQ(shot.walkable, (std::map<std::string, bool>{{"Aldren", false}, {"Drudge", false}, {"Warrior A", false}, {"Warrior B", false}}));
    EXPECT_EQ(shot.objectiveCompleted, std::optional<bool>(true)) << "completed before the first turn";
    EXPECT_EQ(shot.turnNumber, 0);
    EXPECT_EQ(starts.runs, (std::map<std::string, int>{{"Aldren", 1}, {"Reserve", 1}}));

    // The state refreshes set the life bars of the player's units, and of no enemy.
    const Strings refreshed = lanes.TextsOf({"StepHUDINodeDestroyableHealthSetStateNormal"});
    EXPECT_THAT(refreshed, Contains("StepHUDINodeDestroyableHealthSetStateNormal Aldren"));
    EXPECT_THAT(refreshed, Contains("StepHUDINodeDestroyableHealthSetStateNormal Drudge"));
    for (const std::string& text : refreshed) EXPECT_THAT(text, Not(::testing::HasSubstr("Warrior"))) << text;

    const Strings road = StandInNotes::Notes({"hook ", "faced ", "turn loop runs"});
    ASSERT_FALSE(road.empty());
    // From the hooks on: what the start itself runs.
    const auto hooks = std::find(road.begin(), road.end(), "hook first starts");
    ASSERT_NE(hooks, road.end());
    EXPECT_EQ(Strings(hooks, road.end()), (Strings{"hook first starts", "hook first ends", "hook second starts", "hook second ends",
                                                   "faced 180", "turn loop runs"}));
    EXPECT_THAT(Strings(road.begin(), hooks), Contains("faced 180")) << "the phase's own facing";

    EXPECT_TRUE(launchTask.expired()) << "the launch chain went with the routine stack";
}

} // namespace
