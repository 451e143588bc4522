/*
 * Ties the shared boss taunt to this lord by answering two questions for the base: is the owner
 * this boss, and which lines does it speak.
 */
#include "tasks/enemy/TaskSkillLordAshbaradTauntExecute.h"

#include "entities/VexilLordAshbarad.h"
#include "entities/VexilLordAshbaradDataBase.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordData.h"

#include <typeinfo>

namespace Cindral::Dungeon::Enemy::Tasks {

bool TaskSkillLordAshbaradTauntExecute::IsOwnBoss(const Entities::INodeSkillable* owner) const
{
    // Compares the exact dynamic type, so a node class derived from this one does not match.
    return owner && typeid(*owner) == typeid(Entities::NodeVexilLordAshbarad);
}

TaskSkillBossTauntExecute::TauntLines TaskSkillLordAshbaradTauntExecute::ReadLines(Entities::INodeSkillable* owner) const
{
    return LinesOf<Entities::VexilLordAshbarad, Entities::NodeVexilLordData>(owner);
}

} // namespace Cindral::Dungeon::Enemy::Tasks
