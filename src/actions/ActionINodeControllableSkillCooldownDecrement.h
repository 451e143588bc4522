#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Actions {

// Every skill of the unit is a turn closer to ready; never below 0. Queues no steps.
class ActionINodeControllableSkillCooldownDecrement : public Blackbox::Actions::ActionItem<Entities::INodeControllable*> {
public:
    explicit ActionINodeControllableSkillCooldownDecrement(Entities::INodeControllable* unit);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
