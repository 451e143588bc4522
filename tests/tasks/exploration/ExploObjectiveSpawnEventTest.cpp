#include "support/StubDungeonEventNode.h"
#include "tasks/RestoreFixture.h"

#include "framework/Triggers/IInitializable.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tasks/exploration/TaskExploSpawnEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RestoreTests {
namespace {

using Cindral::Dungeon::Exploration::Tasks::TaskExploSpawnEvent;

// Event nodes of two kinds, each counting its initialisations.
template <int Kind>
class KindNode : public Engine::Component, public StubDungeonEventNode, public Brasswick::Triggers::IInitializable {
public:
    Engine::GameObject* GetSceneObject() const override { return GetGameObject(); }
    void Initialize() override { ++initialized; }
    int initialized = 0;
};
using DefaultNode = KindNode<0>;
using DoorNode = KindNode<1>;

// A node kind's spawn: a node object named "Event" in the scene, or none.
template <class T>
class SpawnTask : public TaskExploSpawnEvent<T> {
public:
    SpawnTask(Engine::Scene* scene, bool makes)
        : TaskExploSpawnEvent<T>(nullptr, nullptr, {2.0f, 3.0f}), scene(scene), makes(makes)
    {
    }
    int added = 0;

protected:
    T* AddEvent() override
    {
        ++added;
        return makes ? scene->CreateGameObject("Event")->template AddComponent<T>() : nullptr;
    }

private:
    Engine::Scene* scene;
    bool makes;
};

using ExploObjectiveSpawnEventTest = RestoreFixture;

// What the node looks like when the task starts and after each frame until it ends:
// "<name> <initialisations>", then "end".
template <class T>
std::vector<std::string> Frames(ExploObjectiveSpawnEventTest& fixture, const std::shared_ptr<SpawnTask<T>>& task)
{
    std::vector<std::string> seen;
    auto done = std::make_shared<bool>(false);
    const auto look = [&] {
        T* node = task->GetNodeEvent();
        seen.push_back(*done ? "end" : node ? node->GetGameObject()->Name() + " " + std::to_string(node->initialized) : "-");
    };
    // The routine starts at once, up to its first wait.
    BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(task, done));
    look();
    for (int frame = 0; frame < 10 && !*done; ++frame) {
        fixture.Tick();
        look();
    }
    return seen;
}

// Event nodes named by their kind's counter.
// Spawn two default nodes, a door node, then a default kind that makes none.
// Suffixes N and N + 1 for the defaults, the door's own count; a frame passes before the rename
// and after initialising; no node: no frame, nothing renamed or counted.
TEST_F(ExploObjectiveSpawnEventTest, SpawnedNodesAreNamedByTheirKindsCounterBetweenTwoFrames)
{
    // The counters live for the whole program: read them first.
    const int defaults = TaskExploSpawnEvent<DefaultNode>::index;
    const int doors = TaskExploSpawnEvent<DoorNode>::index;
    const std::string first = "Event " + std::to_string(defaults);
    const std::string second = "Event " + std::to_string(defaults + 1);
    const std::string door = "Event " + std::to_string(doors);

    const auto frames = [this](auto task) { return Frames(*this, task); };
    EXPECT_EQ(frames(std::make_shared<SpawnTask<DefaultNode>>(scene, true)),
              (std::vector<std::string>{"Event 0", first + " 1", "end"}));
    EXPECT_EQ(frames(std::make_shared<SpawnTask<DefaultNode>>(scene, true)),
              (std::vector<std::string>{"Event 0", second + " 1", "end"}));
    EXPECT_EQ(frames(std::make_shared<SpawnTask<DoorNode>>(scene, true)),
              (std::vector<std::string>{"Event 0", door + " 1", "end"}));
    EXPECT_EQ(TaskExploSpawnEvent<DefaultNode>::index, defaults + 2);
    EXPECT_EQ(TaskExploSpawnEvent<DoorNode>::index, doors + 1);

    auto none = std::make_shared<SpawnTask<DefaultNode>>(scene, false);
    EXPECT_EQ(frames(none), std::vector<std::string>{"end"});
    EXPECT_EQ(none->added, 1);
    EXPECT_EQ(none->GetNodeEvent(), nullptr);
    EXPECT_EQ(TaskExploSpawnEvent<DefaultNode>::index, defaults + 2);
}

// A node whose object goes during the first frame is neither renamed nor counted.
TEST_F(ExploObjectiveSpawnEventTest, ANodeGoneBeforeItsRenameIsLeftAloneAndNotCounted)
{
    const int defaults = TaskExploSpawnEvent<DefaultNode>::index;
    auto task = std::make_shared<SpawnTask<DefaultNode>>(scene, true);
    auto done = std::make_shared<bool>(false);
    BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(task, done));
    ASSERT_NE(task->GetNodeEvent(), nullptr);
    Engine::GameObject::DestroyImmediate(task->GetNodeEvent()->GetGameObject());
    for (int frame = 0; frame < 5 && !*done; ++frame) Tick();
    EXPECT_TRUE(*done);
    EXPECT_EQ(TaskExploSpawnEvent<DefaultNode>::index, defaults);
}

} // namespace
} // namespace RestoreTests
