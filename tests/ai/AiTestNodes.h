#pragma once

// Node types that exist only for the AI tests, derived from the game's node bases and
// registered the way the game registers its own; they stand in for the concrete nodes of later
// work. Each writes what it saw into the tree's variables or the journal, so the tests read
// the bases' behaviour from real tree files.

#include "ai/ActionINodeSkillable.h"
#include "ai/ActionNodeMites.h"
#include "ai/ActionPlayer.h"
#include "ai/ActionTask.h"
#include "ai/ConditionalINodeSkillable.h"
#include "ai/ConditionalPlayer.h"
#include "ai/SharedListINodeDestroyable.h"
#include "ai/SharedListTargetAction.h"
#include "ai/SharedTargetAction.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/Step.h"
#include "blackbox/Task.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/Player.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/behaviour/BehaviourFieldReader.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/scene/GameObject.h"
#include "support/LiveCount.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace AiTests {

using namespace Cindral::Dungeon;
using Brasswick::Engine::BehaviourFieldReader;
using Brasswick::Engine::Routine;
using Brasswick::Engine::SharedGameObject;
using Brasswick::Engine::SharedInt;
using Brasswick::Engine::TaskStatus;

// What happened, with the number of the frame (counted by the fixture) it happened in.
struct Journal {
    static inline int frame = 0;
    static inline std::vector<std::string> events;
    // Coroutine frames of the end-turn routine still alive.
    static inline int liveRoutines = 0;
    // The target result the last plan task was given.
    static inline std::shared_ptr<Grids::TargetDestroyableInfo> taskInfo;

    static void Add(const std::string& event) { events.push_back(event + " @" + std::to_string(frame)); }
    static void Clear()
    {
        frame = 0;
        events.clear();
        liveRoutines = 0;
        taskInfo.reset();
    }
};

// Plays for `updates` frames, noting its start and end.
class TestFrameStep : public Blackbox::Steps::Step {
public:
    TestFrameStep(std::string name, int updates) : name(std::move(name)), updates(updates) {}

protected:
    void Start() override { Journal::Add(name + " starts"); }
    bool Update(float) override { return ++played >= updates; }
    void End() override { Journal::Add(name + " ends"); }

private:
    std::string name;
    int updates;
    int played = 0;
};

// A game task that queues one step of `updates` frames on its lane (none for 0).
class TestPresentTask : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    TestPresentTask(std::string name, int updates) : name(std::move(name)), updates(updates) {}

    using Task::Execute;
    Routine Execute() override
    {
        Journal::Add(name + " runs");
        if (updates > 0) AppendStep(std::make_shared<TestFrameStep>(name, updates));
        co_return;
    }

private:
    std::string name;
    int updates;
};

// Runs the task through the task manager's dispatch, as the AI's actions do.
inline Routine Dispatch(std::shared_ptr<Blackbox::Tasks::ITask> task)
{
    co_yield Blackbox::BlackboxManager::Execute(std::move(task));
}

inline std::string ObjectName(Entities::INodeSkillable* unit)
{
    Entities::Node* node = unit ? unit->Get() : nullptr;
    return node && node->GetGameObject() ? node->GetGameObject()->Name() : std::string();
}

// A unit's action: counts its tasks in `runs`, names its unit in `actingUnit` and plays a step
// of `updates` frames (none for 0).
class TestUnitAction : public AI::ActionINodeSkillable {
public:
    void LoadFields(const BehaviourFieldReader& fields) override
    {
        ActionINodeSkillable::LoadFields(fields);
        fields.Bind("runs", runs);
        fields.Bind("actingUnit", actingUnit);
        fields.Bind("updates", updates);
    }

protected:
    Routine Task() override
    {
        ++runs->Value();
        actingUnit->SetValue(nodeSkillable.Get()->Get()->GetGameObject());
        auto task = std::make_shared<TestPresentTask>(Name(), updates->Value());
        task->CreateBy(Name());
        return Dispatch(std::move(task));
    }

private:
    std::shared_ptr<SharedInt> runs;
    std::shared_ptr<SharedGameObject> actingUnit;
    std::shared_ptr<SharedInt> updates;
};

// A unit's condition: names the unit it found in `seen`, answering as the base does.
class TestUnitCondition : public AI::ConditionalINodeSkillable {
public:
    void LoadFields(const BehaviourFieldReader& fields) override
    {
        ConditionalINodeSkillable::LoadFields(fields);
        fields.Bind("seen", seen);
    }

protected:
    TaskStatus OnUpdate() override
    {
        Entities::INodeSkillable* unit = nodeSkillable.Get();
        seen->SetValue(unit ? unit->Get()->GetGameObject() : nullptr);
        return ConditionalINodeSkillable::OnUpdate();
    }

private:
    std::shared_ptr<SharedGameObject> seen;
};

// Ends its own run the way the end-turn action does: marks itself completed, then restarts
// the task manager on a clean stack with a task of one frame's step.
class TestEndTurn : public AI::ActionTask {
protected:
    Routine Task() override { return EndTurn(GetHandle()); }

private:
    static Routine EndTurn(std::weak_ptr<ActionTask*> node)
    {
        Brasswick::Engine::Testing::LiveCount alive(Journal::liveRoutines);
        co_yield nullptr;  // one frame, so the completion routine is on the stack below
        Complete(node);
        Blackbox::BlackboxManager::StartCleanTask(std::make_shared<TestPresentTask>("clean", 1));
    }
};

// Stores a new plan against the object `target` names, and adds it to `plans`.
class TestWritePlan : public AI::ConditionalINodeSkillable {
public:
    void LoadFields(const BehaviourFieldReader& fields) override
    {
        ConditionalINodeSkillable::LoadFields(fields);
        fields.Bind("plan", plan);
        fields.Bind("plans", plans);
        fields.Bind("target", target);
    }

protected:
    TaskStatus OnUpdate() override
    {
        Brasswick::Engine::GameObject* object = target->Value().Get();
        auto* destroyable = object ? object->GetComponent<Entities::INodeDestroyable>() : nullptr;
        if (!nodeSkillable || !destroyable) return TaskStatus::Failure;
        auto info = std::make_shared<Grids::TargetDestroyableInfo>(nodeSkillable.Get(), destroyable);
        auto written = std::make_shared<Grids::TargetAction>(nullptr, info);
        plan->SetValue(written);
        plans->Value().push_back(written);
        return TaskStatus::Success;
    }

private:
    std::shared_ptr<AI::SharedTargetAction> plan;
    std::shared_ptr<AI::SharedListTargetAction> plans;
    std::shared_ptr<SharedGameObject> target;
};

// A task built from a plan: keeps the plan's first target result as it was given.
class TestPlanTask : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TestPlanTask(std::shared_ptr<Grids::TargetDestroyableInfo> info) : info(std::move(info)) {}

    using Task::Execute;
    Routine Execute() override
    {
        Journal::taskInfo = info;
        co_return;
    }

private:
    std::shared_ptr<Grids::TargetDestroyableInfo> info;
};

// Acts on the plan `plan` holds; fails its pre-checks without one.
class TestReadPlan : public AI::ActionINodeSkillable {
public:
    void LoadFields(const BehaviourFieldReader& fields) override
    {
        ActionINodeSkillable::LoadFields(fields);
        fields.Bind("plan", plan);
    }

    std::shared_ptr<Grids::TargetDestroyableInfo> read;

protected:
    bool IsFailure() override { return ActionINodeSkillable::IsFailure() || !plan->Value(); }
    Routine Task() override
    {
        read = plan->Value()->TargetDestroyableInfo();
        return Dispatch(std::make_shared<TestPlanTask>(read));
    }

private:
    std::shared_ptr<AI::SharedTargetAction> plan;
};

// Takes the first unit off `targetList` and counts the attempt; only attempt number
// `succeedAt` succeeds.
class TestPopTarget : public AI::ConditionalINodeSkillable {
public:
    void LoadFields(const BehaviourFieldReader& fields) override
    {
        ConditionalINodeSkillable::LoadFields(fields);
        fields.Bind("targetList", targetList);
        fields.Bind("attempts", attempts);
        fields.Bind("succeedAt", succeedAt);
    }

protected:
    TaskStatus OnUpdate() override
    {
        const int attempt = ++attempts->Value();
        auto& list = targetList->Value();
        if (list.empty()) return TaskStatus::Failure;
        list.erase(list.begin());
        return attempt == succeedAt->Value() ? TaskStatus::Success : TaskStatus::Failure;
    }

private:
    std::shared_ptr<AI::SharedListINodeDestroyable> targetList;
    std::shared_ptr<SharedInt> attempts;
    std::shared_ptr<SharedInt> succeedAt;
};

// The side nodes as the bases make them: the condition answers whether it found its side; the
// actions play a task without steps.
class TestSideCondition : public AI::ConditionalPlayer {
};

class TestSideAction : public AI::ActionPlayer {
protected:
    Routine Task() override { return Dispatch(std::make_shared<TestPresentTask>(Name() + " " + player->name, 0)); }
};

class TestMitesAction : public AI::ActionNodeMites {
protected:
    Routine Task() override { return Dispatch(std::make_shared<TestPresentTask>(Name(), 0)); }
};

inline bool RegisterAll(Brasswick::Engine::BehaviourNodeRegistry& nodes)
{
    bool ok = nodes.Register<TestUnitAction>("TestUnitAction");
    ok &= nodes.Register<TestUnitCondition>("TestUnitCondition");
    ok &= nodes.Register<TestEndTurn>("TestEndTurn");
    ok &= nodes.Register<TestWritePlan>("TestWritePlan");
    ok &= nodes.Register<TestReadPlan>("TestReadPlan");
    ok &= nodes.Register<TestPopTarget>("TestPopTarget");
    ok &= nodes.Register<TestSideCondition>("TestSideCondition");
    ok &= nodes.Register<TestSideAction>("TestSideAction");
    ok &= nodes.Register<TestMitesAction>("TestMitesAction");
    return ok;
}

} // namespace AiTests
