/*
 * Checks which lane and sub-lane a task's steps land on, how factories are swapped for their
 * products, and what the debug texts say. The lane tests share one path: a helper task gets
 * parameters, RunInstant hands it to the manager, its Execute appends a step or adds an action,
 * and StepPlaces turns the queues into a short text to compare. They reach the manager through
 * static calls and hold a ManagerFixture meanwhile. The AddParam and text tests work on plain
 * objects.
 */
#include "BlackboxTestSupport.h"

#include "blackbox/Action.h"
#include "blackbox/ActionItem.h"
#include "blackbox/IActionFactory.h"
#include "blackbox/ITaskFactory.h"
#include "blackbox/StepWaitFrame.h"
#include "blackbox/TaskItem.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace BlackboxTests {

using Cindral::Dungeon::Blackbox::BlackboxConfig;
using Cindral::Dungeon::Blackbox::Actions::Action;
using Cindral::Dungeon::Blackbox::Actions::ActionItem;
using Cindral::Dungeon::Blackbox::Actions::IActionFactory;
using Cindral::Dungeon::Blackbox::Steps::StepWaitFrame;
using LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::LAYER;
using SUB_LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::SUB_LAYER;
using PARAMS = BlackboxConfig::PARAMS;

namespace {

// Where the timeline holds steps: "lane/sub-lane" of every non-empty queue.
std::string StepPlaces()
{
    // Entries follow the timeline's own lane order, not the order of appending. One step on lane
    // 100002 and one on lane 200000, both on sub-lane 0, give "100002/0x1 200000/0x1"; the number
    // after the x is the queue length. An idle timeline gives an empty string.
    std::string places;
    for (const auto& layer : BlackboxManager::GetTimeline()->GetLayers()) {
        for (SUB_LAYER sub : Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::SUB_LAYERS) {
            const std::size_t count = layer->GetNbSteps(sub);
            if (count > 0) {
                places += (places.empty() ? "" : " ") + std::to_string(static_cast<int>(layer->GetLayerNumber())) +
                          "/" + std::to_string(static_cast<int>(sub)) + "x" + std::to_string(count);
            }
        }
    }
    return places;
}

// Appends one step with the lanes it is given (or none).
class AppendingTask : public Tasks::Task, public Tasks::ITaskInstant {
public:
    // An empty optional means "not given" and reaches AppendStep as such, which is a different
    // request from passing DEFAULT.
    AppendingTask(std::optional<LAYER> layer = std::nullopt, std::optional<SUB_LAYER> subLayer = std::nullopt)
        : layer(layer), subLayer(subLayer)
    {
    }
    using Task::Execute;
    // Overriding this one overload hides the base's others by C++ name lookup; the
    // using-declaration above brings them back.
    Routine Execute() override
    {
        AppendStep(std::make_shared<StepWaitFrame>(), layer, subLayer);
        co_return;
    }

private:
    std::optional<LAYER> layer;
    std::optional<SUB_LAYER> subLayer;
};

// Runs its child as a child task.
class ParentTask : public Tasks::Task, public Tasks::ITaskInstant {
public:
    explicit ParentTask(std::shared_ptr<Tasks::ITask> child) : child(std::move(child)) {}
    using Task::Execute;
    Routine Execute() override { co_yield Task::Execute(child); }

private:
    std::shared_ptr<Tasks::ITask> child;
};

// The tests read the timeline as soon as this returns, so the task must have appended its steps by
// then. The tasks passed in all derive from ITaskInstant.
void RunInstant(std::shared_ptr<Tasks::ITask> task)
{
    BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(std::move(task)));
}

class AppendingAction : public Action {
public:
    void ManageGameEffects() override {}
    void ManageSteps() override { AppendStep(std::make_shared<StepWaitFrame>()); }
};

class OtherAction : public AppendingAction {};

// Hands out the one product it was built with on each GetAction call. Its own ManageSteps appends
// nothing, so a step seen in the timeline comes from the product.
class Factory : public ActionItem<int>, public IActionFactory {
public:
    explicit Factory(std::shared_ptr<Action> product) : ActionItem<int>(0), product(std::move(product)) {}
    void ManageGameEffects() override {}
    void ManageSteps() override {}
    std::shared_ptr<Action> GetAction() override { return product; }

private:
    std::shared_ptr<Action> product;
};

// A task that adds the action it is given and keeps what AddAction returned.
class AddingTask : public Tasks::Task, public Tasks::ITaskInstant {
public:
    explicit AddingTask(std::shared_ptr<Factory> factory) : factory(std::move(factory)) {}
    using Task::Execute;
    Routine Execute() override
    {
        // The template type is deduced as Factory here, while the next call asks for Action. Both
        // products are an OtherAction, so the asked type is what makes the two results differ.
        returned = AddAction(factory);
        returnedAsAction = AddAction<Action>(std::make_shared<Factory>(std::make_shared<OtherAction>()));
        co_return;
    }
    std::shared_ptr<Factory> factory;
    std::shared_ptr<Factory> returned;
    std::shared_ptr<Action> returnedAsAction;
};

class TaskFactory : public Tasks::Task, public Tasks::ITaskFactory {
public:
    explicit TaskFactory(std::shared_ptr<Tasks::ITask> product) : product(std::move(product)) {}
    using Tasks::Task::Execute;
    Routine Execute() override { co_return; }
    std::shared_ptr<Tasks::ITask> GetTask() override { return product; }
    Routine Execute(std::shared_ptr<Tasks::ITask> task) override { return Task::Execute(std::move(task)); }

private:
    std::shared_ptr<Tasks::ITask> product;
};

class TaskPlain : public Tasks::Task {
public:
    using Task::Execute;
    // The co_return makes the empty body a coroutine, which is how it gets a Routine to return.
    Routine Execute() override { co_return; }
};

class TaskWithInfo : public TaskPlain {
protected:
    // This text goes between the class name and the line break. Without an override only the
    // separating space is left there, as the TaskPlain check shows.
    std::string AddToStringInfo() const override { return "subject"; }
};

class TaskOfText : public Tasks::TaskItem<std::string> {
public:
    using TaskItem::TaskItem;
    using Task::Execute;
    Routine Execute() override { co_return; }
};

// Three kinds of creator for CreateBy: one whose ToString works, one whose ToString throws, and
// one without a ToString.
struct Creator {
    std::string ToString() const { return "c"; }
};
struct BrokenCreator {
    std::string ToString() const { throw std::runtime_error("no text"); }
};
struct Silent {};

} // namespace

TEST(TaskParameters, AChildKeepsItsOwnLaneElseTakesTheNearestAncestorsElseDefault)
{
    struct Case {
        const char* name;
        std::optional<LAYER> grandparent;
        std::optional<LAYER> child;
        const char* places;
    };
    const Case cases[] = {
        {"own lane wins", LAYER::CHARACTER_3, LAYER::PLATFORM_2, "200001/0x1"},
        {"nearest ancestor", LAYER::CHARACTER_3, std::nullopt, "100002/0x1"},
        {"no lane anywhere", std::nullopt, std::nullopt, "0/0x1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerFixture fixture;
        auto leaf = std::make_shared<AppendingTask>();
        if (c.child) {
            leaf->SetStepLayer(*c.child);
        }
        // The middle task never gets a lane, so with none on the leaf the lookup must pass through
        // it to the root: CHARACTER_3 is number 100002, giving "100002/0x1".
        auto middle = std::make_shared<ParentTask>(leaf);
        auto root = std::make_shared<ParentTask>(middle);
        if (c.grandparent) {
            root->SetStepLayer(*c.grandparent);
        }
        RunInstant(root);
        EXPECT_EQ(StepPlaces(), c.places);
    }
}

TEST(TaskParameters, AMissingLaneOrSubLaneComesFromTheParametersNotFromZero)
{
    struct Case {
        const char* name;
        std::optional<LAYER> paramLayer;
        std::optional<SUB_LAYER> paramSub;
        // A given argument wins over the parameter, DEFAULT included: in the third case lane 0 and
        // sub-lane 0 override CHARACTER_2 and SUB_LAYER_2. An empty optional falls back, each of
        // the two by itself, so the first case joins sub-lane 1 from the argument with lane 100001
        // from the parameter.
        std::optional<LAYER> argLayer;
        std::optional<SUB_LAYER> argSub;
        const char* places;
    };
    const Case cases[] = {
        {"sub-lane given, lane from the parameter", LAYER::CHARACTER_2, SUB_LAYER::SUB_LAYER_2, std::nullopt,
         SUB_LAYER::SUB_LAYER_1, "100001/1x1"},
        {"nothing given", LAYER::CHARACTER_2, SUB_LAYER::SUB_LAYER_2, std::nullopt, std::nullopt, "100001/2x1"},
        {"both given", LAYER::CHARACTER_2, SUB_LAYER::SUB_LAYER_2, LAYER::DEFAULT, SUB_LAYER::DEFAULT, "0/0x1"},
        {"no parameters", std::nullopt, std::nullopt, std::nullopt, SUB_LAYER::SUB_LAYER_1, "0/1x1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerFixture fixture;
        auto task = std::make_shared<AppendingTask>(c.argLayer, c.argSub);
        if (c.paramLayer) {
            task->SetStepLayer(*c.paramLayer);
        }
        if (c.paramSub) {
            task->SetStepSubLayer(*c.paramSub);
        }
        RunInstant(task);
        EXPECT_EQ(StepPlaces(), c.places);
    }
}

TEST(TaskParameters, AddParamRefusesAPresentKeyResetEmptiesAndGetParamNeverFails)
{
    TaskPlain task;
    task.CreateBy("c");
    task.SetStepLayer(LAYER::CHARACTER_1);
    EXPECT_THROW(task.SetStepLayer(LAYER::CHARACTER_2), std::logic_error);
    EXPECT_EQ(task.GetParam<LAYER>(PARAMS::STEP_LAYER), LAYER::CHARACTER_1);
    // Missing, or of another type: the type's default.
    EXPECT_EQ(task.GetParam<SUB_LAYER>(PARAMS::STEP_SUB_LAYER), SUB_LAYER::DEFAULT);
    // The stored value is matched by type and not converted: CHARACTER_1 has number 100000, yet
    // read as int the result is 0.
    EXPECT_EQ(task.GetParam<int>(PARAMS::STEP_LAYER), 0);
    EXPECT_EQ(task.GetParam<std::string>(PARAMS::STEP_LAYER), "");

    // Reset drops the parameters but not the creator, and the key that was refused above can be
    // set again.
    task.Reset();
    EXPECT_TRUE(task.GetCustoParams().empty());
    EXPECT_EQ(task.GetCreator(), "c");
    task.SetStepLayer(LAYER::CHARACTER_2);
    EXPECT_EQ(task.GetParam<LAYER>(PARAMS::STEP_LAYER), LAYER::CHARACTER_2);
}

TEST(TaskParameters, ATaskOnACharacterLaneMakesItsActionsAppendThere)
{
    ManagerFixture fixture;
    class Adder : public Tasks::Task, public Tasks::ITaskInstant {
    public:
        using Task::Execute;
        Routine Execute() override
        {
            auto own = std::make_shared<AppendingAction>();
            // This action has a lane of its own, 200000. The other one has none and takes the
            // task's CHARACTER_3, 100002.
            own->AddParam(PARAMS::STEP_LAYER, LAYER::PLATFORM_1);
            AddAction(std::make_shared<AppendingAction>());
            AddAction(own);
            co_return;
        }
    };
    auto task = std::make_shared<Adder>();
    task->SetStepLayer(LAYER::CHARACTER_3);
    RunInstant(task);
    // The action's own lane wins over the task's.
    EXPECT_EQ(StepPlaces(), "100002/0x1 200000/0x1");
}

TEST(TaskFactories, AFactoryChildNeverReachesTheManagerAndItsProductInheritsItsParameters)
{
    ManagerFixture fixture;
    // Not an ITaskInstant, unlike the parent, and expected as the manager's current task once the
    // run is over.
    class MainProduct : public Tasks::Task {
    public:
        using Task::Execute;
        Routine Execute() override
        {
            AppendStep(std::make_shared<StepWaitFrame>());
            co_return;
        }
    };
    auto product = std::make_shared<MainProduct>();
    auto factory = std::make_shared<TaskFactory>(product);
    factory->SetStepLayer(LAYER::PLATFORM_1);
    auto parent = std::make_shared<ParentTask>(factory);
    // Lane and sub-lane are looked up separately: the product finds PLATFORM_1 on the factory and
    // SUB_LAYER_2 on the factory's parent, so its step lands at "200000/2x1". The factory must
    // stay a link in that chain even though its product ends up as the current task.
    parent->SetStepSubLayer(SUB_LAYER::SUB_LAYER_2);
    RunInstant(parent);
    EXPECT_EQ(BlackboxManager::GetCurrentTask(), product);
    EXPECT_EQ(StepPlaces(), "200000/2x1");
}

TEST(TaskFactories, AnActionFactorysProductRunsWithTheTasksLanesButIsReturnedOnlyWhenOfTheAskedType)
{
    ManagerFixture fixture;
    auto factory = std::make_shared<Factory>(std::make_shared<OtherAction>());
    // Set on the factory itself: not passed on to the product.
    factory->AddParam(PARAMS::STEP_LAYER, LAYER::INTERACTIVE_1);
    auto task = std::make_shared<AddingTask>(factory);
    task->SetStepLayer(LAYER::CHARACTER_1);
    RunInstant(task);
    // The product is an OtherAction and not a Factory, so there is nothing of the asked type to
    // return. It has run all the same: the last check counts two steps on CHARACTER_1, one from
    // each AddAction.
    EXPECT_EQ(task->returned, nullptr);
    ASSERT_NE(task->returnedAsAction, nullptr);
    EXPECT_NE(dynamic_cast<OtherAction*>(task->returnedAsAction.get()), nullptr);
    EXPECT_EQ(StepPlaces(), "100000/0x2");
}

TEST(DebugTexts, TasksActionsAndStepsNameTheirClassAndCreator)
{
    TaskPlain plain;
    EXPECT_EQ(plain.ToString(), "TaskPlain \ncreator:");
    TaskWithInfo info;
    info.CreateBy(Creator{});
    EXPECT_EQ(info.ToString(), "TaskWithInfo subject\ncreator:c");
    TaskOfText item(std::string("i"));
    item.CreateBy("c");
    EXPECT_EQ(item.ToString(), "TaskOfText item: i\ncreator:c");

    AppendingAction action;
    action.CreateBy(Creator{});
    EXPECT_EQ(action.ToString(), "AppendingAction\ncreator:c");

    StepWaitFrame step;
    step.CreateBy("c");
    EXPECT_EQ(step.ToString(), "StepWaitFrame (" + std::to_string(step.GetHashCode()) + ")\ncreator:c");

    // A creator whose text fails, or that has none, is named by its type.
    plain.CreateBy(BrokenCreator{});
    EXPECT_EQ(plain.GetCreator(), "BrokenCreator");
    action.CreateBy(Silent{});
    EXPECT_EQ(action.GetCreator(), "Silent");
    // A task as creator contributes its whole ToString, its own creator included, hence the
    // two-line text. It also takes the place of the "c" set above: a later CreateBy replaces the
    // earlier one.
    step.CreateBy(plain);
    EXPECT_EQ(step.GetCreator(), "TaskPlain \ncreator:BrokenCreator");
}

} // namespace BlackboxTests
