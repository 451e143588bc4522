/*
 * Supplies the heavy platform's own load action to the weapon-load sequence it inherits.
 */
#include "tasks/enemy/TaskSkillRavagerHeavyWeaponLoadExecute.h"

#include "actions/ActionNodeVexilRavagerHeavyWeaponLoad.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeVexilRavagerHeavy.h"

#include <memory>
#include <typeinfo>

namespace Cindral::Dungeon::Enemy::Tasks {

void TaskSkillRavagerHeavyWeaponLoadExecute::AddLoad()
{
    // typeid accepts the exact class only, so the cast below cannot give null here.
    if (!item || typeid(*item) != typeid(Entities::NodeVexilRavagerHeavy)) return;
    AddAction(std::make_shared<Actions::ActionNodeVexilRavagerHeavyWeaponLoad>(dynamic_cast<Entities::NodeVexilRavagerHeavy*>(item)));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
