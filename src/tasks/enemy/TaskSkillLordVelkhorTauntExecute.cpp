/*
 * Binds the shared boss taunt to its lord by type alone: the owner test compares the exact class,
 * so null and derived classes fail it, and the lines come from LinesOf with the matching types.
 */
#include "tasks/enemy/TaskSkillLordVelkhorTauntExecute.h"

#include "entities/VexilLordVelkhor.h"
#include "entities/VexilLordVelkhorDataBase.h"
#include "entities/NodeVexilLordVelkhor.h"
#include "entities/NodeVexilLordData.h"

#include <typeinfo>

namespace Cindral::Dungeon::Enemy::Tasks {

bool TaskSkillLordVelkhorTauntExecute::IsOwnBoss(const Entities::INodeSkillable* owner) const
{
    return owner && typeid(*owner) == typeid(Entities::NodeVexilLordVelkhor);
}

TaskSkillBossTauntExecute::TauntLines TaskSkillLordVelkhorTauntExecute::ReadLines(Entities::INodeSkillable* owner) const
{
    return LinesOf<Entities::VexilLordVelkhor, Entities::NodeVexilLordData>(owner);
}

} // namespace Cindral::Dungeon::Enemy::Tasks
