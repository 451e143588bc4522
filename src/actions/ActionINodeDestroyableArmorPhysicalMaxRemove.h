#pragma once

#include "actions/ActionINodeDestroyableLifeMax.h"

namespace Cindral::Dungeon::Actions {

// The unit's physical armour maximum down by `armorPhysical`; then its life bars.
class ActionINodeDestroyableArmorPhysicalMaxRemove : public ActionINodeDestroyableLifeMax {
public:
    ActionINodeDestroyableArmorPhysicalMaxRemove(Entities::INodeDestroyable* unit, int armorPhysical)
        : ActionINodeDestroyableLifeMax(unit, Entities::EntityLife::TYPE::ARMOR_PHYSICAL, MODE::REMOVE, armorPhysical, "ActionINodeDestroyableArmorPhysicalMaxRemove"),
          armorPhysical(armorPhysical)
    {
    }

    const int armorPhysical;
};

} // namespace Cindral::Dungeon::Actions
