#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Actions {

// Reveals a unit's life to the player: from here on it counts as scanned. Noted as
// "ActionINodeDestroyableRevealLife <unit>[ attack]"; the scan-blocking buffs, the reveal
// presentation and the scanned event come with the unit actions work.
class ActionINodeDestroyableRevealLife : public Blackbox::Actions::ActionItem<Entities::INodeDestroyable*> {
public:
    ActionINodeDestroyableRevealLife(Entities::INodeDestroyable* unit, bool fromAttack);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    bool fromAttack;
};

} // namespace Cindral::Dungeon::Actions
