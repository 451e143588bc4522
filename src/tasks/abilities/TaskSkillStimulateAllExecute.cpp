#include "tasks/abilities/TaskSkillStimulateAllExecute.h"

#include "entities/INodeControllable.h"
#include "tasks/abilities/StimulateGains.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// The commanders as they stand now, not those the aim previewed.
Brasswick::Engine::Routine TaskSkillStimulateAllExecute::Execute()
{
    co_yield StimulateGains::Execute(*this, StimulateGains::Candidates(item));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
