/*
 * Narrows the shared boss taunt to one boss, by its node type and the types its lines are read
 * from.
 */
#include "tasks/enemy/TaskSkillKyrathiBossTaunt.h"

#include "entities/KyrathiBoss.h"
#include "entities/KyrathiBossDataBase.h"
#include "entities/NodeKyrathiBoss.h"
#include "entities/NodeKyrathiBossData.h"

#include <typeinfo>

namespace Cindral::Dungeon::Enemy::Tasks {

bool TaskSkillKyrathiBossTaunt::IsOwnBoss(const Entities::INodeSkillable* owner) const
{
    // Compares the exact type, so a class derived from NodeKyrathiBoss is refused. The null test
    // must come first, as typeid on a dereferenced null pointer throws.
    return owner && typeid(*owner) == typeid(Entities::NodeKyrathiBoss);
}

TaskSkillBossTauntExecute::TauntLines TaskSkillKyrathiBossTaunt::ReadLines(Entities::INodeSkillable* owner) const
{
    return LinesOf<Entities::KyrathiBoss, Entities::NodeKyrathiBossData>(owner);
}

} // namespace Cindral::Dungeon::Enemy::Tasks
