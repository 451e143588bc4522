/*
 * Looks the lord up afresh on each run, keeps the result for GetLord and applies one activation
 * effect to it, or ends early when the lookup gives null.
 */
#include "tasks/enemy/TaskSkillLordTirzhelActivation.h"

#include "entities/NodeVexilLordTirzhel.h"
#include "gameeffects/GameEffectNodeVexilLordTirzhelActivation.h"
#include "helpers/SearchINodeDestroyableFactory.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

Brasswick::Engine::Routine TaskSkillLordTirzhelActivation::Execute()
{
    lord = Config::SearchINodeDestroyableFactory::GetNodeLordTirzhel();
    if (!lord) co_return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilLordTirzhelActivation>(lord));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
