/*
 * Supplies the static kind of fireball to the shared summon, with markers read from the boss's
 * scene list and limits and source entity from its record. The base class calls these methods and
 * does all the queuing itself.
 */
#include "tasks/enemy/TaskSkillOrrivaxSpawnFireballStaticExecute.h"

#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "entities/VexilOrrivaxFireballStatic.h"
#include "helpers/SearchINodeDestroyableFactory.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// Null entries may pass through, since the shared Execute skips them when it looks for cells.
std::vector<Entities::NodeVexilOrrivaxFireballSpawn*> TaskSkillOrrivaxSpawnFireballStaticExecute::Spawns(
    const Entities::NodeVexilOrrivax& boss) const
{
    std::vector<Entities::NodeVexilOrrivaxFireballSpawn*> markers;
    for (const auto& marker : boss.fireballStaticSpawns) markers.push_back(marker.Get());
    return markers;
}

int TaskSkillOrrivaxSpawnFireballStaticExecute::LiveCount() const
{
    return Config::SearchINodeDestroyableFactory::GetNbOrrivaxFireballStatic();
}

int TaskSkillOrrivaxSpawnFireballStaticExecute::ToSpawn(const Entities::NodeVexilOrrivax& boss) const
{
    return boss.OrrivaxRecord().nbFireballStaticToSpawn;
}

int TaskSkillOrrivaxSpawnFireballStaticExecute::Max(const Entities::NodeVexilOrrivax& boss) const
{
    return boss.OrrivaxRecord().nbFireballStaticMax;
}

std::shared_ptr<Entities::IEntity> TaskSkillOrrivaxSpawnFireballStaticExecute::SourceEntity(const Entities::NodeVexilOrrivax& boss) const
{
    return boss.OrrivaxRecord().fireballStaticEntity;
}

// Gives false for null too, so a copy that could not be made is refused like one of another type.
bool TaskSkillOrrivaxSpawnFireballStaticExecute::IsKind(const Entities::IEntity* copy) const
{
    return dynamic_cast<const Entities::VexilOrrivaxFireballStatic*>(copy) != nullptr;
}

} // namespace Cindral::Dungeon::Enemy::Tasks
