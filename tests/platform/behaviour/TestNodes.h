#pragma once

#include "platform/behaviour/ActionNode.h"
#include "platform/behaviour/BehaviourFieldReader.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/DecoratorNode.h"
#include "platform/behaviour/SharedValue.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/scene/GameObject.h"

#include <string>

// Node types and a variable kind that exist only for the behaviour-tree tests, registered
// the way the game registers its own.
namespace BehaviourTests {

using namespace Brasswick::Engine;

// A kind of the game's sort: a plan value the runtime knows nothing about.
struct TestPlan {
    std::string ownerName;
};
using SharedTestPlan = SharedValue<TestPlan>;

// Running for `frames` ticks, then Success. Counts its end callbacks.
class TestWaitFrames : public ActionNode {
public:
    int ends = 0;
    void LoadFields(const BehaviourFieldReader& fields) override { frames = fields.Fields().GetInt("frames", 1); }

protected:
    void OnStart() override { ticks = 0; }
    TaskStatus OnUpdate() override { return ++ticks >= frames ? TaskStatus::Success : TaskStatus::Running; }
    void OnEnd() override { ++ends; }

private:
    int frames = 1;
    int ticks = 0;
};

class TestSetBool : public ActionNode {
public:
    void LoadFields(const BehaviourFieldReader& fields) override
    {
        fields.Bind("target", target);
        value = fields.Fields().GetBool("value", true);
    }

protected:
    TaskStatus OnUpdate() override
    {
        target->SetValue(value);
        return TaskStatus::Success;
    }

private:
    std::shared_ptr<SharedBool> target;
    bool value = true;
};

class TestCount : public ActionNode {
public:
    void LoadFields(const BehaviourFieldReader& fields) override
    {
        fields.Bind("counter", counter);
        succeed = fields.Fields().GetBool("succeed", true);
    }

protected:
    TaskStatus OnUpdate() override
    {
        ++counter->Value();
        return succeed ? TaskStatus::Success : TaskStatus::Failure;
    }

private:
    std::shared_ptr<SharedInt> counter;
    bool succeed = true;
};

// Writes the name of the tree's own scene object into a plan.
class TestRememberOwner : public ActionNode {
public:
    void LoadFields(const BehaviourFieldReader& fields) override { fields.Bind("plan", plan); }

protected:
    TaskStatus OnUpdate() override
    {
        GameObject* owner = GetGameObject();
        plan->Value().ownerName = owner ? owner->Name() : "";
        return TaskStatus::Success;
    }

private:
    std::shared_ptr<SharedTestPlan> plan;
};

// Takes the first target off the list and tries it: Success only for the one named.
class TestPopTarget : public ActionNode {
public:
    void LoadFields(const BehaviourFieldReader& fields) override
    {
        fields.Bind("targetList", targetList);
        fields.Bind("attempts", attempts);
        succeedOn = fields.Fields().GetString("succeedOn", "");
    }

protected:
    TaskStatus OnUpdate() override
    {
        ++attempts->Value();
        auto& list = targetList->Value();
        if (list.empty()) return TaskStatus::Failure;
        GameObject* target = list.front().Get();
        list.erase(list.begin());
        return target && target->Name() == succeedOn ? TaskStatus::Success : TaskStatus::Failure;
    }

private:
    std::shared_ptr<SharedGameObjectList> targetList;
    std::shared_ptr<SharedInt> attempts;
    std::string succeedOn;
};

// The game's "until the target list is empty or an attempt succeeds" decorator.
class TestUntilListEmptyOrSuccess : public DecoratorNode {
public:
    void LoadFields(const BehaviourFieldReader& fields) override { fields.Bind("targetList", targetList); }

protected:
    void OnStart() override
    {
        DecoratorNode::OnStart();
        shouldContinue = true;
    }
    bool CanExecute() override { return shouldContinue; }
    void OnChildExecuted(TaskStatus result) override
    {
        if (result == TaskStatus::Success) shouldContinue = false;
        CheckList();
    }
    void OnEnd() override { CheckList(); }

private:
    void CheckList()
    {
        if (targetList->Value().empty()) shouldContinue = false;
    }

    std::shared_ptr<SharedGameObjectList> targetList;
    bool shouldContinue = true;
};

inline void RegisterAll(BehaviourNodeRegistry& nodes, SharedVariableKinds& kinds)
{
    nodes.Register<TestWaitFrames>("TestWaitFrames");
    nodes.Register<TestSetBool>("TestSetBool");
    nodes.Register<TestCount>("TestCount");
    nodes.Register<TestRememberOwner>("TestRememberOwner");
    nodes.Register<TestPopTarget>("TestPopTarget");
    nodes.Register<TestUntilListEmptyOrSuccess>("TestUntilListEmptyOrSuccess");
    kinds.Register<SharedTestPlan>("SharedTestPlan");
}

} // namespace BehaviourTests
