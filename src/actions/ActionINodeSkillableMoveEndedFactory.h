#pragma once

#include "actions/ActionINodeSkillableMoveEnded.h"
#include "blackbox/ActionItem.h"
#include "blackbox/IActionFactoryOf.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Actions {

// Picks the end of a walk by the unit's exact class: the kind's own end (its walking
// animation and sounds), else the default walk-end trigger; a class derived from a listed one gets
// the default. Noted "ActionINodeSkillableMoveEndedFactory <unit>" as it picks.
class ActionINodeSkillableMoveEndedFactory : public Blackbox::Actions::ActionItem<Entities::INodeSkillable*>,
                                           public Blackbox::Actions::IActionFactoryOf<ActionINodeSkillableMoveEnded> {
public:
    explicit ActionINodeSkillableMoveEndedFactory(Entities::INodeSkillable* unit) : ActionItem(unit) {}

    std::shared_ptr<ActionINodeSkillableMoveEnded> GetTypedAction() override;
    void ManageGameEffects() override {}
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
