#pragma once

#include "actions/ActionINodeDestroyable.h"

namespace Cindral::Dungeon::Actions {

// Destroys armour for good: each armour pool loses the amount (not below 0), then its maximum
// loses as much, energy armour first; then the life bars.
class ActionINodeDestroyableArmorDestroy : public ActionINodeDestroyable {
public:
    ActionINodeDestroyableArmorDestroy(Entities::INodeDestroyable* unit, int armorEnergetic, int armorPhysical)
        : ActionINodeDestroyable(unit), armorEnergetic(armorEnergetic), armorPhysical(armorPhysical)
    {
    }

    void ManageGameEffects() override;
    void ManageSteps() override;

    const int armorEnergetic;
    const int armorPhysical;
};

} // namespace Cindral::Dungeon::Actions
