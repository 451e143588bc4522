#include "tasks/lifecycle/NodeLifecycleFixture.h"

#include "support/LaneReader.h"
#include "support/LogCapture.h"

#include "blackbox/ITaskLoadData.h"
#include "blackbox/StepFmodEventInstanceStart.h"
#include "blackbox/StepFmodEventInstanceStop.h"
#include "entities/EmergePlatform.h"
#include "entities/EmergePlatformData.h"
#include "entities/EntityLife.h"
#include "entities/FlyingPlatform.h"
#include "entities/FlyingPlatformData.h"
#include "entities/FlyingPlatformPath.h"
#include "entities/PlatformData.h"
#include "entities/NodeThrone.h"
#include "entities/NodeThroneData.h"
#include "entities/QuickMetal.h"
#include "entities/QuickMetalData.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeData.h"
#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerData.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "entities/NodeVexilSpindrelRevenant.h"
#include "entities/VexilRavager.h"
#include "entities/VexilRavagerDataBase.h"
#include "entities/VexilSorveth.h"
#include "entities/VexilSorvethDataBase.h"
#include "entities/VexilSpindrelRevenant.h"
#include "entities/VexilSpindrelRevenantDataBase.h"
#include "saves/SavedNode.h"
#include "tasks/buffs/TaskInjectDataINodeDestroyable.h"
#include "tasks/buffs/TaskInjectNodeData.h"
#include "tasks/buffs/TaskNodeInit.h"
#include "tasks/buffs/TaskLoadDataNodeVexilRavager.h"
#include "tasks/buffs/TaskLoadDataNodeVexilSorveth.h"
#include "tasks/buffs/TaskLoadDataNodeVexilSpindrelRevenant.h"
#include "tasks/buffs/TaskInjectDataQuickMetal.h"
#include "helpers/Search.h"
#include "saves/UniqueId.h"
#include "tasks/buffs/TaskLoadDataEmergePlatform.h"
#include "tasks/buffs/TaskLoadDataFlyingPlatform.h"
#include "tasks/buffs/TaskLoadDataNodeThrone.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneManager.h"
#include "platform/util/Guid.h"
#include "support/TaskRunNotes.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include <memory>
#include <typeinfo>

namespace NodeLifecycleTests {
namespace {

using namespace Cindral::Dungeon::Buffs::Tasks;
using Strings = std::vector<std::string>;

// What the injectors and loaders show, as the timeline holds it.
const Strings kShown{"StepINodeTeleport",
                     "StepINodeSetLocalRotation",
                     "StepINodeAnimateState",
                     "StepINodeAnimateParameter",
                     "StepHUDINodeDestroyableHealthHide",
                     "StepHUDINodeDestroyableHealthReveal",
                     "StepHUDINodeDestroyableHealthSetStateRegenerate",
                     "StepHUDINodeDestroyableHealthSetStateNormal",
                     "StepFmodEventInstanceStart",
                     "StepFmodEventInstanceStop",
                     "StepNodeVexilRavagerWeaponLoad"};

// A platform carries nodes by their identity: the warrior is given one, registered under it.
void GiveIdentity(Cindral::Dungeon::Entities::Node* node)
{
    auto* id = node->GetGameObject()->GetComponent<Cindral::Saves::UniqueId>();
    if (!id) id = node->GetGameObject()->AddComponent<Cindral::Saves::UniqueId>();
    if (!id->GetGuid().IsEmpty()) return;
    id->OverrideGuid(Brasswick::Engine::Guid::New());
    Cindral::Config::Search::Nodes.Remove(node);
    Cindral::Config::Search::Nodes.Add(node);
}

class SavedNodeDataTest : public NodeLifecycleFixture {
    // The battle rules' runs, noted beside the stand-in notes.
    SupportTests::TaskRunNotes taskRuns;

protected:
    Strings Shown(std::shared_ptr<Blackbox::Tasks::ITask> task)
    {
        LaneReader lanes;
        StandInCalls::Clear();
        EXPECT_TRUE(lanes.Run(*app, std::move(task)));
        return lanes.TextsOf(kShown);
    }

    static std::shared_ptr<Cindral::Saves::SavedNode> NoRecords()
    {
        auto saved = std::make_shared<Cindral::Saves::SavedNode>();
        saved->guid = Brasswick::Engine::Guid::New();
        return saved;
    }

    static void Kill(Entities::INodeDestroyable& unit) { unit.GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 0); }
};

// What: the injection of a unit whose records already hold the saved values. Actions: the node's
// saved place and pivot angles set, then the injection run. Expected: the node is teleported there
// and turned before its life is shown, and stands at the saved place once the steps played.
TEST_F(SavedNodeDataTest, InjectionPlacesTheNodeBeforeShowingItsLife)
{
    const auto record = warrior->Get()->GetNodeData();
    ASSERT_NE(record, nullptr);
    record->position = glm::vec3(4.0f, 0.0f, 6.0f);
    record->localEulerRotation = glm::vec3(0.0f, 90.0f, 0.0f);
    warrior->SetHasBeenInMainLumivell(true);

    const Strings shown = Shown(std::make_shared<TaskInjectNodeData>(warrior, NoRecords()));

    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], "StepINodeTeleport");
    EXPECT_EQ(shown[1], "StepINodeSetLocalRotation");
    EXPECT_EQ(shown[2], "StepHUDINodeDestroyableHealthReveal Warrior");
    EXPECT_EQ(warrior->GetGameObject()->GetTransform().Position(), glm::vec3(4.0f, 0.0f, 6.0f));
}

// What: the destroyable injector over the states a saved unit can be in. Actions: the warrior
// made dead or not, revivable or not, ever in the main data-net range or not. Expected: a dead unit
// takes the death pose; one that cannot come back gets its bar hidden and nothing more; a bar is
// revealed only for a unit ever in range; the life display is updated otherwise (the regenerating
// bar for a downed revivable unit).
TEST_F(SavedNodeDataTest, TheDestroyableInjectorShowsTheSavedLife)
{
    const std::string death = "StepINodeAnimateState Warrior Hurt_Melee_Death";
    const struct {
        const char* what;
        bool dead;
        bool revivable;
        bool inRange;
        Strings shown;
    } rows[] = {
        {"alive, never in range", false, true, false, {"StepHUDINodeDestroyableHealthSetStateNormal Warrior"}},
        {"alive, in range", false, true, true,
         {"StepHUDINodeDestroyableHealthReveal Warrior", "StepHUDINodeDestroyableHealthSetStateNormal Warrior"}},
        {"downed and revivable, in range", true, true, true,
         {death, "StepHUDINodeDestroyableHealthReveal Warrior", "StepHUDINodeDestroyableHealthSetStateRegenerate Warrior"}},
        {"downed and revivable, never in range", true, true, false,
         {death, "StepHUDINodeDestroyableHealthSetStateRegenerate Warrior"}},
        {"dead for good, in range", true, false, true, {death, "StepHUDINodeDestroyableHealthHide Warrior"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        warrior->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, row.dead ? 0 : 10);
        warrior->Record().isRevivable = row.revivable;
        warrior->Record().revivedTimes = 0;
        warrior->SetHasBeenInMainLumivell(row.inRange);

        EXPECT_EQ(Shown(std::make_shared<TaskInjectDataINodeDestroyable>(warrior)), row.shown);
    }
}

// What: which kinds hand out a loader, and what each restores. Actions: a revenant, a sniper and a
// ravager spawned from the sample definitions, their records set as a save left them, their load
// tasks run. Expected: each kind's loader in the first pass and none after the scan (a line unit
// hands out none); the presence sound stopped in 0.3 s when dead, started in 1 s when alive; the
// sniper in overwatch takes its pose and re-arms, one out of it shows nothing; a loaded ravager
// shows its weapon, an unloaded one nothing.
TEST_F(SavedNodeDataTest, EachKindRestoresWhatItsRecordsCannotShow)
{
    auto* revenant = units.Spawn<Entities::VexilSpindrelRevenant>(
        *app, content.Named<Entities::VexilSpindrelRevenantDataBase>("VexilSpindrelRevenant_Default"), "Revenant",
        grid->GetNode(6, 6), vexil);
    auto* sniper = units.Spawn<Entities::VexilSorveth>(*app, content.Named<Entities::VexilSorvethDataBase>("VexilSorveth_Default"),
                                                       "Sniper", grid->GetNode(7, 7), vexil);
    auto* ravager = units.Spawn<Entities::VexilRavager>(*app, content.Named<Entities::VexilRavagerDataBase>("VexilRavager_Default"),
                                                        "Ravager", grid->GetNode(8, 8), vexil);
    ASSERT_NE(revenant, nullptr);
    ASSERT_NE(sniper, nullptr);
    ASSERT_NE(ravager, nullptr);
    {
        // The rifle the zone is built from comes from the sniper's item, as the battle's node set-up gives it.
        LaneReader setUp;
        ASSERT_TRUE(setUp.Run(*app, std::make_shared<Buffs::Tasks::TaskNodeInit>(sniper)));
    }

    EXPECT_EQ(warrior->GetLoadTask(), nullptr);
    for (Entities::INodeSaveable* kind : std::initializer_list<Entities::INodeSaveable*>{revenant, sniper, ravager}) {
        EXPECT_NE(kind->GetLoadTask(), nullptr);
        EXPECT_EQ(kind->GetLoadTaskPostAScan(), nullptr);
    }
    EXPECT_NE(std::dynamic_pointer_cast<TaskLoadDataNodeVexilSorveth>(sniper->GetLoadTask()), nullptr);

    const auto presence = [&](bool dead) {
        revenant->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, dead ? 0 : 10);
        LaneReader lanes;
        EXPECT_TRUE(lanes.Run(*app, revenant->GetLoadTask()));
        std::string text;
        for (const auto& entry : lanes.All()) {
            if (const auto* start = entry.As<Blackbox::Steps::StepFmodEventInstanceStart>()) {
                text += "start " + LaneReader::Number(start->GetFadeDuration());
                EXPECT_EQ(start->GetInstance(), revenant->sfxPresenceEvent.get());
            }
            if (const auto* stop = entry.As<Blackbox::Steps::StepFmodEventInstanceStop>()) {
                text += "stop " + LaneReader::Number(stop->GetFadeDuration());
                EXPECT_EQ(stop->GetInstance(), revenant->sfxPresenceEvent.get());
            }
        }
        return text;
    };
    EXPECT_EQ(presence(true), "stop 0.3");
    EXPECT_EQ(presence(false), "start 1");

    auto watch = std::dynamic_pointer_cast<Entities::NodeVexilSorvethData>(sniper->Data());
    ASSERT_NE(watch, nullptr);
    watch->overwatch = false;
    EXPECT_EQ(Shown(sniper->GetLoadTask()), Strings{});
    EXPECT_EQ(sniper->GetOverwatchArea(), nullptr) << "no zone out of overwatch";
    watch->overwatch = true;
    EXPECT_EQ(Shown(sniper->GetLoadTask()), Strings{"StepINodeAnimateState Sniper Overwatch"});
    EXPECT_NE(sniper->GetOverwatchArea(), nullptr) << "the refresh rebuilt the zone";

    auto weapon = std::dynamic_pointer_cast<Entities::NodeVexilRavagerData>(ravager->Data());
    ASSERT_NE(weapon, nullptr);
    weapon->isWeaponLoaded = false;
    EXPECT_EQ(Shown(ravager->GetLoadTask()), Strings{});
    weapon->isWeaponLoaded = true;
    EXPECT_EQ(Shown(ravager->GetLoadTask()), Strings{"StepNodeVexilRavagerWeaponLoad Ravager"});
}

// What: the saved kinds that are not units, and what each hands out. Actions: a quick-metal block,
// both platforms and a throne asked for their tasks. Expected: the block has its own injector and
// no loader; each platform and the throne have their loader in the first pass only.
TEST_F(SavedNodeDataTest, ObjectKindsHandOutTheirOwnTasks)
{
    auto* block = scene->CreateGameObject("Block")->AddComponent<Entities::QuickMetal>();
    auto* emerging = scene->CreateGameObject("Emerging")->AddComponent<Entities::EmergePlatform>();
    auto* flying = scene->CreateGameObject("Flying")->AddComponent<Entities::FlyingPlatform>();
    auto* throne = app->Scenes().Instantiate("Entities/Throne")->GetComponent<Entities::NodeThrone>();
    ASSERT_NE(throne, nullptr);

    EXPECT_NE(std::dynamic_pointer_cast<TaskInjectDataQuickMetal>(block->GetInjectTask()), nullptr);
    EXPECT_EQ(block->GetLoadTask(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TaskLoadDataEmergePlatform>(emerging->GetLoadTask()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TaskLoadDataFlyingPlatform>(flying->GetLoadTask()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TaskLoadDataNodeThrone>(throne->GetLoadTask()), nullptr);
    for (Entities::INodeSaveable* kind : std::initializer_list<Entities::INodeSaveable*>{block, emerging, flying, throne}) {
        EXPECT_EQ(kind->GetLoadTaskPostAScan(), nullptr);
        EXPECT_EQ(kind->GetData().size(), 1u);
    }
    EXPECT_EQ(emerging->GetInjectTask(), nullptr);
    EXPECT_EQ(throne->GetInjectTask(), nullptr);
}

// What: a quick-metal block restored from its record. Actions: a record with height 2 injected
// into a sunk block, then one of another class. Expected: the block rises to 2 in no time; the
// record of another class is refused and the block keeps its height.
TEST_F(SavedNodeDataTest, AQuickMetalBlockTakesItsSavedHeightAtOnce)
{
    auto* block = scene->CreateGameObject("Block")->AddComponent<Entities::QuickMetal>();
    auto saved = NoRecords();
    auto record = std::make_shared<Entities::QuickMetalData>();
    record->height = 2.0f;
    saved->data = {record};

    EXPECT_TRUE(Run(std::make_shared<TaskInjectNodeData>(block, saved)));
    EXPECT_EQ(Notes({"ActionQuickMetalRaiseTo"}), Strings{"ActionQuickMetalRaiseTo Block 2 0"});
    EXPECT_EQ(block->data, record);
    EXPECT_FLOAT_EQ(block->GetHeight(), 2.0f);

    StandInCalls::Clear();
    saved->data = {std::make_shared<Entities::NodeThroneData>()};
    EXPECT_TRUE(Run(std::make_shared<TaskInjectNodeData>(block, saved)));
    EXPECT_EQ(block->data, record);
    EXPECT_EQ(Notes({"ActionQuickMetalRaiseTo"}), Strings{"ActionQuickMetalRaiseTo Block 2 0"});
}

// What: the throne's loader over the states a save can leave it in. Actions: a throne from its
// template, executed or not and holding a lord or not, loaded. Expected: one that executed loses
// its seat's collider; one with a lord seats a lord afresh; an untouched one keeps its collider
// and stays empty.
TEST_F(SavedNodeDataTest, AThroneFreesItsSeatOnceExecutedAndSeatsItsLordAgain)
{
    const struct {
        const char* what;
        int executions;
        bool lord;
        Strings notes;
        bool colliderKept;
    } rows[] = {
        {"never executed, empty", 0, false, {}, true},
        {"never executed, a lord seated", 0, true, {}, true},
        {"executed, lord freed", 1, false, {"TaskGridNodeRemoveCollider Seat"}, false},
        {"executed twice, a lord seated", 2, true, {"TaskGridNodeRemoveCollider Seat"}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto* throne = app->Scenes().Instantiate("Entities/Throne")->GetComponent<Entities::NodeThrone>();
        ASSERT_NE(throne, nullptr);
        ASSERT_NE(throne->GetColliderNotWalkableSpawn(), nullptr);
        throne->GetNodeThroneData()->currentExecution = row.executions;
        throne->GetNodeThroneData()->lordGuid = row.lord ? Brasswick::Engine::Guid::New() : Brasswick::Engine::Guid();
        StandInCalls::Clear();
        LogCapture seating;

        EXPECT_TRUE(Run(throne->GetLoadTask()));

        EXPECT_EQ(Notes({"TaskGridNodeRemoveCollider"}), row.notes);
        // Seating afresh asks the mission for a lord (this stage has none), or finds the seat
        // already freed: either way the seating runs once, and only for a throne with a lord.
        const int seatings =
            seating.Count(Brasswick::Engine::LogType::Warning,
                          {"TaskINodeInteractiveThroneInitialize", "no mission spawn configuration"}) +
            seating.Count(Brasswick::Engine::LogType::Error, {"TaskINodeInteractiveThroneInitialize", "no seat collider"});
        EXPECT_EQ(seatings, row.lord ? 1 : 0);
        EXPECT_EQ(throne->GetColliderNotWalkableSpawn() != nullptr, row.colliderKept);
        Brasswick::Engine::GameObject::Destroy(throne->GetGameObject());
    }
}

// What: an emerging platform restored before or after it rose. Actions: the warrior carried by a
// platform but standing loose in the scene; the platform's loader run sunk, then risen. Expected:
// sunk, the warrior goes back under the platform before its battle set-up and its initialisation
// run; risen, only those two run.
TEST_F(SavedNodeDataTest, AnEmergingPlatformTakesBackWhatStandsOnItUntilItRises)
{
    auto* platform = scene->CreateGameObject("Emerging")->AddComponent<Entities::EmergePlatform>();
    GiveIdentity(warrior->Get());
    platform->Add(warrior->Get());
    const Strings order{"TaskEmergePlatformOnBattleInitialized Emerging", "TaskEmergePlatformInit Emerging"};

    platform->GetEmergePlatformData()->isEmerged = true;
    EXPECT_TRUE(Run(platform->GetLoadTask()));
    EXPECT_EQ(Notes({"TaskEmergePlatform"}), order);
    EXPECT_NE(warrior->GetGameObject()->GetTransform().Parent(), &platform->GetGameObject()->GetTransform());

    StandInCalls::Clear();
    platform->GetEmergePlatformData()->isEmerged = false;
    const glm::vec3 standing = warrior->GetGameObject()->GetTransform().Position();
    EXPECT_TRUE(Run(platform->GetLoadTask()));
    EXPECT_EQ(Notes({"TaskEmergePlatform"}), order);
    EXPECT_EQ(warrior->GetGameObject()->GetTransform().Parent(), &platform->GetGameObject()->GetTransform());
    EXPECT_EQ(warrior->GetGameObject()->GetTransform().Position(), standing + glm::vec3(0.0f, -20.0f, 0.0f)) << "sunk with the platform";
}

// What: a flying platform restored on a route, including routes a broken save names. Actions: a
// platform with a deck child and the warrior standing on it, two routes, saved on route 1, on a
// route it has not, and without routes; its loader run. Expected: it goes to the first point of
// its route (route 0 for one it has not), its deck and the warrior stay where they stood and are
// attached again, and its cells move by that point minus route 0's first point; without routes it
// stays and its cells are untouched; each broken save is warned about.
TEST_F(SavedNodeDataTest, AFlyingPlatformGoesBackToTheStartOfItsRoute)
{
    const glm::vec3 origin = grid->GetNode(1, 1)->Position();
    const glm::vec3 second = grid->GetNode(4, 3)->Position();
    const struct {
        const char* what;
        std::int32_t path;
        bool withRoutes;
        glm::vec3 end;
        Grids::GridNode* cell;
        const char* warning;
    } rows[] = {
        {"on route 1", 1, true, second, grid->GetNode(grid->GetNode(2, 2)->Position() + second - origin), nullptr},
        {"on a route it has not", 7, true, origin, grid->GetNode(2, 2), "route 7 of 2"},
        {"without routes", 1, false, glm::vec3(9.0f, 0.0f, 9.0f), nullptr, "without routes"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto* object = scene->CreateGameObject("Flying");
        object->GetTransform().SetPosition(glm::vec3(9.0f, 0.0f, 9.0f));
        auto* platform = object->AddComponent<Entities::FlyingPlatform>();
        auto* deck = scene->CreateGameObject("Deck");
        deck->SetParent(object);
        deck->GetTransform().SetPosition(glm::vec3(9.0f, 0.5f, 9.0f));
        warrior->GetGameObject()->SetParent(nullptr);
        GiveIdentity(warrior->Get());
        platform->Add(warrior->Get());
        const glm::vec3 standing = warrior->GetGameObject()->GetTransform().Position();

        const auto& record = platform->GetFlyingPlatformData();
        if (row.withRoutes) {
            for (const glm::vec3& start : {origin, second}) {
                auto route = std::make_shared<Entities::FlyingPlatformPath>();
                route->points = {start, start + glm::vec3(1.0f, 0.0f, 0.0f)};
                record->paths.push_back(route);
            }
        }
        record->path = row.path;
        platform->GetPlatformData().gridNodeCoordinates = {grid->GetNode(2, 2)->Position()};
        Grids::GridNode* untouched = grid->GetNode(0, 0);
        platform->GetGridNodes() = {untouched};
        LogCapture warnings;
        LaneReader lanes;
        ASSERT_TRUE(lanes.Run(*app, platform->GetLoadTask()));

        EXPECT_EQ(lanes.TextsOf(Strings{"StepTransformReparent", "StepGameObjectTeleport"}).size(), row.withRoutes ? 4u : 3u);
        EXPECT_EQ(object->GetTransform().Position(), row.end);
        EXPECT_EQ(deck->GetTransform().Parent(), &object->GetTransform());
        EXPECT_EQ(deck->GetTransform().Position(), glm::vec3(9.0f, 0.5f, 9.0f));
        EXPECT_EQ(warrior->GetGameObject()->GetTransform().Parent(), &object->GetTransform());
        EXPECT_EQ(warrior->GetGameObject()->GetTransform().Position(), standing);
        EXPECT_EQ(platform->GetGridNodes(), std::vector<Grids::GridNode*>{row.cell ? row.cell : untouched});
        EXPECT_EQ(warnings.Count(Brasswick::Engine::LogType::Warning, {"TaskLoadDataFlyingPlatform"}), row.warning ? 1 : 0);
        if (row.warning) EXPECT_EQ(warnings.Count(Brasswick::Engine::LogType::Warning, {row.warning}), 1);
        warrior->GetGameObject()->SetParent(nullptr);
        Brasswick::Engine::GameObject::Destroy(object);
        app->Tick();
    }
}

} // namespace
} // namespace NodeLifecycleTests
