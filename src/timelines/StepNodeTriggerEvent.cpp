#include "timelines/StepNodeTriggerEvent.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

StepNodeTriggerEvent::StepNodeTriggerEvent(Entities::INode* unit, Entities::NodeConfig::EVENT eventName)
    : node(unit ? unit->Get() : nullptr), eventName(eventName)
{
    SetInstant(true);
}

std::string StepNodeTriggerEvent::ToString() const
{
    const Entities::Node* unit = node.Get();
    const std::string name = unit && unit->GetGameObject() ? unit->GetGameObject()->Name() : std::string("(none)");
    return Step::ToString() + " " + name + " " + Entities::NodeConfig::ToString(eventName);
}

void StepNodeTriggerEvent::Start()
{
    if (Entities::Node* unit = node.Get()) unit->TriggerEvent(Entities::NodeConfig::ToString(eventName));
}

} // namespace Cindral::Dungeon::Timelines
