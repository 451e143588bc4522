/*
 * Hands StimulateGains a list holding at most the owner.
 */
#include "tasks/abilities/TaskSkillStimulateOwnerExecute.h"

#include "entities/INodeControllable.h"
#include "tasks/abilities/StimulateGains.h"

#include <vector>

namespace Cindral::Dungeon::Abilities::Tasks {

Brasswick::Engine::Routine TaskSkillStimulateOwnerExecute::Execute()
{
    std::vector<Entities::INodeControllable*> units;
    // An owner that is not controllable leaves the list empty, so no null pointer gets into it.
    if (auto* owner = dynamic_cast<Entities::INodeControllable*>(item)) units.push_back(owner);
    co_yield StimulateGains::Execute(*this, std::move(units));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
