#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Actions {

// Announces a unit's counter-attack: its sound and, over the unit for 2 s, the counter-attack
// line in white. No game effect.
class ActionINodeSkillableCounterAttack : public Blackbox::Actions::ActionItem<Entities::INodeSkillable*> {
public:
    explicit ActionINodeSkillableCounterAttack(Entities::INodeSkillable* unit);

    void ManageGameEffects() override {}
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
