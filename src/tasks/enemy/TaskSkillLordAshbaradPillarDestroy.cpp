/*
 * Passes a destroyed pillar to the living lord through a game effect, and finishes without
 * yielding.
 */
#include "tasks/enemy/TaskSkillLordAshbaradPillarDestroy.h"

#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "gameeffects/GameEffectNodeVexilLordAshbaradAddDestroyedPillar.h"
#include "helpers/SearchINodeDestroyableFactory.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

TaskSkillLordAshbaradPillarDestroy::TaskSkillLordAshbaradPillarDestroy(Entities::NodeAshbaradPillar* pillar) : pillar(pillar) {}

Brasswick::Engine::Routine TaskSkillLordAshbaradPillarDestroy::Execute()
{
    Entities::NodeAshbaradPillar* destroyed = pillar.Get();
    if (!destroyed) co_return;
    // The lord is looked up when the task runs, not when it is made, so one that died in between
    // is not found and gets no record.
    if (Entities::NodeVexilLordAshbarad* lord = Config::SearchINodeDestroyableFactory::GetNodeLordAshbarad()) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilLordAshbaradAddDestroyedPillar>(lord, destroyed));
    }
    co_return;
}

} // namespace Cindral::Dungeon::Enemy::Tasks
