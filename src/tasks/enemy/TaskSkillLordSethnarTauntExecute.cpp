/*
 * Supplies the shared boss taunt with this lord's owner check and its lines.
 */
#include "tasks/enemy/TaskSkillLordSethnarTauntExecute.h"

#include "entities/VexilLordSethnar.h"
#include "entities/VexilLordSethnarDataBase.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordData.h"

#include <typeinfo>

namespace Cindral::Dungeon::Enemy::Tasks {

bool TaskSkillLordSethnarTauntExecute::IsOwnBoss(const Entities::INodeSkillable* owner) const
{
    // Matches the exact dynamic type; the null test guards typeid, which throws on a dereferenced
    // null pointer.
    return owner && typeid(*owner) == typeid(Entities::NodeVexilLordSethnar);
}

TaskSkillBossTauntExecute::TauntLines TaskSkillLordSethnarTauntExecute::ReadLines(Entities::INodeSkillable* owner) const
{
    return LinesOf<Entities::VexilLordSethnar, Entities::NodeVexilLordData>(owner);
}

} // namespace Cindral::Dungeon::Enemy::Tasks
