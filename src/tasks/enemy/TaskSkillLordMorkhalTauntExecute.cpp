/*
 * Gives the shared boss taunt its check and its line source for this lord.
 */
#include "tasks/enemy/TaskSkillLordMorkhalTauntExecute.h"

#include "entities/VexilLordMorkhal.h"
#include "entities/VexilLordMorkhalDataBase.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordData.h"

#include <typeinfo>

namespace Cindral::Dungeon::Enemy::Tasks {

bool TaskSkillLordMorkhalTauntExecute::IsOwnBoss(const Entities::INodeSkillable* owner) const
{
    // The null test must stay first, since typeid on a dereferenced null pointer throws; a derived
    // node class does not match.
    return owner && typeid(*owner) == typeid(Entities::NodeVexilLordMorkhal);
}

TaskSkillBossTauntExecute::TauntLines TaskSkillLordMorkhalTauntExecute::ReadLines(Entities::INodeSkillable* owner) const
{
    return LinesOf<Entities::VexilLordMorkhal, Entities::NodeVexilLordData>(owner);
}

} // namespace Cindral::Dungeon::Enemy::Tasks
