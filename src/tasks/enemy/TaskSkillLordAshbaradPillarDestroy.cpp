#include "tasks/enemy/TaskSkillLordAshbaradPillarDestroy.h"

#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "gameeffects/GameEffectNodeVexilLordAshbaradAddDestroyedPillar.h"
#include "helpers/SearchINodeDestroyableFactory.h"

#include <memory>

namespace Cindral::Dungeon::Enemy::Tasks {

Brasswick::Engine::Routine TaskSkillLordAshbaradPillarDestroy::Execute()
{
    if (!pillar) co_return;
    if (Entities::NodeVexilLordAshbarad* lord = Config::SearchINodeDestroyableFactory::GetNodeLordAshbarad()) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilLordAshbaradAddDestroyedPillar>(lord, pillar));
    }
    co_return;
}

} // namespace Cindral::Dungeon::Enemy::Tasks
