/*
 * Supplies the two answers the shared boss taunt needs for this lord: IsOwnBoss accepts an owner
 * of this exact class, not a derived one, and ReadLines instantiates the base's LinesOf with the
 * lord's types.
 */
#include "tasks/enemy/TaskSkillLordTirzhelTauntExecute.h"

#include "entities/VexilLordTirzhel.h"
#include "entities/VexilLordTirzhelDataBase.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordData.h"

#include <typeinfo>

namespace Cindral::Dungeon::Enemy::Tasks {

bool TaskSkillLordTirzhelTauntExecute::IsOwnBoss(const Entities::INodeSkillable* owner) const
{
    return owner && typeid(*owner) == typeid(Entities::NodeVexilLordTirzhel);
}

TaskSkillBossTauntExecute::TauntLines TaskSkillLordTirzhelTauntExecute::ReadLines(Entities::INodeSkillable* owner) const
{
    return LinesOf<Entities::VexilLordTirzhel, Entities::NodeVexilLordData>(owner);
}

} // namespace Cindral::Dungeon::Enemy::Tasks
