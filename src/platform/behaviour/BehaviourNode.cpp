/*
 * Drives one node through its run and records its status. Run starts the node if needed, executes
 * it and ends it, while Abort cuts a run short; both change status through SetStatus, which can
 * log each change.
 */
#include "platform/behaviour/BehaviourNode.h"

#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/ExternalBehaviour.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Engine {

BehaviourTree* BehaviourNode::GetTree() const
{
    return owner ? owner->Tree() : nullptr;
}

GameObject* BehaviourNode::GetGameObject() const
{
    BehaviourTree* tree = GetTree();
    return tree ? tree->GetGameObject() : nullptr;
}

void BehaviourNode::LoadFields(const BehaviourFieldReader&) {}

void BehaviourNode::SetStatus(TaskStatus value)
{
    if (status == value) {
        return;
    }
    status = value;
    BehaviourTree* tree = GetTree();
    if (tree && tree->Settings().logTaskChanges) {
        const GameObject* object = tree->GetGameObject();
        Log::Info("Behaviour '" + (owner ? owner->Name() : std::string()) + "' on '"
                  + (object ? object->Name() : std::string()) + "': " + name + " " + TaskStatusName(value));
    }
}

TaskStatus BehaviourNode::Run()
{
    // A node that finished with Success or Failure starts afresh on the next call.
    if (status != TaskStatus::Running) {
        SetStatus(TaskStatus::Running);
        OnStart();
    }
    TaskStatus result = Execute();
    if (result == TaskStatus::Running) {
        return result;
    }
    // A node that answers Inactive has not done its work: it counts as a failure.
    if (result == TaskStatus::Inactive) {
        result = TaskStatus::Failure;
    }
    // OnEnd comes before the new status, so it still reads Running, as it does in Abort.
    OnEnd();
    SetStatus(result);
    return result;
}

void BehaviourNode::Abort()
{
    // A node that already finished has had its OnEnd, so it is just reset.
    if (status == TaskStatus::Running) {
        OnEnd();
    }
    SetStatus(TaskStatus::Inactive);
}

} // namespace Brasswick::Engine
