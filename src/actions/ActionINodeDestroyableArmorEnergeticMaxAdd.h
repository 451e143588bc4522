#pragma once

#include "actions/ActionINodeDestroyableLifeMax.h"

namespace Cindral::Dungeon::Actions {

// The unit's energy armour maximum up by `armorEnergetic`, the pool filled by as much; then its life bars.
class ActionINodeDestroyableArmorEnergeticMaxAdd : public ActionINodeDestroyableLifeMax {
public:
    ActionINodeDestroyableArmorEnergeticMaxAdd(Entities::INodeDestroyable* unit, int armorEnergetic)
        : ActionINodeDestroyableLifeMax(unit, Entities::EntityLife::TYPE::ARMOR_ENERGETIC, MODE::ADD, armorEnergetic, "ActionINodeDestroyableArmorEnergeticMaxAdd"),
          armorEnergetic(armorEnergetic)
    {
    }

    const int armorEnergetic;
};

} // namespace Cindral::Dungeon::Actions
