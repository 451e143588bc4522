#include "support/DefinitionFolder.h"
#include "support/GameContent.h"
#include "support/ScannedGrid.h"
#include "support/LoadErrors.h"
#include "support/SnareZone.h"
#include "support/StubDungeonEventNode.h"

#include "blackbox/ActionEmpty.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/Task.h"
#include "helpers/Search.h"
#include "hub/ObjectiveBattleData.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "hub/ObjectiveDestroyOthrin.h"
#include "hub/ObjectiveGoToPosition.h"
#include "hub/ObjectiveGoToPositionAllUnits.h"
#include "hub/ObjectiveKillAllEnemies.h"
#include "hub/ObjectiveKillVelkhor.h"
#include "hub/ObjectiveScanDestroyOthrin.h"
#include "hub/ObjectiveSurvive.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/routines/Routine.h"
#include "support/RunRoutine.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITaskTriggerable.h"
#include "tasks/battle/TurnManager.h"
#include "entities/EntityLife.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeVexilLordVelkhor.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/rendering/EngineConfig.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "grid/Grid.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/RoomTileData.h"
#include "platform/render/Bounds.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTemplate.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace ObjectiveTests {
namespace {

namespace Engine = Brasswick::Engine;
using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Battle::TurnManager;
using Cindral::Dungeon::Exploration::Objective;
using Cindral::Hub::ObjectiveBattle;
using STATE = Objective::STATE;

std::string Tr(std::string_view term, int count)
{
    return Cindral::Boot::I2LocalizationManager::TranslateAndFormat(term, {count});
}

// A battle in a room with one layout whose objectives each test sets, and a turn counter.
class ObjectiveTest : public ::testing::Test {
protected:
    ObjectiveTest()
    {
        Cindral::Config::Search::Clear();
        Cindral::Dungeon::Blackbox::StandInCalls::Clear();
        scene = app.Scenes().CreateScene("Battle");
        Engine::GameObject* roomObject = scene->CreateGameObject("Room");
        room = roomObject->AddComponent<Cindral::Dungeon::Exploration::Room>();
        layout = roomObject->CreateChild("Layout")->AddComponent<Cindral::Dungeon::Exploration::RoomTemplate>();
        room->roomTemplate = layout;
        turns = scene->CreateGameObject("Turns")->AddComponent<TurnManager>();
    }
    ~ObjectiveTest() override
    {
        Cindral::Dungeon::Exploration::DungeonManager::map.reset();
        BattleManager::room = nullptr;
        BattleManager::turnManager = nullptr;
        Cindral::Config::Search::Clear();
        Cindral::Dungeon::Blackbox::StandInCalls::Clear();
    }
    void InBattle()
    {
        BattleManager::room = room;
        BattleManager::turnManager = turns;
    }

    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = nullptr;
    Cindral::Dungeon::Exploration::Room* room = nullptr;
    Cindral::Dungeon::Exploration::RoomTemplate* layout = nullptr;
    TurnManager* turns = nullptr;
};

// What each kind hands the battle flow, one row per kind.
struct KindCase {
    const char* name;
    std::function<std::shared_ptr<ObjectiveBattle>()> make;
    const char* defaultKey;
    const char* banner;
    // Type names of the tasks (show title, load, start, complete) and actions (active,
    // deactive); empty where the kind has none.
    std::vector<std::string> tasks;
    std::vector<std::string> actions;
};

template <class T>
std::function<std::shared_ptr<ObjectiveBattle>()> Maker()
{
    return [] { return std::make_shared<T>(); };
}

std::string ClassName(const void* object, const std::type_info& type)
{
    if (!object) return {};
    std::string name = type.name();
    for (const char* kind : {"TaskBattle", "ActionBattle"}) {
        const auto at = name.find(kind);
        if (at != std::string::npos) {
            std::string tail = name.substr(at);
            // The mangled name closes its nesting with "E".
            if (!tail.empty() && tail.back() == 'E') tail.pop_back();
            return tail;
        }
    }
    return name;
}

template <class T>
std::string NameOf(const std::shared_ptr<T>& object)
{
    return object ? ClassName(object.get(), typeid(*object)) : std::string();
}

const KindCase kindCases[] = {
    {"DestroyOthrin", Maker<Cindral::Hub::ObjectiveDestroyOthrin>(), "Missions/Battle_Objective_Kill_Destroy_Targets",
     "UI/BannerVictoryTargetEliminated", {"TaskBattleObjectiveDestroyOthrinTitleShow", "", "", ""},
     {"ActionBattleObjectiveDestroyOthrinActive", "ActionBattleObjectiveDestroyOthrinDeactive"}},
    {"GoToPosition", Maker<Cindral::Hub::ObjectiveGoToPosition>(), "Missions/Battle_Objective_Go_To_Position",
     "UI/BannerVictoryEscape",
     {"TaskBattleObjectiveGoToPositionTitleShow", "TaskBattleObjectiveGoToPositionLoad",
      "TaskBattleObjectiveGoToPositionStart", ""},
     {"ActionBattleObjectiveGoToPositionActive", "ActionBattleObjectiveGoToPositionDeactive"}},
    {"GoToPositionAllUnits", Maker<Cindral::Hub::ObjectiveGoToPositionAllUnits>(),
     "Missions/Battle_Objective_Go_To_Position_All_Units", "UI/BannerVictoryEscape",
     {"TaskBattleObjectiveGoToPositionAllUnitsTitleShow", "TaskBattleObjectiveGoToPositionAllUnitsLoad",
      "TaskBattleObjectiveGoToPositionAllUnitsStart", ""},
     {"ActionBattleObjectiveGoToPositionAllUnitsActive", "ActionBattleObjectiveGoToPositionAllUnitsDeactive"}},
    {"KillAllEnemies", Maker<Cindral::Hub::ObjectiveKillAllEnemies>(), "Missions/Battle_Objective_Kill_All", "UI/BannerVictory",
     {"TaskBattleObjectiveKillAllTitleShow", "", "", ""}, {"", ""}},
    {"KillVelkhor", Maker<Cindral::Hub::ObjectiveKillVelkhor>(), "Missions/Battle_Objective_Kill_Lord_Velkhor",
     "UI/BannerVictoryTargetEliminated", {"TaskBattleObjectiveKillVelkhorTitleShow", "", "", ""},
     {"ActionBattleObjectiveKillVelkhorActive", "ActionBattleObjectiveKillVelkhorDeactive"}},
    {"ScanDestroyOthrin", Maker<Cindral::Hub::ObjectiveScanDestroyOthrin>(), "Missions/Battle_Objective_Scan_Destroy",
     "UI/BannerVictory", {"TaskBattleObjectiveScanDestroyOthrinTitleShow", "", "", ""},
     {"ActionBattleObjectiveScanDestroyOthrinActive", "ActionBattleObjectiveScanDestroyOthrinDeactive"}},
    {"Survive", Maker<Cindral::Hub::ObjectiveSurvive>(), "Missions/Battle_Objective_Survive", "UI/BannerVictorySurvive",
     {"TaskBattleObjectiveDefaultTitleShow", "", "TaskBattleObjectiveSurviveStart", ""}, {"", ""}},
};

// What is tested: each kind's name, banner, tasks and marker actions.
// Actions: make the kind with no targets and out of battle; ask for each of them twice.
// Expected: the default name translated with the count 0, the set name likewise; the row's
//   banner key; the row's task and action classes, new at each call, none where it has none.
TEST_F(ObjectiveTest, EachKindNamesItselfAndHandsOutItsTasksAndMarkers)
{
    for (const KindCase& row : kindCases) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<ObjectiveBattle> objective = row.make();
        EXPECT_FALSE(Tr(row.defaultKey, 0).empty()) << "the term is in the texts";
        EXPECT_EQ(objective->GetName(), Tr(row.defaultKey, 0));
        objective->objectiveName = "Objectives/Test_Hold_The_Bridge";
        EXPECT_EQ(objective->GetName(), "Hold the bridge: 0");
        EXPECT_EQ(objective->GetVictoryBannerText(), row.banner);

        const std::vector<std::function<std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask>()>> tasks = {
            [&] { return objective->GetTaskShowTitle(); }, [&] { return objective->GetTaskLoad(); },
            [&] { return objective->GetTaskStart(); }, [&] { return objective->GetTaskComplete(); }};
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            auto first = tasks[i]();
            auto second = tasks[i]();
            EXPECT_EQ(NameOf(first), row.tasks[i]) << "task " << i;
            if (first) EXPECT_NE(first, second) << "a new task at each call";
        }
        const std::vector<std::function<std::shared_ptr<Cindral::Dungeon::Blackbox::Actions::Action>()>> actions = {
            [&] { return objective->GetActiveAction(); }, [&] { return objective->GetDeactiveAction(); }};
        for (std::size_t i = 0; i < actions.size(); ++i) {
            auto first = actions[i]();
            EXPECT_EQ(NameOf(first), row.actions[i]) << "action " << i;
            if (first) EXPECT_NE(first, actions[i]()) << "a new action at each call";
        }
    }
}

// What is tested: the record made on first read, and the base state and start flag.
// Actions: read the record of an objective without a GUID twice; set its flags.
// Expected: one record carrying the GUID made for it; SUCCESS once completed, for every kind,
//   whatever its own test says; started once the record says so.
TEST_F(ObjectiveTest, TheRecordIsMadeOnFirstReadAndItsFlagsDecide)
{
    for (const KindCase& row : kindCases) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<ObjectiveBattle> objective = row.make();
        ASSERT_TRUE(objective->guid.IsEmpty());
        auto data = objective->Data();
        ASSERT_NE(data, nullptr);
        EXPECT_FALSE(objective->guid.IsEmpty());
        EXPECT_EQ(data->battleObjectiveGuid, objective->guid);
        EXPECT_EQ(objective->Data(), data);
        EXPECT_FALSE(objective->IsStarted());
        data->isStarted = true;
        EXPECT_TRUE(objective->IsStarted());
        data->isCompleted = true;
        EXPECT_EQ(objective->GetState(), STATE::SUCCESS);

        auto restored = std::make_shared<Cindral::Hub::ObjectiveBattleData>();
        objective->Data(restored);
        EXPECT_EQ(objective->Data(), restored);
    }
}

// A task that counts its resets.
class CountedTask : public Cindral::Dungeon::Blackbox::Tasks::Task,
                    public Cindral::Dungeon::Battle::Tasks::ITaskTriggerable {
public:
    int resets = 0;
    void Reset() override
    {
        ++resets;
        Task::Reset();
    }
    using Task::Execute;
    Engine::Routine Execute() override { co_return; }
};

// What is tested: the tasks run after completion.
// Actions: ask an objective without tasks, then one with two (and an empty entry).
// Expected: nothing; then the two in order, each reset at every ask.
TEST_F(ObjectiveTest, TriggerableTasksComeResetInOrder)
{
    ObjectiveBattle objective;
    EXPECT_TRUE(objective.GetTriggerableTasks().empty());
    auto first = std::make_shared<CountedTask>();
    auto second = std::make_shared<CountedTask>();
    objective.tasks = std::vector<std::shared_ptr<Cindral::Dungeon::Battle::Tasks::ITaskTriggerable>>{first, nullptr, second};
    for (int ask = 1; ask <= 2; ++ask) {
        const auto yielded = objective.GetTriggerableTasks();
        ASSERT_EQ(yielded.size(), 2u);
        EXPECT_EQ(yielded[0], first);
        EXPECT_EQ(yielded[1], second);
        EXPECT_EQ(first->resets, ask);
        EXPECT_EQ(second->resets, ask);
    }
}

// What is tested: the current objective's marker actions.
// Actions: ask out of battle, in a room without objectives, with a completed destroy objective
//   before a go-to one, then with a kill-all one.
// Expected: new empty actions; then the go-to objective's markers; empty ones for the kill-all.
TEST_F(ObjectiveTest, TheCurrentMarkersAreTheCurrentObjectivesOrEmpty)
{
    using Cindral::Dungeon::Blackbox::Actions::ActionEmpty;
    const auto isEmpty = [](const auto& action) { return std::dynamic_pointer_cast<ActionEmpty>(action) != nullptr; };
    EXPECT_TRUE(isEmpty(ObjectiveBattle::GetCurrentActiveAction()));
    EXPECT_TRUE(isEmpty(ObjectiveBattle::GetCurrentDeactiveAction()));
    EXPECT_NE(ObjectiveBattle::GetCurrentActiveAction(), ObjectiveBattle::GetCurrentActiveAction());
    InBattle();
    EXPECT_TRUE(isEmpty(ObjectiveBattle::GetCurrentActiveAction()));

    auto done = std::make_shared<Cindral::Hub::ObjectiveDestroyOthrin>();
    done->Data()->isCompleted = true;
    auto goTo = std::make_shared<Cindral::Hub::ObjectiveGoToPosition>();
    layout->data.objectives = {done, goTo};
    EXPECT_EQ(NameOf(ObjectiveBattle::GetCurrentActiveAction()), "ActionBattleObjectiveGoToPositionActive");
    EXPECT_EQ(NameOf(ObjectiveBattle::GetCurrentDeactiveAction()), "ActionBattleObjectiveGoToPositionDeactive");

    layout->data.objectives = {std::make_shared<Cindral::Hub::ObjectiveKillAllEnemies>()};
    EXPECT_TRUE(isEmpty(ObjectiveBattle::GetCurrentActiveAction()));
    EXPECT_TRUE(isEmpty(ObjectiveBattle::GetCurrentDeactiveAction()));
    layout->data.objectives.clear();
}

// What is tested: the survive count from the start turn.
// Actions: a 3-turn objective started on turn 2 (through its start task); turns 2 to 9.
// Expected: 3, 2, 1, then 0 and complete from turn 5; never negative; the name shows it.
TEST_F(ObjectiveTest, SurviveCountsDownFromItsStartTurn)
{
    InBattle();
    auto survive = std::make_shared<Cindral::Hub::ObjectiveSurvive>();
    survive->nbFullTurn = 3;
    turns->SetNbTurn(2);
    auto start = survive->GetTaskStart();
    ASSERT_NE(start, nullptr);
    Engine::Routine routine = start->Execute();
    RunRoutine(routine, app);
    EXPECT_EQ(survive->Data()->startFullTurnSurvive, 2);
    const struct {
        int turn;
        int left;
        STATE state;
    } rows[] = {{2, 3, STATE::IN_PROGRESS}, {3, 2, STATE::IN_PROGRESS}, {4, 1, STATE::IN_PROGRESS},
                {5, 0, STATE::SUCCESS},     {9, 0, STATE::SUCCESS}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.turn);
        turns->SetNbTurn(row.turn);
        EXPECT_EQ(survive->GetRemainingTurn(), row.left);
        EXPECT_EQ(survive->GetState(), row.state);
        EXPECT_EQ(survive->GetName(), Tr("Missions/Battle_Objective_Survive", row.left));
    }
}

// What is tested: the kinds whose lists hold nothing left to do.
// Actions: empty lists, lists of missing entries, no overlord, no enemy side, and zones
//   fired or not.
// Expected: complete with 0 left where nothing is left; the go-to objective waits for its
//   unfired zone only.
TEST_F(ObjectiveTest, NothingLeftIsCompleteAndAnUnfiredZoneWaits)
{
    InBattle();
    auto destroy = std::make_shared<Cindral::Hub::ObjectiveDestroyOthrin>();
    EXPECT_EQ(destroy->GetState(), STATE::SUCCESS) << "an empty list";
    destroy->destroyables = {nullptr, nullptr};
    EXPECT_TRUE(destroy->GetRemainingDestroyables().empty());
    EXPECT_EQ(destroy->GetState(), STATE::SUCCESS) << "missing entries";

    auto scan = std::make_shared<Cindral::Hub::ObjectiveScanDestroyOthrin>();
    scan->props = {nullptr};
    EXPECT_EQ(scan->GetState(), STATE::SUCCESS);

    auto lord = std::make_shared<Cindral::Hub::ObjectiveKillVelkhor>();
    EXPECT_TRUE(lord->GetRemainingDestroyables().empty());
    EXPECT_EQ(lord->GetState(), STATE::SUCCESS);

    auto killAll = std::make_shared<Cindral::Hub::ObjectiveKillAllEnemies>();
    EXPECT_EQ(killAll->GetState(), STATE::SUCCESS) << "no enemy remains";

    auto goTo = std::make_shared<Cindral::Hub::ObjectiveGoToPosition>();
    EXPECT_EQ(goTo->GetState(), STATE::SUCCESS) << "no zone";
    SnareTests::SnareZone reached("Reached", {}, {});
    SnareTests::SnareZone open("Open", {}, {});
    reached.triggered = true;
    goTo->areaTriggers = {&reached, nullptr, &open};
    ASSERT_EQ(goTo->GetRemainingAreaTriggers().size(), 1u);
    EXPECT_EQ(goTo->GetRemainingAreaTriggers()[0], &open);
    EXPECT_EQ(goTo->GetState(), STATE::IN_PROGRESS);
    EXPECT_EQ(goTo->GetName(), Tr("Missions/Battle_Objective_Go_To_Position", 1));
    open.triggered = true;
    EXPECT_EQ(goTo->GetState(), STATE::SUCCESS);
}

// What is tested: the exit objective needs a live unit.
// Actions: ask with no unit of the player at all.
// Expected: 0 left, yet not complete.
TEST_F(ObjectiveTest, AllUnitsIsNotCompleteWithoutALiveUnit)
{
    InBattle();
    auto exit = std::make_shared<Cindral::Hub::ObjectiveGoToPositionAllUnits>();
    EXPECT_EQ(exit->GetRemainingUnits(), 0);
    EXPECT_EQ(exit->GetState(), STATE::IN_PROGRESS);
}

// The player's side in a mission, on a 6 x 6 grid, with commanders the test places.
class ObjectiveUnitsTest : public ObjectiveTest {
protected:
    ObjectiveUnitsTest()
    {
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        cindral = content.Named<Cindral::Dungeon::Entities::Player>("Player_Cindral");
        vexil = content.Named<Cindral::Dungeon::Entities::Player>("Player_Vexil");
        EXPECT_TRUE(cindral && vexil);
        auto* side = scene->CreateGameObject("Cindral side")->AddComponent<Cindral::Dungeon::Entities::NodePlayer>();
        side->GetNodePlayerData()->player = cindral;
        Cindral::Dungeon::Exploration::DungeonManager::players.push_back(side);
    }
    ~ObjectiveUnitsTest() override { Cindral::Dungeon::Exploration::DungeonManager::players.clear(); }

    Cindral::Dungeon::Entities::NodeForgewright* Commander(const std::string& name, int x, int z, int hp = 10)
    {
        return Placed<Cindral::Dungeon::Entities::NodeForgewright>(name, cindral, x, z, hp);
    }
    // A unit of that kind placed and initialised as the mission does, on its side and cell.
    template <class Kind>
    Kind* Placed(const std::string& name, const std::shared_ptr<Cindral::Dungeon::Entities::Player>& player, int x, int z,
                 int hp = 10)
    {
        using namespace Cindral::Dungeon::Entities;
        Engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Node>();
        object->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
        auto* commander = object->AddComponent<Kind>();
        auto definition = std::make_shared<VexilWarriorDataBase>();
        definition->life = EntityLife(10, 0, 0);
        definition->life.hp = hp;
        definitions.push_back(definition);
        commander->Record().Setup(nullptr, definition, Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_0);
        commander->SetPlayer(player);
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        commander->SetGridNode(Cell(x, z));
        return commander;
    }
    Cindral::Dungeon::Grids::GridNode* Cell(int x, int z) const { return battle.grid->GetNode(x, z); }

    struct Layers {
        Layers() { Brasswick::Rendering::EngineConfig::Initialize(); }
        ~Layers() { Brasswick::Rendering::EngineConfig::Reset(); }
    } layers;
    ScannedGrid battle{6, 6};
    std::shared_ptr<Cindral::Dungeon::Entities::Player> cindral, vexil;
    std::vector<std::shared_ptr<Cindral::Dungeon::Entities::VexilWarriorDataBase>> definitions;
};

// What is tested: the exit count over the area's cells.
// Actions: two overlapping zones (one cell in both) and two live commanders, one off the area;
//   move it onto the shared cell; then bring the first down to 0 health.
// Expected: 1 left (the one on the area counted once), then 0 and complete; a dead commander
//   is not counted.
TEST_F(ObjectiveUnitsTest, AllUnitsCountsTheCommandersOffTheAreaOnce)
{
    InBattle();
    SnareTests::SnareZone gate("Gate", {Cell(0, 0), Cell(1, 0)}, {});
    SnareTests::SnareZone exit("Exit", {Cell(1, 0), Cell(2, 0)}, {});
    auto objective = std::make_shared<Cindral::Hub::ObjectiveGoToPositionAllUnits>();
    objective->areaTriggers = {&gate, nullptr, &exit};
    auto* aldren = Commander("Aldren", 0, 0);
    auto* maelis = Commander("Maelis", 4, 4);
    ASSERT_EQ(aldren->GetGridNodes().size(), 1u);
    EXPECT_EQ(objective->GetRemainingUnits(), 1);
    EXPECT_EQ(objective->GetState(), STATE::IN_PROGRESS);
    maelis->SetGridNode(Cell(1, 0));
    EXPECT_EQ(objective->GetRemainingUnits(), 0) << "a cell in both zones counts once";
    EXPECT_EQ(objective->GetState(), STATE::SUCCESS);
    aldren->SetGridNode(Cell(5, 5));
    EXPECT_EQ(objective->GetRemainingUnits(), 1);
    aldren->GetLife()->Set(Cindral::Dungeon::Entities::EntityLife::TYPE::HEALTH, 0);
    EXPECT_EQ(objective->GetRemainingUnits(), 0) << "the fallen are not waited for";
}

// What is tested: the overlord and the kill-all counts while enemies stand.
// Actions: a commander and the overlord in battle; bring the overlord to 0 health.
// Expected: 1 and in progress for both kinds, with the count in the names; then 0 and complete.
TEST_F(ObjectiveUnitsTest, TheOverlordAndTheEnemiesCountUntilTheyFall)
{
    InBattle();
    Commander("Aldren", 0, 0);
    auto* velkhor = Placed<Cindral::Dungeon::Entities::NodeVexilLordVelkhor>("Velkhor", vexil, 3, 3);
    auto lord = std::make_shared<Cindral::Hub::ObjectiveKillVelkhor>();
    auto killAll = std::make_shared<Cindral::Hub::ObjectiveKillAllEnemies>();
    ASSERT_EQ(lord->GetRemainingDestroyables().size(), 1u);
    EXPECT_EQ(lord->GetState(), STATE::IN_PROGRESS);
    EXPECT_EQ(lord->GetName(), Tr("Missions/Battle_Objective_Kill_Lord_Velkhor", 1));
    EXPECT_EQ(killAll->GetState(), STATE::IN_PROGRESS);
    EXPECT_EQ(killAll->GetName(), Tr("Missions/Battle_Objective_Kill_All", 1));

    velkhor->GetLife()->Set(Cindral::Dungeon::Entities::EntityLife::TYPE::HEALTH, 0);
    EXPECT_TRUE(lord->GetRemainingDestroyables().empty());
    EXPECT_EQ(lord->GetState(), STATE::SUCCESS);
    EXPECT_EQ(lord->GetName(), Tr("Missions/Battle_Objective_Kill_Lord_Velkhor", 0));
    EXPECT_EQ(killAll->GetState(), STATE::SUCCESS);
}

// What is tested: the mission's dungeon objective.
// Actions: ask its state with no map; ask its name with and without a set term.
// Expected: in progress; the term as it is, untranslated, and empty without one; started.
TEST_F(ObjectiveTest, TheDungeonObjectiveIsInProgressWithoutAMapAndNamesItselfUntranslated)
{
    auto objective = std::make_shared<Cindral::Hub::ObjectiveCompleteSpecificsEvents>();
    objective->dungeonEvents = {std::make_shared<Cindral::Dungeon::Exploration::DungeonEvent>()};
    EXPECT_EQ(objective->GetState(), STATE::IN_PROGRESS);
    EXPECT_TRUE(objective->IsStarted());
    EXPECT_EQ(objective->GetName(), "");
    objective->objectiveName = "Objectives/Tirzhel_Vigil";
    EXPECT_EQ(objective->GetName(), "Quench the vigil flame") << "a set term is translated";
    EXPECT_EQ(objective->GetDefaultTranslatedName(), "Objectives/Tirzhel_Vigil");
    EXPECT_NE(objective->GetTaskEvent(), nullptr);
    EXPECT_NE(objective->GetTaskEvent(), objective->GetTaskEvent());
}

// What is tested: a layout's objectives read by kind.
// Actions: load a layout naming a plain entry, a kill-all, an overlord and a survive kind;
//   then entries of an unknown kind and with a broken turn count.
// Expected: the kinds in order with their GUIDs and fields; load errors naming the field and
//   the object.
TEST(ObjectiveLoadTest, ALayoutReadsItsObjectivesByKind)
{
    using Brasswick::Engine::FieldReader;
    Cindral::Dungeon::Exploration::RoomTemplate layout;
    const auto fields = nlohmann::json::parse(R"({"objectives": [
        {"guid": "6c22a3b7-95da-4526-8fd0-60eec9f30d14"},
        {"$type": "ObjectiveKillAllEnemies", "guid": "c55c7d29-34a2-4e3c-8c31-079f1a75914c"},
        {"$type": "ObjectiveKillVelkhor", "guid": "213ba688-cd61-4879-ab7a-22319a774c36", "objectiveName": "Objectives/Test_Hold_The_Bridge"},
        {"$type": "ObjectiveSurvive", "guid": "f53f4eac-f053-4c4b-a50d-a11a4f53b0b1", "nbFullTurn": 3}]})");
    layout.LoadFields(FieldReader(fields, "Room/Layout"));
    const auto& read = layout.data.objectives;
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(typeid(*read[0]), typeid(ObjectiveBattle));
    EXPECT_NE(std::dynamic_pointer_cast<Cindral::Hub::ObjectiveKillAllEnemies>(read[1]), nullptr);
    auto lord = std::dynamic_pointer_cast<Cindral::Hub::ObjectiveKillVelkhor>(read[2]);
    ASSERT_NE(lord, nullptr);
    EXPECT_EQ(lord->objectiveName, "Objectives/Test_Hold_The_Bridge");
    auto survive = std::dynamic_pointer_cast<Cindral::Hub::ObjectiveSurvive>(read[3]);
    ASSERT_NE(survive, nullptr);
    EXPECT_EQ(survive->nbFullTurn, 3);
    EXPECT_EQ(survive->guid.ToString(), "f53f4eac-f053-4c4b-a50d-a11a4f53b0b1");

    for (const char* broken :
         {R"({"objectives": [{"$type": "ObjectiveNobody", "guid": "6c22a3b7-95da-4526-8fd0-60eec9f30d14"}]})",
          R"({"objectives": [{"$type": 4, "guid": "6c22a3b7-95da-4526-8fd0-60eec9f30d14"}]})",
          R"({"objectives": [{"$type": "ObjectiveSurvive", "nbFullTurn": -1, "guid": "6c22a3b7-95da-4526-8fd0-60eec9f30d14"}]})"}) {
        SCOPED_TRACE(broken);
        Cindral::Dungeon::Exploration::RoomTemplate other;
        const auto json = nlohmann::json::parse(broken);
        try {
            other.LoadFields(FieldReader(json, "TestScene: Room/Layout"));
            ADD_FAILURE() << "loaded";
        } catch (const Brasswick::Engine::ContentError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("objectives"), std::string::npos) << message;
            EXPECT_NE(message.find("Room/Layout"), std::string::npos) << message;
        }
    }
}

// The test battle room with one objective of every kind, its props set up as a mission does.
class ObjectiveRoomTest : public ::testing::Test {
protected:
    ObjectiveRoomTest()
    {
        Cindral::Config::Search::Clear();
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        std::string error;
        Engine::Scene* scene = app.Scenes().LoadScene("TestObjectiveRoom", Engine::LoadSceneMode::Single, &error);
        EXPECT_NE(scene, nullptr) << error;
        if (!scene) return;
        roomObject = scene->GetRootGameObjects().front();
        room = roomObject->GetComponent<Cindral::Dungeon::Exploration::Room>();
        layout = roomObject->GetComponentInChildren<Cindral::Dungeon::Exploration::RoomTemplate>(true);
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*roomObject);
        if (room) room->roomTemplate = layout;
        BattleManager::room = room;
    }
    ~ObjectiveRoomTest() override
    {
        BattleManager::room = nullptr;
        Cindral::Dungeon::Exploration::DungeonManager::mission.reset();
        Cindral::Config::Search::Clear();
    }
    template <class T>
    std::shared_ptr<T> Kind(std::size_t index) const
    {
        return layout && index < layout->data.objectives.size()
                   ? std::dynamic_pointer_cast<T>(layout->data.objectives[index])
                   : nullptr;
    }
    Cindral::Dungeon::Entities::NodeVexilProps* Prop(const char* path) const
    {
        Engine::GameObject* found = roomObject ? roomObject->FindChild(path) : nullptr;
        return found ? found->GetComponent<Cindral::Dungeon::Entities::NodeVexilProps>() : nullptr;
    }

    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::GameObject* roomObject = nullptr;
    Cindral::Dungeon::Exploration::Room* room = nullptr;
    Cindral::Dungeon::Exploration::RoomTemplate* layout = nullptr;
};

// What is tested: the room's objectives, each of its kind and pointing at its parts.
// Actions: load the room; read each objective's count and state.
// Expected: the seven kinds in order; two standing targets, one gate, the exit with no
//   commander (0, not complete), kill-all and overlord with no enemy (complete), one relic to
//   scan, survive 3; the names carry the counts.
TEST_F(ObjectiveRoomTest, EveryKindInTheRoomCountsWhatIsLeft)
{
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->data.objectives.size(), 7u);
    auto destroy = Kind<Cindral::Hub::ObjectiveDestroyOthrin>(0);
    auto goTo = Kind<Cindral::Hub::ObjectiveGoToPosition>(1);
    auto exit = Kind<Cindral::Hub::ObjectiveGoToPositionAllUnits>(2);
    auto killAll = Kind<Cindral::Hub::ObjectiveKillAllEnemies>(3);
    auto lord = Kind<Cindral::Hub::ObjectiveKillVelkhor>(4);
    auto scan = Kind<Cindral::Hub::ObjectiveScanDestroyOthrin>(5);
    auto survive = Kind<Cindral::Hub::ObjectiveSurvive>(6);
    ASSERT_TRUE(destroy && goTo && exit && killAll && lord && scan && survive);

    const struct {
        const char* name;
        std::shared_ptr<ObjectiveBattle> objective;
        int left;
        STATE state;
    } rows[] = {
        {"destroy", destroy, static_cast<int>(destroy->GetRemainingDestroyables().size()), STATE::IN_PROGRESS},
        {"go to", goTo, static_cast<int>(goTo->GetRemainingAreaTriggers().size()), STATE::IN_PROGRESS},
        {"all units", exit, exit->GetRemainingUnits(), STATE::IN_PROGRESS},
        {"kill all", killAll, 0, STATE::SUCCESS},
        {"overlord", lord, static_cast<int>(lord->GetRemainingDestroyables().size()), STATE::SUCCESS},
        {"scan", scan, static_cast<int>(scan->GetRemainingProps().size()), STATE::IN_PROGRESS},
        {"survive", survive, survive->GetRemainingTurn(), STATE::IN_PROGRESS},
    };
    const int expectedLeft[] = {2, 1, 0, 0, 0, 1, 3};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(rows[i].left, expectedLeft[i]);
        EXPECT_EQ(rows[i].objective->GetState(), rows[i].state);
        EXPECT_NE(rows[i].objective->GetName().find(std::to_string(expectedLeft[i])), std::string::npos)
            << rows[i].objective->GetName();
    }
    EXPECT_EQ(exit->GetAreaTriggers().size(), 2u);
    EXPECT_EQ(exit->objectiveAreaName, "Objectives/Test_Exit_Area");
    EXPECT_EQ(scan->GetName(), "Hold the bridge: 1");
    EXPECT_EQ(survive->nbFullTurn, 3);
}

// What is tested: targets and relics done once destroyed or scanned.
// Actions: bring one target to 0 health, then the other; scan the relic (then, in a fresh
//   count, destroy it instead).
// Expected: 1 target left, then none and complete; the relic done either way.
TEST_F(ObjectiveRoomTest, DestroyedTargetsAndScannedOrDestroyedRelicsAreDone)
{
    auto destroy = Kind<Cindral::Hub::ObjectiveDestroyOthrin>(0);
    auto scan = Kind<Cindral::Hub::ObjectiveScanDestroyOthrin>(5);
    ASSERT_TRUE(destroy && scan);
    auto* pylon = Prop("Layout/Targets/Pylon/Body");
    auto* ward = Prop("Layout/Targets/Ward/Body");
    auto* urn = Prop("Layout/Relics/Urn/Body");
    ASSERT_TRUE(pylon && ward && urn);
    ASSERT_NE(pylon->GetLife(), nullptr);
    using TYPE = Cindral::Dungeon::Entities::EntityLife::TYPE;

    pylon->GetLife()->Set(TYPE::HEALTH, 0);
    ASSERT_EQ(destroy->GetRemainingDestroyables().size(), 1u);
    EXPECT_EQ(destroy->GetRemainingDestroyables()[0], ward);
    EXPECT_EQ(destroy->GetState(), STATE::IN_PROGRESS);
    ward->GetLife()->Set(TYPE::HEALTH, 0);
    EXPECT_EQ(destroy->GetState(), STATE::SUCCESS);

    ASSERT_NE(urn->GetNodeVexilPropsData(), nullptr);
    urn->GetNodeVexilPropsData()->isScanned = true;
    EXPECT_EQ(Cindral::Hub::ObjectiveBattleData::GetScannedOthrin().size(), 1u);
    EXPECT_EQ(scan->GetState(), STATE::SUCCESS) << "scanned";
    urn->GetNodeVexilPropsData()->isScanned = false;
    EXPECT_EQ(scan->GetState(), STATE::IN_PROGRESS);
    urn->GetLife()->Set(TYPE::HEALTH, 0);
    EXPECT_EQ(scan->GetState(), STATE::SUCCESS) << "destroyed";
}

// What is tested: a layout pointing at a part that is not there, or not of the kind wanted.
// Actions: load layouts whose objective names a missing object, and a zone as a target.
// Expected: the load fails, naming the field, the path and the layout.
TEST(ObjectiveLoadTest, AnUnresolvedPartIsALoadError)
{
    using Brasswick::Engine::FieldReader;
    Engine::Application app{SceneTests::ContentDir()};
    EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
    Engine::Scene* scene = app.Scenes().CreateScene("Broken");
    Engine::GameObject* owner = scene->CreateGameObject("Layout");
    owner->CreateChild("Plain");
    for (const char* broken :
         {R"({"objectives": [{"$type": "ObjectiveDestroyOthrin", "guid": "6c22a3b7-95da-4526-8fd0-60eec9f30d14", "destroyables": ["Nowhere"]}]})",
          R"({"objectives": [{"$type": "ObjectiveScanDestroyOthrin", "guid": "6c22a3b7-95da-4526-8fd0-60eec9f30d14", "props": ["Plain"]}]})",
          R"({"objectives": [{"$type": "ObjectiveGoToPosition", "guid": "6c22a3b7-95da-4526-8fd0-60eec9f30d14", "areaTriggers": "Plain"}]})"}) {
        SCOPED_TRACE(broken);
        auto* layout = owner->AddComponent<Cindral::Dungeon::Exploration::RoomTemplate>();
        const auto json = nlohmann::json::parse(broken);
        try {
            const FieldReader fields(json, "TestScene: Room/Layout");
            layout->LoadFields(fields);
            layout->CheckFieldPaths(fields);
            ADD_FAILURE() << "loaded";
        } catch (const Brasswick::Engine::ContentError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("objectives"), std::string::npos) << message;
            EXPECT_NE(message.find("Room/Layout"), std::string::npos) << message;
        }
    }
}

// An event marker whose end the test sets.
class EndableMarker : public StubDungeonEventNode {
public:
    using StubDungeonEventNode::StubDungeonEventNode;
    bool ended = false;
    bool GetIsEnded() const override { return ended; }
    void SetIsEnded(bool value) override { ended = value; }
};

// What is tested: the dungeon objective's state on a map.
// Actions: on a map with markers of both listed events, of another event and of none, end the
//   listed ones one by one; then ask with a map holding no marker of them.
// Expected: in progress while a listed marker runs, whatever the others do; complete once both
//   ended; complete at once when the map holds none of them.
TEST_F(ObjectiveTest, TheDungeonObjectiveCompletesOnceEveryListedEventEnded)
{
    using Cindral::Dungeon::Exploration::DungeonEvent;
    using Cindral::Dungeon::Exploration::DungeonManager;
    Brasswick::Engine::Bounds bounds;
    bounds.SetMinMax(glm::vec3(0.0f), glm::vec3(40.0f, 40.0f, 0.0f));
    DungeonManager::map = std::make_unique<Cindral::Dungeon::Exploration::Map>(nullptr, bounds, scene);
    auto* tile = DungeonManager::map->SetupRoom(10.0f, 20.0f, nullptr);
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(tile->GetRoomTileData(), nullptr);

    auto fight = std::make_shared<DungeonEvent>();
    auto vigil = std::make_shared<DungeonEvent>();
    auto other = std::make_shared<DungeonEvent>();
    auto objective = std::make_shared<Cindral::Hub::ObjectiveCompleteSpecificsEvents>();
    objective->dungeonEvents = {fight, nullptr, vigil};
    EndableMarker fightMarker(fight), vigilMarker(vigil), otherMarker(other), bareMarker(nullptr);
    tile->GetRoomTileData()->nodeEvents = {&otherMarker, &fightMarker, &bareMarker, &vigilMarker};

    EXPECT_EQ(objective->GetState(), STATE::IN_PROGRESS);
    fightMarker.ended = true;
    EXPECT_EQ(objective->GetState(), STATE::IN_PROGRESS) << "the vigil still runs";
    vigilMarker.ended = true;
    EXPECT_EQ(objective->GetState(), STATE::SUCCESS) << "the other markers do not count";

    auto elsewhere = std::make_shared<Cindral::Hub::ObjectiveCompleteSpecificsEvents>();
    elsewhere->dungeonEvents = {std::make_shared<DungeonEvent>()};
    fightMarker.ended = vigilMarker.ended = false;
    EXPECT_EQ(elsewhere->GetState(), STATE::SUCCESS);
    tile->GetRoomTileData()->nodeEvents.clear();
    DungeonManager::map.reset();
}

// What is tested: a room definition's objectives by kind.
// Actions: read the shipped test room's definition; load definitions naming a kind that points
//   at scene parts, an unknown kind and a negative turn count.
// Expected: the kill-all and the survive objective with its fields; load errors naming the
//   file and the field, nothing loaded.
TEST(ObjectiveLoadTest, ARoomDefinitionReadsTheKindsItCanHold)
{
    GameContent content;
    auto shipped = content.Named<Cindral::Dungeon::Exploration::RoomData>("TestObjectiveRoom");
    ASSERT_NE(shipped, nullptr);
    ASSERT_EQ(shipped->templates.size(), 1u);
    const auto& objectives = shipped->templates[0].objectives;
    ASSERT_EQ(objectives.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<Cindral::Hub::ObjectiveKillAllEnemies>(objectives[0]), nullptr);
    auto survive = std::dynamic_pointer_cast<Cindral::Hub::ObjectiveSurvive>(objectives[1]);
    ASSERT_NE(survive, nullptr);
    EXPECT_EQ(survive->nbFullTurn, 3);
    EXPECT_EQ(survive->objectiveName, "Objectives/Test_Hold_The_Bridge");
    EXPECT_EQ(survive->guid.ToString(), "07c25db3-9e6f-4a14-883b-5dbf2e94a76a");

    DefinitionFolder folder;
    const struct {
        const char* name;
        const char* kind;
    } cases[] = {{"ScenePartsKind", R"("$type": "ObjectiveDestroyOthrin")"},
                 {"UnknownKind", R"("$type": "ObjectiveNobody")"},
                 {"NegativeTurns", R"("$type": "ObjectiveSurvive", "nbFullTurn": -2)"}};
    for (const auto& c : cases) {
        folder.Write("RoomData", c.name,
                     std::string(R"("tileset": 1, "roomType": 0, "cells": [[0, 0]], "templates": [{"template": 0, "objectives": [{)") +
                         c.kind + R"(, "guid": "6c22a3b7-95da-4526-8fd0-60eec9f30d14"}]}])");
    }
    const auto& result = folder.Load();
    for (const auto& c : cases) {
        EXPECT_TRUE(AnyErrorNames(result, {std::string(c.name) + ".json", "objectives"}))
            << c.name << ": " << ::testing::PrintToString(result.errors);
        EXPECT_EQ(folder.registry.FindByName<Cindral::Dungeon::Exploration::RoomData>(c.name), nullptr) << c.name;
    }
}

} // namespace
} // namespace ObjectiveTests
