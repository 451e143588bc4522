/*
 * Stores the lookup's result in the public orrivax member before testing it, so a run that finds
 * no boss also clears what an earlier run left there. The activation itself is a game effect
 * passed to Apply.
 */
#include "tasks/enemy/TaskSkillOrrivaxActivation.h"

#include "entities/NodeVexilOrrivax.h"
#include "gameeffects/GameEffectNodeVexilOrrivaxActivation.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/core/Log.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

Brasswick::Engine::Routine TaskSkillOrrivaxActivation::Execute()
{
    orrivax = Config::SearchINodeDestroyableFactory::GetNodeOrrivax();
    if (!orrivax) {
        Brasswick::Engine::Log::Warning("[TaskSkillOrrivaxActivation] no star-god in the battle; nothing woken");
        co_return;
    }
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilOrrivaxActivation>(orrivax));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
