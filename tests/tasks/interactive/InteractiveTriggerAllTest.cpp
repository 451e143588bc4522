// Executing a set of interactive objects together: the objects that may act side by side first,
// framed by the camera and staggered half a second apart on lanes of their own, then the others
// one at a time on an empty timeline, then the battle-start dialogues. The set is fixed before
// the first execution; objects destroyed before their turn are left out. Content reaches it
// through the triggerable task named by its class.

#include "InteractiveTaskFixture.h"

#include "platform/core/Time.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "tasks/battle/ITaskTriggerable.h"
#include "tasks/interactive/TaskINodeInteractiveExecuteCustoms.h"
#include "tasks/interactive/TaskINodeInteractiveRaggantSpawnExecute.h"
#include "tasks/interactive/TaskTriggerableINodeInteractive.h"
#include "tasks/interactive/TriggerableTasks.h"
#include "timelines/StepCameraCenterViewPointsEnd.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace InteractiveTaskTests {
namespace {

using Interactive::Tasks::TaskINodeInteractiveExecuteCustoms;
using Entities::INodeInteractive;

LAYER Lane(int index) { return Blackbox::Timelines::TimelineConfig::GetInteractiveLayer(index); }

class InteractiveTriggerAllTest : public InteractiveTaskFixture {
protected:
    // A first-pass object at (x, 0, 0) that centres on itself when executed alone.
    TestInteractive* Simultaneous(const std::string& name, float x)
    {
        TestInteractive* object = Object(name, glm::vec3(x, 0.0f, 0.0f));
        object->simultaneous = true;
        object->centerOnNode = true;
        return object;
    }
    TestInteractive* OneByOne(const std::string& name, float x)
    {
        TestInteractive* object = Object(name, glm::vec3(x, 0.0f, 0.0f));
        object->centerOnNode = true;
        return object;
    }
    static std::shared_ptr<TaskINodeInteractiveExecuteCustoms> Customs(const std::vector<INodeInteractive*>& objects)
    {
        return std::make_shared<TaskINodeInteractiveExecuteCustoms>(objects);
    }
};

TEST_F(InteractiveTriggerAllTest, ThreeFirstPassObjectsAreFramedAndStaggeredOnTheirOwnLanes)
{
    TestInteractive* a = Simultaneous("A", 1.0f);
    TestInteractive* b = Simultaneous("B", 2.0f);
    TestInteractive* c = Simultaneous("C", 3.0f);
    ASSERT_TRUE(Run(Customs({a, b, c})));

    EXPECT_EQ(lanes.Texts(LAYER::DEFAULT),
              (std::vector<std::string>{"StepCameraCenterViewPointsStart (1, 0, 0) (2, 0, 0) (3, 0, 0) speed 10",
                                        "StepWaitLastStepLayer", "StepWaitLastStepLayer", "StepWaitLastStepLayer",
                                        "StepWait 1", "StepCameraCenterViewPointsEnd"}));
    // Each object's own steps (its first pass runs without camera moves) after its stagger wait.
    EXPECT_EQ(lanes.Texts(Lane(0)), (std::vector<std::string>{"StepWait 0.5", "StepWait 0.2"}));
    EXPECT_EQ(lanes.Texts(Lane(1)), (std::vector<std::string>{"StepWait 1", "StepWait 0.2"}));
    EXPECT_EQ(lanes.Texts(Lane(2)), (std::vector<std::string>{"StepWait 1.5", "StepWait 0.2"}));
    // The framing ends only once every lane has played out.
    EXPECT_EQ(lanes.All().back().kind, "StepCameraCenterViewPointsEnd");
    EXPECT_EQ(Phases(), (std::vector<std::string>{"Execute A execution 1", "Execute B execution 1",
                                                  "Execute C execution 1", "TaskBattleDialogUnitStart"}));
}

TEST_F(InteractiveTriggerAllTest, OneFirstPassObjectIsCentredWithoutAFramingEnd)
{
    TestInteractive* a = Simultaneous("A", 4.0f);
    ASSERT_TRUE(Run(Customs({a})));
    EXPECT_EQ(lanes.Texts(LAYER::DEFAULT),
              (std::vector<std::string>{"StepCameraCenter (4, 0, 0) tolerance 2 speed 10", "StepWaitLastStepLayer",
                                        "StepWait 1"}));
    EXPECT_EQ(lanes.Texts(Lane(0)), (std::vector<std::string>{"StepWait 0.5", "StepWait 0.2"}));
}

TEST_F(InteractiveTriggerAllTest, SecondPassObjectsActAloneWithTheirOwnCameraMoves)
{
    TestInteractive* a = OneByOne("A", 1.0f);
    TestInteractive* b = OneByOne("B", 2.0f);
    std::vector<int> queuedAtExecution;
    std::vector<int> frames;
    for (TestInteractive* object : {a, b}) {
        object->onPhase = [&](const std::string&) {
            // The object's own centring is all the timeline holds beside its task's step.
            queuedAtExecution.push_back(StepsQueued());
            frames.push_back(Brasswick::Engine::Time::FrameCount());
        };
    }
    ASSERT_TRUE(Run(Customs({a, b})));
    EXPECT_EQ(lanes.Texts(LAYER::DEFAULT),
              (std::vector<std::string>{"StepCameraCenter (1, 1, 0) tolerance 0 speed 10", "StepWait 0.2",
                                        "StepWait 0.25", "StepCameraCenter (2, 1, 0) tolerance 0 speed 10",
                                        "StepWait 0.2", "StepWait 0.25"}));
    EXPECT_TRUE(lanes.Of<Blackbox::Steps::StepCameraCenterViewPointsStart>().empty());
    EXPECT_TRUE(lanes.Of<Blackbox::Steps::StepCameraCenterViewPointsEnd>().empty());
    EXPECT_EQ(queuedAtExecution, (std::vector<int>{2, 2}));
    ASSERT_EQ(frames.size(), 2u);
    // B waited for A's 0.45 s at least (13 frames of 1/30 s).
    EXPECT_GE(frames[1] - frames[0], 13);
    EXPECT_EQ(Phases().back(), "TaskBattleDialogUnitStart");
}

TEST_F(InteractiveTriggerAllTest, WithNothingExecutableOnlyTheDialoguesRun)
{
    TestInteractive* asleep = Simultaneous("Asleep", 1.0f);
    asleep->awake = false;
    TestInteractive* spent = OneByOne("Spent", 2.0f);
    spent->maxExecution = 1;
    spent->currentExecution = 1;
    TestInteractive* refused = OneByOne("Refused", 3.0f);
    refused->canExecute = [](INodeInteractive*) { return false; };
    for (const std::vector<INodeInteractive*>& list :
         {std::vector<INodeInteractive*>{}, std::vector<INodeInteractive*>{asleep, spent, refused}}) {
        SCOPED_TRACE(list.size());
        StandInCalls::Clear();
        lanes.Clear();
        ASSERT_TRUE(Run(Customs(list)));
        EXPECT_TRUE(lanes.All().empty());
        EXPECT_EQ(Phases(), (std::vector<std::string>{"TaskBattleDialogUnitStart"}));
    }
}

TEST_F(InteractiveTriggerAllTest, TheEleventhObjectTakesTheLaneAfterTheNamedOnes)
{
    std::vector<INodeInteractive*> objects;
    for (int i = 0; i < 11; ++i) objects.push_back(Simultaneous("O" + std::to_string(i), static_cast<float>(i)));
    ASSERT_TRUE(Run(Customs(objects), 1200));
    EXPECT_EQ(static_cast<int>(Lane(10)), 300010);
    EXPECT_EQ(lanes.Texts(Lane(10)), (std::vector<std::string>{"StepWait 5.5", "StepWait 0.2"}));
}

TEST_F(InteractiveTriggerAllTest, TheSetIsFixedBeforeTheFirstExecution)
{
    // A's execution puts B to sleep and wakes C: B still runs, C (asleep when the set was made)
    // does not; the spawn points' running index starts at 0 for this set.
    TestInteractive* a = Simultaneous("A", 1.0f);
    TestInteractive* b = Simultaneous("B", 2.0f);
    TestInteractive* c = OneByOne("C", 3.0f);
    c->awake = false;
    int spawnIndexSeen = -1;
    Interactive::Tasks::TaskINodeInteractiveRaggantSpawnExecute::nbSpawnIndex = 4;
    a->onPhase = [&](const std::string&) {
        b->awake = false;
        c->awake = true;
        spawnIndexSeen = Interactive::Tasks::TaskINodeInteractiveRaggantSpawnExecute::nbSpawnIndex;
    };
    ASSERT_TRUE(Run(Customs({a, b, c})));
    EXPECT_EQ(Phases(), (std::vector<std::string>{"Execute A execution 1", "Execute B execution 1",
                                                  "TaskBattleDialogUnitStart"}));
    EXPECT_EQ(spawnIndexSeen, 0);
}

TEST_F(InteractiveTriggerAllTest, AnObjectDestroyedBeforeItsTurnIsLeftOut)
{
    struct Case {
        const char* name;
        bool simultaneous;
    };
    for (const Case& row : {Case{"first pass", true}, Case{"second pass", false}}) {
        SCOPED_TRACE(row.name);
        StandInCalls::Clear();
        lanes.Clear();
        TestInteractive* a = row.simultaneous ? Simultaneous("A", 1.0f) : OneByOne("A", 1.0f);
        TestInteractive* b = row.simultaneous ? Simultaneous("B", 2.0f) : OneByOne("B", 2.0f);
        TestInteractive* c = row.simultaneous ? Simultaneous("C", 3.0f) : OneByOne("C", 3.0f);
        // The first pass runs its objects in one frame, so there B goes at once; in the second it
        // goes at the frame's end, while the pass waits for the timeline.
        a->onPhase = [b, immediate = row.simultaneous](const std::string&) {
            if (immediate) {
                Brasswick::Engine::GameObject::DestroyImmediate(b->GetGameObject());
            } else {
                Brasswick::Engine::GameObject::Destroy(b->GetGameObject());
            }
        };
        ASSERT_TRUE(Run(Customs({a, b, c})));
        EXPECT_EQ(Phases(), (std::vector<std::string>{"Execute A execution 1", "Execute C execution 1",
                                                      "TaskBattleDialogUnitStart"}));
        Brasswick::Engine::GameObject::DestroyImmediate(a->GetGameObject());
        Brasswick::Engine::GameObject::DestroyImmediate(c->GetGameObject());
    }
}

TEST_F(InteractiveTriggerAllTest, ContentNamesTheTriggerableByClassAndItsListByScenePaths)
{
    using Interactive::Tasks::TriggerableTasks;
    // Below the room: an interactive gate, a plain lamp and an object destroyed before the run.
    auto* room = scene->CreateGameObject("Room");
    TestInteractive* gate = Object("Gate", glm::vec3(1.0f, 0.0f, 0.0f));
    gate->GetGameObject()->SetParent(room);
    room->CreateChild("Lamp");
    TestInteractive* gone = Object("Gone");
    gone->GetGameObject()->SetParent(room);
    const nlohmann::json json = nlohmann::json::parse(R"({
        "listed": {"class": "TaskTriggerableINodeInteractive", "nodeInteractives": ["Gate", "Lamp", "Gone"]},
        "unlisted": {"class": "TaskTriggerableINodeInteractive"}
    })");
    const Brasswick::Engine::FieldReader fields(json, "TestRoom: Room");

    // Without a list it does nothing at all.
    auto unlisted = TriggerableTasks::Load(fields, "unlisted");
    ASSERT_NE(dynamic_cast<Interactive::Tasks::TaskTriggerableINodeInteractive*>(unlisted.get()), nullptr);
    TriggerableTasks::ResolvePaths(unlisted.get(), *room);
    ASSERT_TRUE(Run(unlisted));
    EXPECT_TRUE(Phases().empty());

    auto listed = TriggerableTasks::Load(fields, "listed");
    ASSERT_NE(listed, nullptr);
    TriggerableTasks::CheckFieldPaths(listed.get(), fields, "listed", *room);
    TriggerableTasks::ResolvePaths(listed.get(), *room);
    Brasswick::Engine::GameObject::DestroyImmediate(gone->GetGameObject());
    ASSERT_TRUE(Run(listed));
    EXPECT_EQ(Phases(), (std::vector<std::string>{"Execute Gate execution 1", "TaskBattleDialogUnitStart"}));
    EXPECT_EQ(TriggerableTasks::Load(fields, "absent"), nullptr);
}

TEST_F(InteractiveTriggerAllTest, ATriggerableContentCannotMakeIsALoadErrorNamingTheField)
{
    using Interactive::Tasks::TriggerableTasks;
    auto* room = scene->CreateGameObject("Room");
    struct Case {
        const char* name;
        const char* task;
        const char* error;
    };
    const std::vector<Case> cases{
        {"unknown class", R"({"class": "TaskTriggerableNothing"})", "no triggerable task named 'TaskTriggerableNothing'"},
        {"no class", R"({"nodeInteractives": []})", "needs its \"class\""},
        {"a path naming nothing", R"({"class": "TaskTriggerableINodeInteractive", "nodeInteractives": ["Missing"]})",
         "no object 'Missing' below 'Room'"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const nlohmann::json json = nlohmann::json::parse(std::string(R"({"hook": )") + row.task + "}");
        const Brasswick::Engine::FieldReader fields(json, "TestRoom: Room");
        std::string error;
        try {
            auto task = TriggerableTasks::Load(fields, "hook");
            TriggerableTasks::CheckFieldPaths(task.get(), fields, "hook", *room);
        } catch (const Brasswick::Engine::ContentError& thrown) {
            error = thrown.what();
        }
        EXPECT_NE(error.find("TestRoom: Room"), std::string::npos) << error;
        EXPECT_NE(error.find("'hook'"), std::string::npos) << error;
        EXPECT_NE(error.find(row.error), std::string::npos) << error;
    }
}

} // namespace
} // namespace InteractiveTaskTests
