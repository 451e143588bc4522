#pragma once

#include "blackbox/ActionItem.h"
#include "blackbox/IActionFactory.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Actions {

// Turns off a unit's weapon visual, chosen by the unit's exact class when it is added: the
// warrior's and the deathless one's own switch-off, else the default that does nothing. Its own
// operations never run.
class ActionINodeSkillableWeaponDisableFactory : public Blackbox::Actions::ActionItem<Entities::INodeSkillable*>,
                                                 public Blackbox::Actions::IActionFactory {
public:
    explicit ActionINodeSkillableWeaponDisableFactory(Entities::INodeSkillable* unit) : ActionItem(unit) {}

    std::shared_ptr<Blackbox::Actions::Action> GetAction() override;
    void ManageGameEffects() override {}
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
