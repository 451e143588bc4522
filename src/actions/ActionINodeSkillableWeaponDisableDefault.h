#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Actions {

// The weapon switch-off of a unit kind with no weapon visual to turn off: nothing.
class ActionINodeSkillableWeaponDisableDefault : public Blackbox::Actions::ActionItem<Entities::INodeSkillable*> {
public:
    explicit ActionINodeSkillableWeaponDisableDefault(Entities::INodeSkillable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override {}
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
