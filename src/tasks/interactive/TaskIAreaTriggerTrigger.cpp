#include "tasks/interactive/TaskIAreaTriggerTrigger.h"

#include "blackbox/StandInCalls.h"
#include "entities/AreaCollectTrigger.h"
#include "entities/AreaOpportunityTrigger.h"
#include "entities/INodeControllable.h"
#include "entities/INodeSkillable.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskIAreaTriggerTrigger::Execute()
{
    std::string kind = "area";
    if (const auto* opportunity = dynamic_cast<const Entities::AreaOpportunityTrigger*>(trigger)) {
        kind = "opportunity " + Config::NodeName::Of(opportunity->GetAttacker());
    } else if (dynamic_cast<const Entities::AreaCollectTrigger*>(trigger)) {
        kind = "collect";
    }
    if (trigger) trigger->SetIsTriggered(true);
    Blackbox::StandInCalls::Note("TaskIAreaTriggerTrigger " + Config::NodeName::Of(unit) + " " + kind);
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
