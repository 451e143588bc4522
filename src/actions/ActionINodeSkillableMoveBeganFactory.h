#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Actions {

// Stands for the unit kind's start-of-walk presentation (its walking animation and sounds). Here: it
// only notes the call ("ActionINodeSkillableMoveBeganFactory <unit>").
class ActionINodeSkillableMoveBeganFactory : public Blackbox::Actions::ActionItem<Entities::INodeSkillable*> {
public:
    explicit ActionINodeSkillableMoveBeganFactory(Entities::INodeSkillable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
