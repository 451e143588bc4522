#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Actions {

// Base of the actions that turn off a unit's weapon visual; changes nothing and shows nothing by
// itself.
class ActionINodeSkillableWeaponDisable : public Blackbox::Actions::ActionItem<Entities::INodeSkillable*> {
public:
    explicit ActionINodeSkillableWeaponDisable(Entities::INodeSkillable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override {}
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
