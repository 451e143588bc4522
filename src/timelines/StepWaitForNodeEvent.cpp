/*
 * Waits by listening: Start looks for an event that is already in and otherwise subscribes to the
 * node, the callback sets a flag, and Update polls that flag together with the timeout and the
 * animator's state. End, Destroy and the destructor all go through Unsubscribe, because the
 * callback captures this and must be removed before the step goes.
 */
#include "timelines/StepWaitForNodeEvent.h"

#include "entities/Node.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Blackbox::Steps {

using Brasswick::Engine::Animator;
using Entities::Node;
using Entities::NodeConfig;

StepWaitForNodeEvent::StepWaitForNodeEvent(Node* node, NodeConfig::EVENT eventName)
    : StepItem(Brasswick::Engine::ObjectRef<Node>(node)), eventName(eventName)
{
}

StepWaitForNodeEvent::~StepWaitForNodeEvent()
{
    Unsubscribe();
}

std::string StepWaitForNodeEvent::ToString() const
{
    const Node* node = item.Get();
    const std::string name = node && node->GetGameObject() ? node->GetGameObject()->Name() : std::string();
    return Step::ToString() + " " + name + " wait for " + NodeConfig::ToString(eventName);
}

void StepWaitForNodeEvent::Start()
{
    awaitedName = NodeConfig::ToString(eventName);
    Node* node = item.Get();
    if (!node) {
        return;
    }
    // True here means the event is already in, so no listener is added and the first Update ends
    // the wait.
    if (node->CheckTriggerEvent(awaitedName)) {
        isEventFired = true;
        return;
    }
    // The callback filters by name, so awaitedName has to be filled before subscribing.
    listenerId = node->AddOnEventTriggered([this](const std::string& raised) {
        if (raised != awaitedName) {
            return;
        }
        isEventFired = true;
        if (Node* target = item.Get()) {
            target->CheckTriggerEvent(raised);
        }
    });
    totalTime = 0.0f;
}

bool StepWaitForNodeEvent::Update(float deltaTime)
{
    totalTime += deltaTime;
    // Time is added before this test: with frames of 0.5 s, the 20th call reaches 10 s and gives
    // up.
    return totalTime >= GIVE_UP_TIME || AnimatorDisabled() || isEventFired;
}

void StepWaitForNodeEvent::End()
{
    Unsubscribe();
}

void StepWaitForNodeEvent::Unsubscribe()
{
    if (Node* node = item.Get(); node && listenerId != 0) {
        node->RemoveOnEventTriggered(listenerId);
    }
    // Clearing the id turns a second call, such as the destructor's after End, into a no-op.
    listenerId = 0;
}

bool StepWaitForNodeEvent::AnimatorDisabled() const
{
    // Any link of this chain may be null; a gap leaves no animator, and the result is false.
    const Node* node = item.Get();
    const Brasswick::Rendering::NodeRenderer3D* renderer = node ? node->GetNodeRenderer() : nullptr;
    const Brasswick::Engine::GameObject* object = renderer ? renderer->GetGameObject() : nullptr;
    const Animator* animator = object ? object->GetComponentInChildren<Animator>(true) : nullptr;
    // None counts as enabled.
    return animator && !animator->Enabled();
}

} // namespace Cindral::Dungeon::Blackbox::Steps
