/*
 * Looks up the lord Quthran, stores it in the task's lord member and applies the activation effect
 * to it; when none is found, the member is null and nothing is applied.
 */
#include "tasks/enemy/TaskSkillLordQuthranActivation.h"

#include "entities/NodeVexilLordQuthran.h"
#include "gameeffects/GameEffectNodeVexilLordQuthranActivation.h"
#include "helpers/SearchINodeDestroyableFactory.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

Brasswick::Engine::Routine TaskSkillLordQuthranActivation::Execute()
{
    lord = Config::SearchINodeDestroyableFactory::GetNodeLordQuthran();
    if (!lord) co_return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilLordQuthranActivation>(lord));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
