/*
 * Adds a second requirement to the inherited skill check: the search for revivable targets must
 * return at least one.
 */
#include "ai/CanExecuteSkillRekindlingOrb.h"

#include "helpers/SearchINodeDestroyableFactory.h"

namespace Cindral::Dungeon::AI {

Brasswick::Engine::TaskStatus CanExecuteSkillRekindlingOrb::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    // A refused skill ends here, before the search is run.
    if (!SkillAllows()) return TaskStatus::Failure;
    return Config::SearchINodeDestroyableFactory::GetAllReviveable().empty() ? TaskStatus::Failure : TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
