/*
 * Chooses the switch-off action by comparing the unit's runtime class with two known ones, and
 * falls back to an action that does nothing, so the caller gets an action in every case.
 */
#include "actions/ActionINodeSkillableWeaponDisableFactory.h"

#include "actions/ActionINodeSkillableWeaponDisableDefault.h"
#include "actions/ActionNodeVexilDeathlessNerrowWeaponDisable.h"
#include "actions/ActionNodeVexilWarriorWeaponDisable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeVexilDeathlessNerrow.h"
#include "entities/NodeVexilWarrior.h"

#include <typeinfo>

namespace Cindral::Dungeon::Actions {

std::shared_ptr<Blackbox::Actions::Action> ActionINodeSkillableWeaponDisableFactory::GetAction()
{
    // typeid on a dereferenced null pointer throws std::bad_typeid, so a null unit skips the
    // comparison.
    if (item) {
        // The exact class: a kind derived from one of them keeps the default.
        const auto& kind = typeid(*item);
        if (kind == typeid(Entities::NodeVexilWarrior)) {
            return std::make_shared<ActionNodeVexilWarriorWeaponDisable>(dynamic_cast<Entities::NodeVexilWarrior*>(item));
        }
        if (kind == typeid(Entities::NodeVexilDeathlessNerrow)) {
            return std::make_shared<ActionNodeVexilDeathlessNerrowWeaponDisable>(
                dynamic_cast<Entities::NodeVexilDeathlessNerrow*>(item));
        }
    }
    // Also reached with a null unit, which the default accepts because its operations are empty.
    return std::make_shared<ActionINodeSkillableWeaponDisableDefault>(item);
}

} // namespace Cindral::Dungeon::Actions
