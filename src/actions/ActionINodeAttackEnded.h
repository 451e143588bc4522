#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Actions {

// Marks the end of a unit's attack for those who listen to actions; no effect of its own.
// Noted as "ActionINodeAttackEnded <unit>".
class ActionINodeAttackEnded : public Blackbox::Actions::ActionItem<Entities::INodeSkillable*> {
public:
    explicit ActionINodeAttackEnded(Entities::INodeSkillable* unit);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
