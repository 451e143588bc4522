/*
 * Plugs this lord into the shared boss taunt, which asks it for an owner check and for the lines.
 */
#include "tasks/enemy/TaskSkillLordQuthranTauntExecute.h"

#include "entities/VexilLordQuthran.h"
#include "entities/VexilLordQuthranDataBase.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordData.h"

#include <typeinfo>

namespace Cindral::Dungeon::Enemy::Tasks {

bool TaskSkillLordQuthranTauntExecute::IsOwnBoss(const Entities::INodeSkillable* owner) const
{
    // A null owner answers false before typeid is reached; otherwise the exact class must match.
    return owner && typeid(*owner) == typeid(Entities::NodeVexilLordQuthran);
}

TaskSkillBossTauntExecute::TauntLines TaskSkillLordQuthranTauntExecute::ReadLines(Entities::INodeSkillable* owner) const
{
    return LinesOf<Entities::VexilLordQuthran, Entities::NodeVexilLordData>(owner);
}

} // namespace Cindral::Dungeon::Enemy::Tasks
