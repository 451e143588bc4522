#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Actions {

// Readies the unit's skills and the lasting effects of its gear when it is initialised. Here: it
// notes "ActionINodeSkillableInit <unit>" and runs no set-up pass.
class ActionINodeSkillableInit : public Blackbox::Actions::ActionItem<Entities::INodeSkillable*> {
public:
    explicit ActionINodeSkillableInit(Entities::INodeSkillable* unit) : ActionItem(unit) {}

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
