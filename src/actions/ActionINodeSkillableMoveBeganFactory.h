#pragma once

#include "actions/ActionINodeSkillableMoveBegan.h"
#include "blackbox/ActionItem.h"
#include "blackbox/IActionFactoryOf.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Actions {

// Picks the start of a walk by the unit's exact class: the kind's own start (its walking
// animation and sounds), else the default walk trigger; a class derived from a listed one gets
// the default. Noted "ActionINodeSkillableMoveBeganFactory <unit>" as it picks.
class ActionINodeSkillableMoveBeganFactory : public Blackbox::Actions::ActionItem<Entities::INodeSkillable*>,
                                           public Blackbox::Actions::IActionFactoryOf<ActionINodeSkillableMoveBegan> {
public:
    explicit ActionINodeSkillableMoveBeganFactory(Entities::INodeSkillable* unit) : ActionItem(unit) {}

    std::shared_ptr<ActionINodeSkillableMoveBegan> GetTypedAction() override;
    void ManageGameEffects() override {}
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
