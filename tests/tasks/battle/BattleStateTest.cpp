#include "support/GameContent.h"
#include "support/LogCapture.h"
#include "support/RunRoutine.h"
#include "support/TemporaryFolder.h"

#include "blackbox/Task.h"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodeVexilProps.h"
#include "framework/rendering/Engine3D.h"
#include "grid/GridManager.h"
#include "grid/GridRoom.h"
#include "helpers/Search.h"
#include "hub/ObjectiveBattle.h"
#include "hub/ObjectiveBattleData.h"
#include "hub/ObjectiveGoToPosition.h"
#include "platform/core/Application.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/util/Guid.h"
#include "tasks/battle/BattleEvents.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/IGroupRoomItemSearchable.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "ui/hud/HUDManager.h"
#include "ui/input/InputEvents.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace BattleStateTests {
namespace {

namespace Engine = Brasswick::Engine;
using Cindral::Config::Search;
using Cindral::Dungeon::Battle::BattleEvents;
using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Battle::TurnManager;
using Cindral::Dungeon::Blackbox::Tasks::ITask;
using Cindral::Dungeon::Exploration::BattleData;
using Cindral::Dungeon::Exploration::Room;
using Cindral::Dungeon::Exploration::RoomTemplate;
using Cindral::Dungeon::Grids::GridManager;
using Cindral::Hub::ObjectiveBattle;
using Cindral::Hub::ObjectiveGoToPosition;
using Engine::LogType;

// A room item that never leaves the registry by itself.
class LingeringItem : public Engine::Component, public Cindral::Dungeon::Battle::IGroupRoomItemSearchable {};

class BattleStateTest : public ::testing::Test {
protected:
    BattleStateTest()
    {
        Search::Clear();
        ResetHolder();
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        scene = app.Scenes().CreateScene("Battle");
    }
    ~BattleStateTest() override
    {
        app.Scenes().UnloadSceneAsync("Battle");
        if (app.Scenes().IsLoaded("BattleConfig")) app.Scenes().UnloadSceneAsync("BattleConfig");
        app.Tick();
        ResetHolder();
        Search::Clear();
        Cindral::Dungeon::UI::InputEvents::Clean();
    }
    static void ResetHolder()
    {
        BattleManager::room = nullptr;
        BattleManager::battleData.reset();
        BattleManager::destroyedNodeProps.reset();
        BattleManager::despawnedNodesGuid.clear();
    }

    template <class T>
    T* Add(const std::string& name)
    {
        return scene->CreateGameObject(name)->AddComponent<T>();
    }
    Engine::Scene* LoadBattleConfig()
    {
        std::string error;
        Engine::Scene* loaded = app.Scenes().LoadScene("BattleConfig", Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(loaded, nullptr) << error;
        return loaded;
    }

    LogCapture log;
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = nullptr;
};

// What is tested: the manager of the shipped battle configuration scene, made and destroyed.
// Actions: note a despawn, load "BattleConfig"; fill the battle's state; unload the scene.
// Expected: the manager hides its object, publishes itself, its 3D view and drone points, and
//   starts an empty despawn list; its destruction cleans and unsets its references but leaves
//   the room, the record and the destroyed props.
TEST_F(BattleStateTest, TheShippedManagerPublishesItsSceneAndItsDestructionCleansAndUnsets)
{
    BattleManager::despawnedNodesGuid = {Engine::Guid::New()};
    ASSERT_NE(LoadBattleConfig(), nullptr);

    Engine::GameObject* root = BattleManager::go.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "BattleConfig");
    EXPECT_FALSE(root->ActiveSelf()) << "hidden until the battle is shown";
    ASSERT_NE(BattleManager::battle.Get(), nullptr);
    EXPECT_EQ(BattleManager::battle->GetGameObject(), root);
    EXPECT_EQ(BattleManager::engine3D, root->FindChild("Engine3D")->GetComponent<Brasswick::Rendering::Engine3D>());
    EXPECT_NE(BattleManager::engine3D, nullptr);
    EXPECT_EQ(BattleManager::orbdroneDefaultPoints.Get(),
              root->FindChild("OrbdroneDefaultPoints")->GetComponent<Cindral::Dungeon::Entities::NodeOrbdronePoints>());
    EXPECT_NE(BattleManager::orbdroneDefaultPoints.Get(), nullptr);
    EXPECT_TRUE(BattleManager::despawnedNodesGuid.empty());
    ASSERT_NE(BattleManager::Events(), nullptr);
    EXPECT_EQ(BattleManager::Events(), BattleManager::battle->events.get());
    EXPECT_TRUE(BattleManager::Events()->onStart.empty());
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0);

    Room* room = Add<Room>("Room");
    BattleManager::room = room;
    const auto record = std::make_shared<BattleData>();
    BattleManager::battleData = record;
    auto* prop = Add<Cindral::Dungeon::Entities::NodeVexilProps>("Prop");
    BattleManager::AddVexilPropsDestroyed(prop);
    BattleManager::despawnedNodesGuid = {Engine::Guid::New()};
    BattleManager::Events()->onStart.push_back([] { return std::shared_ptr<ITask>(); });
    Cindral::Dungeon::UI::InputEvents::OnEventTriggered.Listen([](Cindral::Dungeon::Entities::INodeDungeonEvent*) {});

    app.Scenes().UnloadSceneAsync("BattleConfig");
    app.Tick();
    EXPECT_EQ(BattleManager::engine3D, nullptr);
    EXPECT_EQ(BattleManager::go.Get(), nullptr);
    EXPECT_EQ(BattleManager::battle.Get(), nullptr);
    EXPECT_EQ(BattleManager::Events(), nullptr);
    EXPECT_TRUE(BattleManager::despawnedNodesGuid.empty());
    EXPECT_EQ(Cindral::Dungeon::UI::InputEvents::OnEventTriggered.Count(), 0u) << "cleaned on the way out";
    EXPECT_EQ(BattleManager::room, room);
    EXPECT_EQ(BattleManager::battleData, record);
    EXPECT_EQ(BattleManager::GetDestroyedVexilProps(), (std::set<Cindral::Dungeon::Entities::NodeVexilProps*>{prop}));
    EXPECT_EQ(log.Count(LogType::Warning, {"Clean"}), 0) << "the manager was there while it cleaned";
}

// What is tested: the battle leave's clean, with and without the manager component.
// Actions: publish a grid manager with a grid, a turn order in play and a HUD manager; register
//   a live and a destroyed room item; set a room, a record, destroyed props (the set made by its
//   first read, one prop added twice), despawns, a battle-start hook and an input handler; Clean;
//   then unset the room.
// Expected: grids, turn order, the destroyed entry, hooks, despawns and handlers are gone; the
//   room (still in battle), the record, the props and the live entry stay; without the manager
//   the rest is done and one warning names it. The battle ends only when the room is unset.
TEST_F(BattleStateTest, CleanResetsTheBattlesTransientStateAndKeepsRoomRecordAndProps)
{
    for (const bool withManager : {true, false}) {
        SCOPED_TRACE(withManager ? "with the manager" : "without the manager");
        log.entries.clear();
        if (withManager) {
            ASSERT_NE(LoadBattleConfig(), nullptr);
        }
        ASSERT_EQ(BattleManager::battle.Get() != nullptr, withManager);

        auto* grids = Add<GridManager>("Grids");
        grids->Initialize();
        grids->SetGrid(GridManager::GRID::Grid_1x1, std::make_unique<Cindral::Dungeon::Grids::GridRoom>(2, 2, nullptr, nullptr, false));
        ASSERT_EQ(BattleManager::gridManager, grids);
        auto* turns = Add<TurnManager>("Turns");
        ASSERT_EQ(BattleManager::turnManager, turns);
        turns->SetupTurnEntities({});
        turns->SetTurnEntity(turns->endTurn);
        turns->SetNbTurn(3);
        auto* hud = Add<Cindral::Dungeon::UI::HUDManager>("Hud");
        hud->Prepare();
        EXPECT_EQ(BattleManager::hudManager, hud);

        auto* kept = Add<LingeringItem>("Kept");
        auto* gone = Add<LingeringItem>("Gone");
        Search::IRoomItems.Add(kept);
        Search::IRoomItems.Add(gone);
        Cindral::Dungeon::Battle::IGroupRoomItemSearchable* goneEntry = gone;
        Engine::GameObject::DestroyImmediate(gone->GetGameObject());

        Room* room = Add<Room>("Room");
        BattleManager::room = room;
        const auto record = std::make_shared<BattleData>();
        BattleManager::battleData = record;
        BattleManager::destroyedNodeProps.reset();
        EXPECT_TRUE(BattleManager::GetDestroyedVexilProps().empty());
        ASSERT_NE(BattleManager::destroyedNodeProps, nullptr) << "made on first use";
        auto* prop = Add<Cindral::Dungeon::Entities::NodeVexilProps>("Prop");
        BattleManager::AddVexilPropsDestroyed(prop);
        BattleManager::AddVexilPropsDestroyed(prop);
        EXPECT_EQ(BattleManager::GetDestroyedVexilProps().size(), 1u) << "a prop counts once";
        BattleManager::despawnedNodesGuid = {Engine::Guid::New(), Engine::Guid::New()};
        std::shared_ptr<BattleEvents> oldEvents;
        if (withManager) {
            oldEvents = BattleManager::battle->events;
            oldEvents->onStart.push_back([] { return std::shared_ptr<ITask>(); });
        }
        Cindral::Dungeon::UI::InputEvents::OnEventTriggered.Listen([](Cindral::Dungeon::Entities::INodeDungeonEvent*) {});

        BattleManager::Clean();

        EXPECT_TRUE(grids->GetGrids().empty());
        EXPECT_TRUE(turns->GetTurnEntities().empty());
        EXPECT_EQ(turns->GetCurrentTurnEntity(), nullptr);
        EXPECT_FALSE(Search::IRoomItems.Holds(goneEntry));
        EXPECT_TRUE(Search::IRoomItems.Contains(kept));
        EXPECT_TRUE(BattleManager::despawnedNodesGuid.empty());
        EXPECT_EQ(Cindral::Dungeon::UI::InputEvents::OnEventTriggered.Count(), 0u);
        EXPECT_EQ(BattleManager::room, room);
        EXPECT_TRUE(BattleManager::InBattle()) << "the room is unset by the leave, after the clean";
        EXPECT_EQ(BattleManager::BattleData(), record);
        EXPECT_EQ(BattleManager::GetDestroyedVexilProps(), (std::set<Cindral::Dungeon::Entities::NodeVexilProps*>{prop}));
        EXPECT_EQ(BattleManager::hudManager, hud) << "the HUD manager is the battle scene's, not the battle's";
        if (withManager) {
            ASSERT_NE(BattleManager::Events(), nullptr);
            EXPECT_NE(BattleManager::battle->events, oldEvents);
            EXPECT_TRUE(BattleManager::Events()->onStart.empty());
            EXPECT_EQ(log.Count(LogType::Warning), 0);
        } else {
            EXPECT_EQ(BattleManager::Events(), nullptr);
            EXPECT_EQ(log.Count(LogType::Warning, {"Clean", "battle manager"}), 1);
        }

        BattleManager::room = nullptr;
        EXPECT_FALSE(BattleManager::InBattle());

        Engine::GameObject::DestroyImmediate(hud->GetGameObject());
        EXPECT_EQ(BattleManager::hudManager, nullptr);
        for (Engine::Component* part : std::vector<Engine::Component*>{grids, turns, kept, room, prop}) {
            Engine::GameObject::DestroyImmediate(part->GetGameObject());
        }
        if (withManager) {
            app.Scenes().UnloadSceneAsync("BattleConfig");
            app.Tick();
        }
        ResetHolder();
        Search::Clear();
    }
}

// The objectives of a battle room's template, each a go-to-position or another kind, maybe
// completed, with a GUID of its own unless it shares one.
struct ObjectiveSpec {
    const char* name;
    bool goTo;
    bool completed = false;
    // The name of an earlier objective whose GUID this one takes.
    const char* sameGuidAs = nullptr;
    bool withoutGuid = false;
};

class BattleObjectivesTest : public BattleStateTest {
protected:
    BattleObjectivesTest()
    {
        room = Add<Room>("Room");
        roomTemplate = room->GetGameObject()->CreateChild("Template_1")->AddComponent<RoomTemplate>();
        room->roomTemplate = roomTemplate;
    }

    void SetObjectives(const std::vector<ObjectiveSpec>& specs)
    {
        names.clear();
        auto& objectives = roomTemplate->data.objectives;
        objectives.clear();
        for (const ObjectiveSpec& spec : specs) {
            std::shared_ptr<ObjectiveBattle> objective =
                spec.goTo ? std::make_shared<ObjectiveGoToPosition>() : std::make_shared<ObjectiveBattle>();
            objective->guid = Engine::Guid::New();
            if (spec.sameGuidAs) objective->guid = Named(spec.sameGuidAs)->guid;
            if (spec.withoutGuid) objective->guid = Engine::Guid();
            objective->Data()->isCompleted = spec.completed;
            objectives.push_back(objective);
            names.push_back(spec.name);
        }
    }
    std::shared_ptr<ObjectiveBattle> Named(const std::string& name) const
    {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) return roomTemplate->data.objectives[i];
        }
        return nullptr;
    }
    std::string NameOf(const std::shared_ptr<ObjectiveBattle>& objective) const
    {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (roomTemplate->data.objectives[i] == objective) return names[i];
        }
        return objective ? "?" : "none";
    }
    std::vector<std::string> Remaining() const
    {
        std::vector<std::string> found;
        for (const auto& objective : BattleManager::GetRemainingObjectivesGoToPosition()) found.push_back(NameOf(objective));
        return found;
    }

    Room* room = nullptr;
    RoomTemplate* roomTemplate = nullptr;
    std::vector<std::string> names;
};

// What is tested: the current objective and the go-to-position objectives still to do.
// Actions: give the battle's template each list of objectives in turn and ask for both.
// Expected: the first not completed is current; the remaining are the other go-to objectives
//   not completed, in order, leaving out any that carries the current one's GUID (the current
//   one itself when objectives have none).
TEST_F(BattleObjectivesTest, TheCurrentObjectiveAndTheRemainingGoToObjectivesFollowTheList)
{
    BattleManager::room = room;
    const struct {
        const char* what;
        std::vector<ObjectiveSpec> objectives;
        const char* current;
        std::vector<std::string> remaining;
    } cases[] = {
        {"all completed", {{"A", true, true}, {"B", false, true}, {"C", true, true}}, "none", {}},
        {"go-to A current, kill B, go-to C", {{"A", true}, {"B", false}, {"C", true}}, "A", {"C"}},
        {"a kill objective current: every go-to remains", {{"B", false}, {"A", true}, {"C", true}}, "B", {"A", "C"}},
        {"completed ones are skipped", {{"A", true, true}, {"C", true}, {"K", false, true}, {"D", true}}, "C", {"D"}},
        {"another go-to with the current GUID counts as the current",
         {{"A", true}, {"B", false}, {"A2", true, false, "A"}, {"C", true}},
         "A",
         {"C"}},
        {"without GUIDs the current one is told apart by identity",
         {{"A", true, false, nullptr, true}, {"C", true, false, nullptr, true}},
         "A",
         {"C"}},
        {"no objectives", {}, "none", {}},
    };
    for (const auto& c : cases) {
        SetObjectives(c.objectives);
        EXPECT_EQ(NameOf(BattleManager::GetObjective()), c.current) << c.what;
        EXPECT_EQ(Remaining(), c.remaining) << c.what;
    }
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

// What is tested: the remaining go-to objectives are read lazily, the current one asked anew
// for each candidate.
// Actions: with [go-to A, go-to C, go-to D], take the first remaining (C), complete A, go on.
// Expected: D is now current and left out, so the walk ends after C.
TEST_F(BattleObjectivesTest, TheRemainingObjectivesAskForTheCurrentOneAgainForEachCandidate)
{
    BattleManager::room = room;
    SetObjectives({{"A", true}, {"C", true}, {"D", true}});
    const auto remaining = BattleManager::GetRemainingObjectivesGoToPosition();
    auto it = remaining.begin();
    ASSERT_NE(it, remaining.end());
    EXPECT_EQ(NameOf(*it), "C");
    Named("A")->Data()->isCompleted = true;
    Named("C")->Data()->isCompleted = true;
    ++it;
    EXPECT_EQ(it, remaining.end()) << "D became the current objective";
    EXPECT_EQ(remaining.ToVector(), std::vector<std::shared_ptr<ObjectiveGoToPosition>>{});
}

// What is tested: asking for objectives with no battle, or a battle room without a template.
// Expected: none and nothing, one warning per question, naming what is missing.
TEST_F(BattleObjectivesTest, WithoutABattleOrATemplateThereIsNoObjectiveAndOneWarning)
{
    SetObjectives({{"A", true}});
    const struct {
        const char* what;
        Room* battleRoom;
        RoomTemplate* chosen;
        const char* named;
    } cases[] = {
        {"outside a battle", nullptr, roomTemplate, "no battle"},
        {"a room without a template", room, nullptr, "no template"},
    };
    for (const auto& c : cases) {
        log.entries.clear();
        BattleManager::room = c.battleRoom;
        room->roomTemplate = c.chosen;
        EXPECT_EQ(BattleManager::GetObjective(), nullptr) << c.what;
        EXPECT_EQ(log.Count(LogType::Warning, {"GetObjective", c.named}), 1) << c.what;
        EXPECT_TRUE(BattleManager::GetRemainingObjectivesGoToPosition().empty()) << c.what;
        EXPECT_EQ(log.Count(LogType::Warning, {"GetRemainingObjectivesGoToPosition", c.named}), 1) << c.what;
        EXPECT_EQ(log.Count(LogType::Warning), 2) << c.what;
    }
}

// A task that notes its start, waits a frame and notes its end.
class NotingTask : public Cindral::Dungeon::Blackbox::Tasks::Task {
public:
    NotingTask(std::vector<std::string>& notes, std::string name) : notes(&notes), name(std::move(name)) {}
    using Task::Execute;
    Engine::Routine Execute() override
    {
        notes->push_back(name + " starts");
        co_yield nullptr;
        notes->push_back(name + " ends");
    }

private:
    std::vector<std::string>* notes;
    std::string name;
};

// What is tested: the battle-start hooks.
// Actions: run the start with no hook; then with three hooks (the first registers a fourth,
//   the second gives no task), each task running over a frame, through an executor that notes
//   each task it runs.
// Expected: with none it ends at once and runs nothing; else each hook is called in order only
//   once the previous hook's task has ended, the hook without a task is skipped with a warning
//   and the hook registered during the run waits for the next start.
TEST_F(BattleStateTest, OnStartRunsEachHooksTaskToItsEndBeforeCallingTheNext)
{
    std::vector<std::string> notes;
    // Hands back the task's own routine and keeps nothing: the start must hold the task.
    const BattleEvents::Executor executor = [&notes](std::shared_ptr<ITask> task) {
        notes.push_back("run");
        return task->Execute();
    };
    BattleEvents events;
    Engine::Routine none = events.OnStart(executor);
    EXPECT_FALSE(none.MoveNext()) << "ends at once";
    EXPECT_TRUE(notes.empty());

    events.onStart.push_back([&]() -> std::shared_ptr<ITask> {
        notes.push_back("hook 1");
        events.onStart.push_back([&]() -> std::shared_ptr<ITask> {
            notes.push_back("late hook");
            return std::make_shared<NotingTask>(notes, "late task");
        });
        return std::make_shared<NotingTask>(notes, "task 1");
    });
    events.onStart.push_back([&]() -> std::shared_ptr<ITask> {
        notes.push_back("hook 2");
        return nullptr;
    });
    events.onStart.push_back([&]() -> std::shared_ptr<ITask> {
        notes.push_back("hook 3");
        return std::make_shared<NotingTask>(notes, "task 3");
    });
    Engine::Routine start = events.OnStart(executor);
    RunRoutine(start, app);
    EXPECT_EQ(notes, (std::vector<std::string>{"hook 1", "run", "task 1 starts", "task 1 ends", "hook 2", "hook 3",
                                               "run", "task 3 starts", "task 3 ends"}));
    EXPECT_EQ(log.Count(LogType::Warning, {"hook 2 of 3", "no task"}), 1);
    EXPECT_EQ(events.onStart.size(), 4u);
}

// What is tested: a battle configuration scene whose manager names parts that are not there.
// Expected: the scene fails to load, naming the file and the field.
TEST(BattleConfigContent, AManagerNamingAMissingPartFailsTheLoadNamingTheField)
{
    LogCapture log;
    const struct {
        const char* field;
        const char* children;
    } cases[] = {
        {"refEngine3D", R"([{ "name": "Points", "components": [{ "type": "NodeOrbdronePoints" }] }])"},
        {"refOrbdroneDefaultPoints",
         R"([{ "name": "Rig", "components": [{ "type": "Engine3D" }] }, { "name": "Points" }])"},
    };
    for (const auto& c : cases) {
        TemporaryFolder folder;
        std::filesystem::create_directories(folder.Path() / "scenes");
        std::ofstream(folder.Path() / "scenes" / "BadBattleConfig.json")
            << R"({ "objects": [{ "name": "BattleConfig", "components": [{ "type": "BattleManager", "fields": )"
            << R"({ "refEngine3D": "Rig", "refOrbdroneDefaultPoints": "Points" } }], "children": )" << c.children
            << " }] }";
        Engine::Application app{folder.Path()};
        ASSERT_TRUE(GameContent::RegisterComponents(app.Components()));
        std::string error;
        EXPECT_EQ(app.Scenes().LoadScene("BadBattleConfig", Engine::LoadSceneMode::Single, &error), nullptr) << c.field;
        EXPECT_NE(error.find("BadBattleConfig"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_EQ(BattleManager::battle.Get(), nullptr) << c.field;
    }
}

} // namespace
} // namespace BattleStateTests
