/*
 * Unloads the heavy platform's cannon, then runs the ordinary single-target hit.
 */
#include "tasks/attacks/TaskSkillRavagerHeavyNerrowCannonExecute.h"

#include "actions/ActionNodeVexilRavagerHeavyWeaponUnload.h"
#include "entities/NodeVexilRavagerHeavy.h"
#include "tasks/attacks/CannonOwnerError.h"

#include <memory>

namespace Cindral::Dungeon::Attacks::Tasks {

Brasswick::Engine::Routine TaskSkillRavagerHeavyNerrowCannonExecute::Hit()
{
    // A null item also fails this cast, so it takes the error branch just like an owner of another
    // class.
    auto* gun = dynamic_cast<Entities::NodeVexilRavagerHeavy*>(item);
    if (gun) {
        AddAction(std::make_shared<Actions::ActionNodeVexilRavagerHeavyWeaponUnload>(gun));
    } else {
        CannonOwnerError::Report(GetSkill(), item, "NodeVexilRavagerHeavy");
    }
    co_yield TaskSkillAttackSingleTargetExecute::Hit();
}

} // namespace Cindral::Dungeon::Attacks::Tasks
