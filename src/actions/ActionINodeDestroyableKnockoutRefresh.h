#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Actions {

// Sets a knocked-out unit's turns left before it stands up again; shows nothing.
class ActionINodeDestroyableKnockoutRefresh : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*> {
public:
    ActionINodeDestroyableKnockoutRefresh(Entities::INodeDestroyable* unit, int countdownValue)
        : ActionItem(unit), countdownValue(countdownValue)
    {
    }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    int countdownValue;
};

} // namespace Cindral::Dungeon::Actions
