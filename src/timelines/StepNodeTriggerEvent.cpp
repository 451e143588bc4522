/*
 * Raises one animation event, passed by its string name, on a unit's node when the step starts. If
 * the node is gone by then, the step reports it through `missing`, and Update takes its result
 * from that report.
 */
#include "timelines/StepNodeTriggerEvent.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

// A null unit leaves `item` empty, so Start takes the reporting branch. The name is taken now
// because the error needs it once the node can no longer be reached.
StepNodeTriggerEvent::StepNodeTriggerEvent(Entities::INode* unit, Entities::NodeConfig::EVENT eventName)
    : StepItem(Brasswick::Engine::ObjectRef<Entities::Node>(unit ? unit->Get() : nullptr)),
      eventName(eventName),
      unitName(Config::NodeName::Of(unit))
{
}

std::string StepNodeTriggerEvent::ToString() const
{
    return Step::ToString() + " " + unitName + " " + Entities::NodeConfig::ToString(eventName);
}

void StepNodeTriggerEvent::Start()
{
    if (Entities::Node* unit = item.Get()) {
        unit->TriggerEvent(Entities::NodeConfig::ToString(eventName));
    } else {
        missing.Report(*this, "unit " + unitName);
    }
}

bool StepNodeTriggerEvent::Update(float)
{
    return missing.IsReported() ? missing.Done() : true;
}

} // namespace Cindral::Dungeon::Timelines
