#include "../unitturn/SkillTaskBaseFixture.h"

#include "support/LogCapture.h"
#include "support/StandInNotes.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/Task.h"
#include "entities/AreaTriggerAll.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/NodeVexilOrrivaxLift.h"
#include "entities/VexilOrrivaxDataMb.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "grid/GridNode.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/render/PostProcessProfile.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleTurnEntityNext.h"
#include "tasks/battle/TaskOrrivaxAfterLoading.h"
#include "tasks/battle/TaskOrrivaxInitialize.h"
#include "tasks/battle/TaskOrrivaxInitializeBattle.h"
#include "tasks/battle/TaskOrrivaxUpdateBattlefield.h"
#include "tasks/battle/TurnEntity.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/interactive/TriggerableTasks.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Brasswick::Engine::GameObject;
using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Battle::TurnManager;
using Strings = std::vector<std::string>;

// An entry of the turn order whose end task notes its run and how often its entry had played;
// one that expires (as a timed buff running out does) asks the turn loop to restart from inside
// its end task, then waits a frame as such tasks do.
class NotingEntry : public Cindral::Dungeon::Battle::TurnEntity {
public:
    NotingEntry(std::string name, bool expires) : name(std::move(name)), expires(expires) {}

protected:
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> CreateTaskEnd() override
    {
        return std::make_shared<End>(this);
    }

private:
    class End : public Cindral::Dungeon::Blackbox::Tasks::Task {
    public:
        explicit End(NotingEntry* entry) : entry(entry) {}
        using Task::Execute;
        Brasswick::Engine::Routine Execute() override
        {
            StandInCalls::Note(entry->name + " end after " + std::to_string(entry->nbExecuted));
            if (!entry->expires) co_return;
            Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityNext::Restart();
            co_yield nullptr;
        }

    private:
        NotingEntry* entry;
    };

    std::string name;
    bool expires;
};

// The test battle room with the star-god's room "TestOrrivaxBoss" beside it (the boss, its
// four lifts, an outside area) and a turn manager.
class OrrivaxRoomTasksTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "units");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        std::string error;
        Brasswick::Engine::Scene* bossScene =
            app->Scenes().LoadScene("TestOrrivaxBoss", Brasswick::Engine::LoadSceneMode::Additive, &error);
        ASSERT_NE(bossScene, nullptr) << error;
        GameObject* orrivaxRoom = nullptr;
        for (GameObject* root : bossScene->GetRootGameObjects()) {
            if (root->Name() == "Orrivax") orrivaxRoom = root;
        }
        ASSERT_NE(orrivaxRoom, nullptr);
        Exploration::Tasks::TaskObjectInitialize::Initialize(*orrivaxRoom);
        boss = Cindral::Config::SearchINodeDestroyableFactory::GetNodeOrrivax();
        ASSERT_NE(boss, nullptr);
        turnManager = manager->GetGameObject()->AddComponent<TurnManager>();
        for (int frame = 0; frame < 2; ++frame) app->Tick();
        StandInCalls::Clear();
    }
    void TearDown() override
    {
        BattleManager::engine3D = nullptr;
        BattleManager::turnManager = nullptr;
        if (room && previousTemplate) room->roomTemplate = previousTemplate;
        SkillTaskBaseFixture::TearDown();
    }

    // Starts the task as a parent does and plays frames; whether it ended within them.
    bool Run(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task, int frames = 300)
    {
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        for (int frame = 0; frame < frames && !*done; ++frame) app->Tick();
        return *done;
    }
    // Whether each lift (intro, 1, 2, 3) is set and active.
    std::vector<std::optional<bool>> LiftStates() const
    {
        std::vector<std::optional<bool>> states;
        for (int step = 0; step <= 3; ++step) {
            const Cindral::Dungeon::Entities::NodeVexilOrrivaxLift* lift = boss->GetLift(step);
            states.push_back(lift ? lift->IsActive() : std::nullopt);
        }
        return states;
    }

    Cindral::Dungeon::Entities::NodeVexilOrrivax* boss = nullptr;
    TurnManager* turnManager = nullptr;
    Exploration::RoomTemplate* previousTemplate = nullptr;
};

// What is tested: the room's four tasks are named in its content like any triggerable task.
// Actions: create each by its class name.
// Expected: a task of that class each time.
TEST_F(OrrivaxRoomTasksTest, TheRoomsTasksAreMadeByName)
{
    using Cindral::Dungeon::Interactive::Tasks::TriggerableTasks;
    namespace Tasks = Cindral::Dungeon::Battle::Tasks;
    EXPECT_NE(dynamic_cast<Tasks::TaskOrrivaxInitialize*>(TriggerableTasks::Create("TaskOrrivaxInitialize").get()), nullptr);
    EXPECT_NE(TriggerableTasks::Create("TaskOrrivaxInitializeOnlyOnStart"), nullptr);
    EXPECT_NE(dynamic_cast<Tasks::TaskOrrivaxAfterLoading*>(TriggerableTasks::Create("TaskOrrivaxAfterLoading").get()), nullptr);
    EXPECT_NE(dynamic_cast<Tasks::TaskOrrivaxInitializeBattle*>(TriggerableTasks::Create("TaskOrrivaxInitializeBattle").get()), nullptr);
}

// What is tested: the motion blur of the battle camera at every start, with and without a
// volume that has it.
// Actions: a rig whose global volume's profile carries motion blur; run the initialisation; then
//   again with a rig without a volume.
// Expected: the volume's own profile carries no motion blur any more, the other effects kept;
//   without a volume nothing happens.
TEST_F(OrrivaxRoomTasksTest, EveryStartRemovesTheMotionBlur)
{
    GameObject* view = scene->CreateGameObject("View");
    auto* engine = view->AddComponent<Brasswick::Rendering::Engine3D>();
    auto* rig = view->CreateChild("Rig")->AddComponent<Brasswick::Camera::CameraContainer>();
    engine->containerCamera = rig;
    BattleManager::engine3D = engine;
    auto* volume = view->CreateChild("Volume")->AddComponent<Brasswick::Engine::PostProcessVolume>();
    volume->sharedProfile->hasMotionBlur = true;
    volume->sharedProfile->motionBlur = true;
    volume->sharedProfile->hasBloom = true;
    volume->sharedProfile->bloom = true;
    rig->globalPostProcessVolume = volume;

    ASSERT_TRUE(Run(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskOrrivaxInitialize>()));
    EXPECT_FALSE(volume->Current().hasMotionBlur);
    EXPECT_FALSE(volume->Current().motionBlur);
    EXPECT_TRUE(volume->Current().bloom) << "the other effects stay";

    rig->globalPostProcessVolume = nullptr;
    EXPECT_TRUE(Run(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskOrrivaxInitialize>()));
}

// What is tested: the restore after a load, by the boss's state.
// Actions: a dormant boss, then a woken one at step 2 with two cells outside the map; run the
//   after-loading task each time.
// Expected: the dormant boss's room is left alone; the woken one's intro lift is down and lift 2
//   up at once (at height 0, no rise), and the outside cells are unwalkable.
TEST_F(OrrivaxRoomTasksTest, ALoadAtStepTwoRestoresTheLiftsAtOnce)
{
    auto* area = boss->areaOutsideMap.Get();
    ASSERT_NE(area, nullptr);
    Grids::GridNode* cells[] = {grid->GetNode(25, 1), grid->GetNode(25, 2)};
    for (Grids::GridNode* cell : cells) area->GetGridNodes().push_back(cell);
    boss->OrrivaxRecord().liftStep = 2;

    auto restore = std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskOrrivaxAfterLoading>();
    ASSERT_TRUE(Run(restore));
    EXPECT_EQ(restore->nodeOrrivax, boss);
    EXPECT_EQ(LiftStates(), (std::vector<std::optional<bool>>(4, std::nullopt))) << "dormant: untouched";
    for (Grids::GridNode* cell : cells) EXPECT_TRUE(cell->Walkable());

    boss->OrrivaxRecord().isActivated = true;
    restore->Reset();
    ASSERT_TRUE(Run(restore));
    EXPECT_EQ(LiftStates(), (std::vector<std::optional<bool>>{false, std::nullopt, true, std::nullopt}));
    EXPECT_FLOAT_EQ(boss->GetLift(2)->GetTransform()->Position().y, 0.0f) << "no animation";
    for (Grids::GridNode* cell : cells) EXPECT_FALSE(cell->Walkable());
    EXPECT_EQ(boss->OrrivaxRecord().liftStep, 2);
}

// What is tested: the wake closes the current full turn, each entry once.
// Actions: a woken boss at full health; a turn order of four entries: one that already played this
//   full turn, one that expires in its end task (asking the loop to restart), then two more; run
//   the wake.
// Expected: the intro lift falls (step 1); the three entries that had not played run their end
//   task once each, in order, the expiring one not cutting the others off, and each is played
//   once; the one that had played is left alone; the loop restarts in the wake's place.
TEST_F(OrrivaxRoomTasksTest, TheWakeEndsTheTurnOfEveryEntryNotPlayedOnce)
{
    boss->OrrivaxRecord().isActivated = true;
    auto played = std::make_shared<NotingEntry>("played", false);
    auto expiring = std::make_shared<NotingEntry>("expiring", true);
    auto second = std::make_shared<NotingEntry>("second", false);
    auto third = std::make_shared<NotingEntry>("third", false);
    played->isExecuted = true;
    played->nbExecuted = 1;
    TurnManager::TurnEntities& entries = turnManager->GetTurnEntities();
    entries.clear();
    entries.insert(entries.end(), {played, expiring, second, third, turnManager->GetTurnEntityEndTurn()});

    // The turn loop runs in a battle room with a layout.
    previousTemplate = room->roomTemplate;
    room->roomTemplate = scene->CreateGameObject("Layout")->AddComponent<Exploration::RoomTemplate>();
    // The loop restarts in the wake's place: the wake never returns to its parent.
    EXPECT_FALSE(Run(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskOrrivaxInitializeBattle>(), 120));
    EXPECT_EQ(boss->OrrivaxRecord().liftStep, 1);
    EXPECT_EQ(StandInNotes::Notes({"played end", "expiring end", "second end", "third end"}),
              (Strings{"expiring end after 0", "second end after 0", "third end after 0"}));
    EXPECT_EQ(played->GetNbExecution(), 1) << "not played twice";
    for (const auto& entry : {expiring, second, third}) EXPECT_EQ(entry->GetNbExecution(), 1);
}

// What is tested: a room whose boss names no area outside the map, once the lifts have moved.
// Actions: a woken boss at step 1 without its outside area; the battlefield updated twice, as
//   the reaction pass does after two actions.
// Expected: one warning naming the scene and the field; the cells around stay walkable.
TEST_F(OrrivaxRoomTasksTest, AMissingOutsideAreaIsSaidOnceAndSkipped)
{
    LogCapture log;
    boss->OrrivaxRecord().isActivated = true;
    boss->OrrivaxRecord().liftStep = 1;
    boss->areaOutsideMap = nullptr;
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(Run(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskOrrivaxUpdateBattlefield>(false)));
    }
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"TestOrrivaxBoss", "areaOutsideMap"}), 1);
    EXPECT_TRUE(grid->GetNode(25, 1)->Walkable());
}

} // namespace
} // namespace SkillTaskBaseTests
