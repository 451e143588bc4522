#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Actions {

// Stands for the unit kind's end-of-walk presentation (its walking animation and sounds). Here: it
// only notes the call ("ActionINodeSkillableMoveEndedFactory <unit>").
class ActionINodeSkillableMoveEndedFactory : public Blackbox::Actions::ActionItem<Entities::INodeSkillable*> {
public:
    explicit ActionINodeSkillableMoveEndedFactory(Entities::INodeSkillable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
