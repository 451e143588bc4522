#include "tasks/MoveFixture.h"
#include "support/TestInteractive.h"

#include "blackbox/StepCameraCenter.h"
#include "entities/AreaCollectTrigger.h"
#include "entities/AreaOpportunityTrigger.h"
#include "entities/AreaTriggerAll.h"
#include "entities/AreaTriggerAllData.h"
#include "entities/AreaTriggerGroundTrap.h"
#include "entities/AreaTriggerInfo.h"
#include "entities/CognitionGauge.h"
#include "entities/EmergePlatform.h"
#include "entities/EntityLife.h"
#include "entities/AreaTriggerGroundTrapData.h"
#include "entities/Node.h"
#include "entities/NodeData.h"
#include "saves/SaveTypes.h"
#include "support/LogCapture.h"
#include "entities/NodePlayerData.h"
#include "grid/GridBorderOutsideOutline.h"
#include "helpers/Search.h"
#include "hub/ObjectiveGoToPosition.h"
#include "hub/StatsContainer.h"
#include "platform/render/ParticleSystem.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/interactive/AreaTriggerTasks.h"
#include "tasks/interactive/TaskIAreaTriggerActive.h"
#include "tasks/interactive/TaskIAreaTriggerAllTrigger.h"
#include "tasks/interactive/TaskIAreaTriggerGroundTrapTrigger.h"
#include "tasks/interactive/TaskIAreaTriggerInit.h"
#include "tasks/interactive/TaskIAreaTriggerTaskTrigger.h"
#include "tasks/interactive/TaskIAreaTriggerTrigger.h"
#include "timelines/StepAreaTriggerGroundTrapTrigger.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>

namespace MoveTests {
namespace {

using Cindral::Config::Search;
using Entities::AreaTriggerAll;
using Entities::AreaTriggerGroundTrap;
using AWAKE_LEVEL = Exploration::AWAKE_LEVEL;
using Strings = std::vector<std::string>;

// A rising platform that has not risen yet.
class UnrisenPlatform : public Entities::EmergePlatform {
public:
    bool CanBeActivated() const override { return true; }
};

// Placed zones on the walking row of the move tests: the drudge on (10, 1) walks east to (14, 1).
class AreaTriggerZoneTest : public MoveFixture {
protected:
    void SetUp() override
    {
        MoveFixture::SetUp();
        if (HasFatalFailure()) return;
        previousGauge = DungeonManager::dungeonAwakeGauge;
        gauge = std::make_shared<Exploration::DungeonAwakeGauge>();
        DungeonManager::dungeonAwakeGauge = gauge;
    }
    void TearDown() override
    {
        // The process's gauge back as it was: later tests read it.
        DungeonManager::dungeonAwakeGauge = previousGauge;
        MoveFixture::TearDown();
    }

    static std::vector<Cell> Row() { return {{10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}}; }

    void Alarm(AWAKE_LEVEL level) { gauge->SetAwakeValue(Exploration::DungeonAwakeGauge::GetAwakeValue(level)); }

    // A zone of the player's side over the cells, placed as its placement sets it up, prepared,
    // initialised and shown.
    template <class Zone>
    Zone* Place(const std::string& name, const std::vector<Cell>& cells, Brasswick::Engine::GameObject* parent = nullptr)
    {
        auto* object = scene->CreateGameObject(name);
        if (parent) object->GetTransform().SetParent(&parent->GetTransform());
        auto* zone = object->AddComponent<Zone>();
        std::vector<glm::vec3> coordinates;
        for (const Cell& cell : cells) coordinates.push_back(At(cell)->Position());
        Entities::AreaTriggerData& data = *zone->GetAreaTriggerData();
        data.Setup(coordinates, object->GetTransform().Position());
        data.playerTriggerables = {cindral};
        data.isShown = true;
        data.doNotStopMove = true;
        zone->Prepare();
        zone->Initialize();
        return zone;
    }
    template <class Zone>
    Zone* PlaceShown(const std::string& name, const std::vector<Cell>& cells)
    {
        Zone* zone = Place<Zone>(name, cells);
        EXPECT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskIAreaTriggerActive>(zone)));
        return zone;
    }

    bool WalkRow(const std::vector<Cell>& cells) { return Walk(std::make_shared<Move>(drudge, move, PathOf(cells), nullptr)); }
    int Health() { return drudge->GetLife()->Get(Entities::EntityLife::TYPE::HEALTH); }

    std::shared_ptr<Exploration::DungeonAwakeGauge> gauge;
    std::shared_ptr<Exploration::DungeonAwakeGauge> previousGauge;
};

// What is tested: what a placed zone's preparation, initialisation and destruction do.
// Actions: place a trigger-all zone and a ground trap with particles, then destroy the zone.
// Expected: both among the zones and the saved objects, never the awakables; the trap's particle
// objects off; the destroyed zone gone from both.
TEST_F(AreaTriggerZoneTest, PreparationRegistersAndDestructionUnregisters)
{
    auto* idle = scene->CreateGameObject("Idle")->AddComponent<Brasswick::Engine::ParticleSystem>();
    auto* action = scene->CreateGameObject("Action")->AddComponent<Brasswick::Engine::ParticleSystem>();
    auto* trapObject = scene->CreateGameObject("Trap");
    auto* trap = trapObject->AddComponent<AreaTriggerGroundTrap>();
    trap->vfxIdle = idle;
    trap->vfxAction = action;
    trap->Prepare();
    trap->Initialize();
    auto* zone = Place<AreaTriggerAll>("Zone", {{12, 1}});

    for (Entities::IAreaTrigger* placed : {static_cast<Entities::IAreaTrigger*>(zone), static_cast<Entities::IAreaTrigger*>(trap)}) {
        EXPECT_TRUE(Search::IAreaTriggers.Contains(placed));
        EXPECT_TRUE(Search::INodeSaveables.Contains(dynamic_cast<Entities::INodeSaveable*>(placed)));
        EXPECT_FALSE(Search::INodeAwakables.Contains(dynamic_cast<Entities::INodeAwakable*>(placed)));
    }
    EXPECT_FALSE(idle->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(action->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(zone->IsSaveable()) << "no grid node on its object";

    trap->Activate();
    EXPECT_TRUE(idle->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(idle->IsEmitting());
    trap->Deactivate();
    EXPECT_FALSE(idle->IsEmitting());
    trap->TriggerTrap();
    EXPECT_TRUE(action->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(action->IsPlaying());

    Entities::IAreaTrigger* asZone = zone;
    Entities::INodeSaveable* asSaved = zone;
    Brasswick::Engine::GameObject::Destroy(zone->GetGameObject());
    for (int frame = 0; frame < 2; ++frame) app->Tick();
    EXPECT_FALSE(Search::IAreaTriggers.Holds(asZone));
    EXPECT_FALSE(Search::INodeSaveables.Holds(asSaved));
    EXPECT_TRUE(Search::IAreaTriggers.Contains(trap));
}

// What is tested: the four kinds' answers where they differ.
// Actions: a trigger-all zone, a ground trap, and the move's collect and opportunity triggers on
// one cell; a trigger-all zone's objects and task varied.
// Expected: the once-only and already-on answers of each kind; the cell triggers never count as
// fired, fire for their own side and hash as their source; a trigger-all zone has something to
// trigger with an executable object, else with a task.
TEST_F(AreaTriggerZoneTest, EachKindAnswersAsItsRuleSays)
{
    auto* zone = Place<AreaTriggerAll>("Zone", {{12, 1}});
    auto* trap = Place<AreaTriggerGroundTrap>("Trap", {{13, 1}});
    auto* commander = Commander({11, 3});
    ASSERT_NE(commander, nullptr);
    auto* store = Archive({11, 4});
    ASSERT_NE(store, nullptr);
    Entities::AreaCollectTrigger collect(commander, store, At({11, 2}));
    Entities::AreaCollectTrigger collectElsewhere(commander, store, At({12, 2}));
    Entities::AreaOpportunityTrigger opportunity(warrior, drudge, At({6, 3}));

    struct Row {
        const char* kind;
        Entities::IAreaTrigger* zone;
        bool once;
        bool whenAlreadyOn;
    };
    for (const Row& row : {Row{"trigger-all", zone, true, true}, Row{"ground trap", trap, false, false},
                           Row{"collect", &collect, false, true}, Row{"opportunity", &opportunity, false, true}}) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(row.zone->TriggerOnlyOnce(), row.once);
        EXPECT_EQ(row.zone->TriggeredWhenAldreadyOnArea(), row.whenAlreadyOn);
        EXPECT_TRUE(row.zone->CanBeTriggeredBy(drudge));
        EXPECT_NE(row.zone->GetInfo(), nullptr);
    }
    EXPECT_TRUE(zone->ActiveVexilActivityUI()) << "the banner is on unless the zone turns it off";
    zone->GetAreaTriggerAllData().deactiveVexilActivityUi = true;
    EXPECT_FALSE(zone->ActiveVexilActivityUI());
    EXPECT_FALSE(trap->ActiveVexilActivityUI());

    // The cell triggers: not fired even after the trigger action, their side, their source's object.
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskIAreaTriggerTrigger>(&opportunity, drudge)));
    EXPECT_FALSE(opportunity.GetIsTriggered());
    collect.SetIsTriggered(true);
    EXPECT_FALSE(collect.GetIsTriggered());
    EXPECT_EQ(collect.GetPlayerTriggerables(), (std::vector<std::shared_ptr<Entities::Player>>{cindral}));
    EXPECT_EQ(opportunity.GetPlayerTriggerables(), (std::vector<std::shared_ptr<Entities::Player>>{cindral}))
        << "the target's side";
    EXPECT_EQ(opportunity.GetSceneObject(), warrior->GetGameObject());
    EXPECT_EQ(opportunity.GetPosition(), warrior->GetPosition());
    EXPECT_EQ(collect.HashCode(), collectElsewhere.HashCode()) << "one source, one hash";
    EXPECT_NE(collect.HashCode(), opportunity.HashCode());
    // A full gauge leaves the collect trigger nothing to do.
    Entities::NodePlayer* side = Side(cindral);
    ASSERT_NE(side, nullptr);
    side->GetNodePlayerData()->tacticalPoint = Entities::CognitionGauge::GetSize();
    EXPECT_FALSE(collect.HasSomethingToTrigger());

    // The trigger-all zone's something to trigger.
    auto* lever = scene->CreateGameObject("Lever")->AddComponent<TestInteractive>();
    auto* bare = scene->CreateGameObject("Bare");
    Entities::AreaTriggerAllData& record = zone->GetAreaTriggerAllData();
    struct Case {
        const char* what;
        bool executable;
        bool listed;
        bool withTask;
        bool expected;
    };
    for (const Case& row : {Case{"an executable object", true, true, false, true},
                            Case{"an object that cannot execute, and a task", false, true, true, true},
                            Case{"an object that cannot execute", false, true, false, false},
                            Case{"a placed object that is not interactive", true, false, false, false}}) {
        SCOPED_TRACE(row.what);
        lever->disable = !row.executable;
        record.nodeInteractivesToTrigger.clear();
        record.nodeInteractivesToTrigger.emplace_back(row.listed ? lever : bare->GetComponent<Entities::INodeInteractive>());
        record.task = row.withTask ? std::make_shared<Interactive::Tasks::TaskIAreaTriggerTaskTrigger>() : nullptr;
        EXPECT_EQ(zone->HasSomethingToTrigger(), row.expected);
    }
}

// What is tested: when a zone is shown.
// Actions: a zone waiting for alarm level 3 shown and fired at level 2, then shown at 3; a spent
// once-only zone; a zone on a platform that has not risen initialised; the zones of the current
// and of a later go-to objective shown, then walked through.
// Expected: drawn (an outline in its info over its cells) only when it can fire now; fired neither
// before its level nor when spent; the current objective's zone drawn and fired by the walk, the
// later one's neither; a zone without bounds has no cells and is never fired.
TEST_F(AreaTriggerZoneTest, AZoneIsShownOnlyWhenItCanFire)
{
    auto* zone = Place<AreaTriggerAll>("Zone", {{12, 1}, {13, 1}});
    zone->GetAreaTriggerData()->awakeLevel = AWAKE_LEVEL::LEVEL_3;
    Alarm(AWAKE_LEVEL::LEVEL_2);
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskIAreaTriggerActive>(zone)));
    EXPECT_EQ(zone->GetInfo()->outline, nullptr);
    EXPECT_TRUE(zone->GetGridNodes().empty());
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskIAreaTriggerTrigger>(zone, drudge)));
    EXPECT_FALSE(zone->GetIsTriggered()) << "nor fired before its alarm level";

    Alarm(AWAKE_LEVEL::LEVEL_3);
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskIAreaTriggerActive>(zone)));
    ASSERT_NE(zone->GetInfo()->outline, nullptr);
    EXPECT_EQ(zone->GetGridNodes(), (std::vector<Grids::GridNode*>{At({12, 1}), At({13, 1})}));
    EXPECT_EQ(zone->GetInfo()->outline->availableNodes.size(), 2u);

    zone->SetIsTriggered(true);
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskIAreaTriggerActive>(zone)));
    EXPECT_NE(zone->GetInfo()->outline, nullptr) << "a zone that cannot fire is left as it is";
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskIAreaTriggerTrigger>(zone, drudge)));
    EXPECT_NE(zone->GetInfo()->outline, nullptr) << "a spent zone does not fire again";

    auto* platform = scene->CreateGameObject("Platform");
    platform->AddComponent<UnrisenPlatform>();
    auto* carried = Place<AreaTriggerAll>("Carried", {{11, 1}}, platform);
    auto* loose = Place<AreaTriggerAll>("Loose", {{11, 1}});
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskIAreaTriggerInit>(carried)));
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskIAreaTriggerInit>(loose)));
    EXPECT_EQ(carried->GetInfo()->outline, nullptr) << "the platform's rise shows it";
    EXPECT_NE(loose->GetInfo()->outline, nullptr);

    // Zones of the battle's go-to objectives, each listing a lever: the current objective's is
    // drawn and the walk fires it (reaching it is what the objective asks); a later one's is
    // neither drawn nor fired.
    // A zone placed without bounds, listing the lever too, has no cells and never fires.
    auto* goal = Place<AreaTriggerAll>("Goal", {{12, 1}});
    auto* later = Place<AreaTriggerAll>("Later", {{13, 1}});
    auto* unbounded = Place<AreaTriggerAll>("Unbounded", {});
    auto* lever = scene->CreateGameObject("Lever")->AddComponent<TestInteractive>();
    for (AreaTriggerAll* listing : {goal, later, unbounded}) listing->GetAreaTriggerAllData().nodeInteractivesToTrigger.emplace_back(lever);
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskIAreaTriggerActive>(unbounded)));
    EXPECT_TRUE(unbounded->GetGridNodes().empty());
    auto* room = scene->CreateGameObject("Room")->AddComponent<Exploration::Room>();
    room->roomTemplate = scene->CreateGameObject("Template")->AddComponent<Exploration::RoomTemplate>();
    for (Entities::IAreaTrigger* held : std::vector<Entities::IAreaTrigger*>{goal, later}) {
        auto objective = std::make_shared<Cindral::Hub::ObjectiveGoToPosition>();
        objective->areaTriggers = {held};
        room->roomTemplate->data.objectives.push_back(objective);
    }
    Battle::BattleManager::room = room;
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskIAreaTriggerActive>(goal)));
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskIAreaTriggerActive>(later)));
    EXPECT_NE(goal->GetInfo()->outline, nullptr) << "the current objective's zone is drawn";
    EXPECT_EQ(later->GetInfo()->outline, nullptr) << "a later objective's zone is not";
    ASSERT_TRUE(WalkRow(Row()));
    EXPECT_EQ(drudge->GetGridNode(), At({14, 1}));
    EXPECT_TRUE(goal->GetIsTriggered()) << "the current objective's zone is reached";
    EXPECT_FALSE(later->GetIsTriggered()) << "a later objective's zone waits for its objective";
    EXPECT_FALSE(unbounded->GetIsTriggered());
    EXPECT_EQ(lever->currentExecution, 1);
    Battle::BattleManager::room = nullptr;
}

// What is tested: a trigger-all zone fired by the real walk.
// Actions: a zone listing two objects and the content task its scene names by class, entered
// by the drudge's walk twice; then a save taken before it fired is restored into it and the
// commander walks in on a lane of its own, a lane left on the task from before.
// Expected: the first walk pauses at the zone, executes both objects together, then the task
// sees the zone and the unit, then the camera centres on the unit; the second walk neither
// pauses nor runs anything nor centres the camera; after the restore the same task object is
// reset (the old lane gone), given the zone and the commander, and run (it takes the walk's lane).
TEST_F(AreaTriggerZoneTest, ATriggerAllZoneFiresItsObjectsAndTaskOnce)
{
    auto* zone = PlaceShown<AreaTriggerAll>("Zone", {{12, 1}});
    auto* first = scene->CreateGameObject("Lever1")->AddComponent<TestInteractive>();
    auto* second = scene->CreateGameObject("Lever2")->AddComponent<TestInteractive>();
    first->simultaneous = second->simultaneous = true;
    auto content = std::dynamic_pointer_cast<Interactive::Tasks::TaskIAreaTriggerTaskTrigger>(
        Interactive::Tasks::AreaTriggerTasks::Create("TaskIAreaTriggerTaskTrigger"));
    ASSERT_NE(content, nullptr);
    Entities::AreaTriggerAllData& record = zone->GetAreaTriggerAllData();
    record.nodeInteractivesToTrigger.emplace_back(first);
    record.nodeInteractivesToTrigger.emplace_back(second);
    record.task = content;
    std::shared_ptr<Cindral::Saves::ISavedInjectable> beforeFiring;
    {
        std::shared_ptr<Cindral::Saves::ISavedInjectable> live = zone->GetAreaTriggerData();
        const auto copied = Cindral::Saves::SaveTypes::GetSerializer().Copy(live, beforeFiring);
        ASSERT_TRUE(copied.ok) << copied.error;
    }
    // The camera's return to the unit where it fired the zone, tolerance 2.
    const glm::vec3 entered = At({12, 1})->Position() + (drudge->GetCenterPosition() - drudge->GetPosition());
    const auto centresOnTheUnit = [&] {
        return std::count_if(cameraCentres.begin(), cameraCentres.end(), [&](const auto& centre) {
            return glm::distance(centre.first, entered) < 0.01f && centre.second == 2.0f;
        });
    };

    ASSERT_TRUE(WalkRow(Row()));
    EXPECT_EQ(Notes({"Execute"}).size(), 2u);
    EXPECT_EQ(first->currentExecution, 1);
    EXPECT_EQ(second->currentExecution, 1);
    EXPECT_EQ(content->GetAreaTrigger(), zone);
    EXPECT_EQ(content->GetNodeSkillable(), drudge);
    EXPECT_TRUE(zone->GetIsTriggered());
    EXPECT_NE(zone->GetInfo()->outline, nullptr) << "once fired its lines are hidden, the outline itself is kept";
    EXPECT_EQ(centresOnTheUnit(), 1);
    EXPECT_EQ(Walking(), "BEBE") << "paused at the zone";
    EXPECT_FALSE(record.isExecuted);

    Reset();
    ASSERT_TRUE(WalkRow(Row()));
    EXPECT_TRUE(Notes({"Execute"}).empty());
    EXPECT_EQ(centresOnTheUnit(), 0) << "no camera move for a spent zone";
    EXPECT_EQ(Walking(), "BE") << "no pause on the way";
    EXPECT_EQ(drudge->GetGridNode(), At({14, 1}));

    // Restored as it was before it fired: its task carried from the live record.
    Reset();
    zone->Inject(0, beforeFiring);
    ASSERT_FALSE(zone->GetIsTriggered());
    ASSERT_EQ(zone->GetAreaTriggerAllData().task, content);
    ContentUnits::Place(*drudge, At({10, 5}));
    Entities::NodeForgewright* commander = Commander({10, 1});
    ASSERT_NE(commander, nullptr);
    content->SetStepLayer(LAYER::CHARACTER_1);
    auto walk = std::make_shared<Move>(commander, move, PathOf(Row()), nullptr);
    walk->SetStepLayer(LAYER::CHARACTER_2);
    ASSERT_TRUE(Walk(walk));
    EXPECT_TRUE(zone->GetIsTriggered());
    EXPECT_EQ(zone->GetAreaTriggerAllData().task, content) << "the same task object";
    EXPECT_EQ(content->GetAreaTrigger(), zone);
    EXPECT_EQ(content->GetNodeSkillable(), commander);
    EXPECT_EQ(content->GetParam<LAYER>(Blackbox::BlackboxConfig::PARAMS::STEP_LAYER), LAYER::CHARACTER_2)
        << "reset, then run as the walk's child";
}

// What is tested: the ground trap's 2 health on every entry.
// Actions: three separate walks over the trap; a walk that starts on the trap, leaves and comes
// back; a walk onto it with 2 health left.
// Expected: 2 health lost on each of the three walks, with the trap's particles played; none
// on the walk that started on it; a unit the trap kills stops on it, a death and no kill for the
// player's side.
TEST_F(AreaTriggerZoneTest, AGroundTrapHurtsOnEveryEntryButNotTheUnitStartingOnIt)
{
    auto* trap = PlaceShown<AreaTriggerGroundTrap>("Trap", {{12, 1}});
    auto* action = scene->CreateGameObject("Action")->AddComponent<Brasswick::Engine::ParticleSystem>();
    trap->vfxAction = action;
    action->GetGameObject()->SetActive(false);
    for (int walk = 1; walk <= 3; ++walk) {
        SCOPED_TRACE(walk);
        ContentUnits::Place(*drudge, At({10, 1}));
        steps.clear();
        action->Stop();
        const int before = Health();
        ASSERT_TRUE(WalkRow(Row()));
        EXPECT_EQ(Health(), before - 2);
        EXPECT_EQ(StepsOf("StepAreaTriggerGroundTrapTrigger"), 1);
        EXPECT_TRUE(trap->GetIsTriggered());
        EXPECT_TRUE(action->GetGameObject()->ActiveSelf() && action->IsEmitting()) << "the trap's step sets it off";
    }

    // A unit that cannot be damaged sets the trap off and takes nothing.
    trap->SetIsTriggered(false);
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskIAreaTriggerTrigger>(trap, nullptr)));
    EXPECT_TRUE(trap->GetIsTriggered());

    drudge->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 10);
    ContentUnits::Place(*drudge, At({12, 1}));
    steps.clear();
    ASSERT_TRUE(WalkRow({{12, 1}, {13, 1}, {12, 1}, {11, 1}}));
    EXPECT_EQ(Health(), 10);
    EXPECT_EQ(StepsOf("StepAreaTriggerGroundTrapTrigger"), 0);

    // A trap that kills: the unit falls on the enemy side's account, so the player's statistics
    // count a death and no kill, and the walk ends on the trap.
    Cindral::Hub::StatsContainer stats;
    stats.SetPlayer(cindral);
    stats.StartListen();
    drudge->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 2);
    ContentUnits::Place(*drudge, At({10, 1}));
    ASSERT_TRUE(WalkRow(Row()));
    EXPECT_EQ(Health(), 0);
    EXPECT_EQ(drudge->GetGridNode(), At({12, 1}));
    EXPECT_EQ(stats.deaths, 1);
    EXPECT_EQ(stats.kills, 0) << "the trap's kill is not the player's";
}


// What is tested: a zone's save and restore.
// Actions: a fired, awake trigger-all zone at level 2 on a grid node, listing an object and a task;
// copy its two records through the save serializer, change the live state, inject the copies;
// move the node by (2, 0, 1) and refresh; offer a record of another kind and one with level 9.
// Expected: the flags and level from the save, the cells, info, objects and task from the live
// record, the node's record replaced; the cells follow the node; the foreign record and the
// level 9 refused with errors naming the zone and the field, the held values kept.
TEST_F(AreaTriggerZoneTest, AZoneSurvivesASaveAndFollowsItsNode)
{
    auto* zone = Place<AreaTriggerAll>("Saved", {{12, 1}, {13, 1}});
    auto* node = zone->GetGameObject()->AddComponent<Entities::Node>();
    zone->Prepare();
    ASSERT_EQ(zone->GetNode(), node);
    ASSERT_TRUE(zone->IsSaveable());
    node->GetNodeData()->SetPosition(zone->BasePosition());
    auto* lever = scene->CreateGameObject("Lever")->AddComponent<TestInteractive>();
    Entities::AreaTriggerAllData& live = zone->GetAreaTriggerAllData();
    live.nodeInteractivesToTrigger.emplace_back(lever);
    live.task = std::make_shared<Interactive::Tasks::TaskIAreaTriggerTaskTrigger>();
    live.awakeLevel = AWAKE_LEVEL::LEVEL_2;
    Alarm(AWAKE_LEVEL::LEVEL_2);
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskIAreaTriggerActive>(zone)));
    ASSERT_EQ(zone->GetGridNodes().size(), 2u);
    zone->SetIsTriggered(true);
    zone->SetAwake(true);

    const auto records = zone->GetData();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1], node->Data());
    std::vector<std::shared_ptr<Cindral::Saves::ISavedInjectable>> loaded(2);
    for (std::size_t index = 0; index < 2; ++index) {
        std::shared_ptr<Cindral::Saves::ISavedInjectable> record = records[index];
        const auto result = Cindral::Saves::SaveTypes::GetSerializer().Copy(record, loaded[index]);
        ASSERT_TRUE(result.ok) << result.error;
    }
    auto saved = std::dynamic_pointer_cast<Entities::AreaTriggerAllData>(loaded[0]);
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->gridNodes.empty() && !saved->info && !saved->task) << "not saved";
    const auto cells = zone->GetGridNodes();
    Interactive::AreaTriggerInfo* info = zone->GetInfo();
    zone->SetIsTriggered(false);
    zone->SetAwake(false);
    zone->Inject(0, loaded[0]);
    zone->Inject(1, loaded[1]);
    ASSERT_EQ(zone->GetAreaTriggerData(), saved);
    EXPECT_EQ(node->Data(), loaded[1]);
    EXPECT_TRUE(zone->GetIsTriggered());
    EXPECT_TRUE(zone->IsAwake());
    EXPECT_EQ(zone->GetAwakeLevel(), AWAKE_LEVEL::LEVEL_2);
    EXPECT_EQ(saved->playerTriggerables, (std::vector<std::shared_ptr<Entities::Player>>{cindral}));
    EXPECT_EQ(zone->GetGridNodes(), cells);
    EXPECT_EQ(zone->GetInfo(), info);
    ASSERT_EQ(saved->nodeInteractivesToTrigger.size(), 1u);
    EXPECT_EQ(saved->nodeInteractivesToTrigger.front().Get(), lever);
    EXPECT_EQ(saved->task, live.task);

    // Carried: the node's record moves, the cells follow at the offset.
    zone->SetIsTriggered(false);
    zone->SetPosition(zone->BasePosition() + glm::vec3(2.0f, 0.0f, 1.0f));
    EXPECT_EQ(node->GetNodeData()->GetPosition(), zone->BasePosition() + glm::vec3(2.0f, 0.0f, 1.0f));
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskIAreaTriggerActive>(zone)));
    EXPECT_EQ(zone->GetGridNodes(), (std::vector<Grids::GridNode*>{At({14, 2}), At({15, 2})}));

    LogCapture log;
    zone->Inject(0, std::make_shared<Entities::AreaTriggerGroundTrapData>());
    EXPECT_EQ(zone->GetAreaTriggerData(), saved);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Zone 'Saved'", "AreaTriggerGroundTrapData"}), 1);
    auto strange = std::make_shared<Entities::AreaTriggerAllData>();
    strange->awakeLevel = static_cast<AWAKE_LEVEL>(9);
    zone->Inject(0, strange);
    EXPECT_EQ(zone->GetAwakeLevel(), AWAKE_LEVEL::LEVEL_2);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Zone 'Saved'", "'awakeLevel'"}), 1);
}

} // namespace
} // namespace MoveTests
