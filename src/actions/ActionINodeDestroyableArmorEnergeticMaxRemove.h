#pragma once

#include "actions/ActionINodeDestroyableLifeMax.h"

namespace Cindral::Dungeon::Actions {

// The unit's energy armour maximum down by `armorEnergetic`; then its life bars.
class ActionINodeDestroyableArmorEnergeticMaxRemove : public ActionINodeDestroyableLifeMax {
public:
    ActionINodeDestroyableArmorEnergeticMaxRemove(Entities::INodeDestroyable* unit, int armorEnergetic)
        : ActionINodeDestroyableLifeMax(unit, Entities::EntityLife::TYPE::ARMOR_ENERGETIC, MODE::REMOVE, armorEnergetic, "ActionINodeDestroyableArmorEnergeticMaxRemove"),
          armorEnergetic(armorEnergetic)
    {
    }

    const int armorEnergetic;
};

} // namespace Cindral::Dungeon::Actions
