#pragma once

#include "actions/ActionINodeDestroyableLifeMax.h"

namespace Cindral::Dungeon::Actions {

// The unit's energy armour maximum set to `armorEnergetic`, the pool filled by as much; then its life bars.
class ActionINodeDestroyableArmorEnergeticMaxSet : public ActionINodeDestroyableLifeMax {
public:
    ActionINodeDestroyableArmorEnergeticMaxSet(Entities::INodeDestroyable* unit, int armorEnergetic)
        : ActionINodeDestroyableLifeMax(unit, Entities::EntityLife::TYPE::ARMOR_ENERGETIC, MODE::SET, armorEnergetic, "ActionINodeDestroyableArmorEnergeticMaxSet"),
          armorEnergetic(armorEnergetic)
    {
    }

    const int armorEnergetic;
};

} // namespace Cindral::Dungeon::Actions
