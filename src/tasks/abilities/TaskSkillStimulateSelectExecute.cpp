/*
 * Wraps the chosen unit in a list of one for StimulateGains, the same path the other stimulate
 * executions take.
 */
#include "tasks/abilities/TaskSkillStimulateSelectExecute.h"

#include "entities/INodeControllable.h"
#include "tasks/abilities/StimulateGains.h"

#include <vector>

namespace Cindral::Dungeon::Abilities::Tasks {

Brasswick::Engine::Routine TaskSkillStimulateSelectExecute::Execute()
{
    if (!target) co_return;
    std::vector<Entities::INodeControllable*> units{target};
    co_yield StimulateGains::Execute(*this, std::move(units));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
